// The marks and animations of a seat.
#include "GameLib/Game/Game/XZDD/XZDDPlayer.h"

#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Game/XZDD/XZDDSoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"

using engine::Node;
using Sound = XZDDSoundFun;

namespace {

constexpr SeatAssets kAssets{{"XZDD_HAND_", "XZDD_PENG_", "XZDD_GANG_", "XZDD_OUT_"}, Sound::kRoot, "GameXZDD/Talk/"};

} // namespace

XZDDPlayer::XZDDPlayer(int idex, Node* seatNode, const XZDDGameScence& table)
    : MahjongSeat(idex, seatNode, table, kAssets), m_scene(table) {
    init();
}

void XZDDPlayer::defaultState() {
    m_kWeaveItemArray.clear();
    m_kUpCardList.clear();
    m_cbHuanCard = {};
    m_cbSaveHuanCard = {};
    setChiHuCard(0);
    clearChiHuCard();
    setQueColor(0);
    setMingPai(false);
    setHasHu(false);

    if (Node* animations = widget("AnimateNode"); VERIFY(animations)) animations->removeAllChildren();
    WidgetFun::setVisible(getPlayerNode(), "QueIcon_Img", false);
    showXuanQue(false);
    resetSeat();
}

void XZDDPlayer::showAddGold(int score) {
    if (score == 0) return;
    const std::string_view label = score > 0 ? "AddGoldTxtWin" : "AddGoldTxtLose";
    WidgetFun::setAtlasTxt(getPlayerNode(), label, utility::AddFuHao(score));
    WidgetFun::runWidgetAction(getPlayerNode(), label, "Start");
}

void XZDDPlayer::speakCard(BYTE card) const {
    Sound::playCardByGender(GetGender(), card);
}

void XZDDPlayer::runAnimation(std::string_view templateName, std::string_view effect, std::string_view voice) {
    if (Node* animations = widget("AnimateNode"); VERIFY(animations)) {
        animations->removeAllChildren();
        WidgetManager::createWidget(templateName, animations);
    }
    Sound::playEffectEX(effect);
    Sound::playEffectByGender(GetGender(), voice);
}

void XZDDPlayer::runAniDianPao() {
    runAnimation("XZDDDianPaoAni", Sound::kEffectFangPao, Sound::kVoiceHu);
}

void XZDDPlayer::runAniZiMo() {
    runAnimation("XZDDZiMoAni", Sound::kEffectZiMo, Sound::kVoiceZiMo);
}

void XZDDPlayer::runAniPeng() {
    runAnimation("XZDDPengAni", Sound::kEffectPeng, Sound::kVoicePeng);
}

void XZDDPlayer::runAniMingGang() {
    runAnimation("XZDDMingGangAni", Sound::kEffectGang, Sound::kVoiceGang);
}

void XZDDPlayer::runAniAnGang() {
    runAnimation("XZDDAnGangAni", Sound::kEffectGang, Sound::kVoiceAnGang);
}

void XZDDPlayer::setQueColor(BYTE colour) {
    if (colour <= CARD_COLOR_TIAO) m_cbQueColor = colour;
}

void XZDDPlayer::showXuanQue(bool show) {
    WidgetFun::setVisible(getPlayerNode(), "XuanQueNode", show);
    if (m_cbQueColor == 0 || !isLocal()) return;
    for (int colour = CARD_COLOR_TONG; colour <= CARD_COLOR_TIAO; ++colour)
        WidgetFun::setVisible(getPlayerNode(), utility::toString("Img_QueColor", colour), colour == m_cbQueColor);
}

void XZDDPlayer::showQueIcon(std::string_view action) {
    if (m_cbQueColor == 0) return;
    Node* icon = widget("QueIcon_Img");
    WidgetFun::setPlaceImagicKey(icon, "QueIcon" + std::to_string(m_cbQueColor));
    WidgetFun::setVisible(icon, true);
    WidgetFun::runWidgetAction(icon, action);
}
