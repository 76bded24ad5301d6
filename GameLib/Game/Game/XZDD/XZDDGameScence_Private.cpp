// The panels of a private room, and sharing it on WeChat.
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/Mahjong/PrivatePanels.h"
#include "GameLib/Game/Game/Mahjong/ResultTexts.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/GameNet/MissionWeiXin.h"

namespace {

constexpr int kRuleRows = 6;
constexpr int kFirstRuleBit = 2;
constexpr int kRuleBitWithoutText = 5;
constexpr int kLastRuleBitInInvitation = 10;
constexpr int kLastRuleBit = 16;

constexpr float kVoteLingerSeconds = 1;
/// How long the last hand's result is shown before the totals cover it.
constexpr float kLastResultSeconds = 3;

} // namespace

void XZDDGameScence::initPrivate() {
    readLayout("GameXZDD/xml/LumoGamePrivateScence.xml", this);
    bindButton("Button_PrivateWeiXinFriend", this, &XZDDGameScence::XZDDButton_WeiXinFriend);
    bindButton("Button_PrivateEndWeiXinShare", this, &XZDDGameScence::XZDDButton_WeiXinImagic);
    bindButton("ButtonPlayerHeadClick", this, &MahjongTable::ButtonPlayerHeadClick);
    bindButton("Button_PrivateReturnHome", this, &XZDDGameScence::Button_PrivateReturnHome);
}

void XZDDGameScence::defaultPrivateState() {
    hideIfPresent(this, {"PrivateDismissPlane", "Button_PrivateWeiXinFriend", "GameJieSuanNode"});
    m_talk.cancelRecording();
}

void XZDDGameScence::pushGameRule(std::vector<std::string>& texts, DWORD rules, int bit, bool show) {
    if (show) mahjong::appendRuleText(texts, "KeshMJRule", rules, bit);
}

std::vector<std::string> XZDDGameScence::ruleTexts(int lastBit) const {
    std::vector<std::string> texts;
    for (int bit = kFirstRuleBit; bit <= lastBit; ++bit)
        pushGameRule(texts, m_kPrivateRoomInfo.dwGameRuleMask, bit, bit != kRuleBitWithoutText);
    return texts;
}

void XZDDGameScence::OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) {
    WidgetFun::setVisible(this, "PrivateInfo", true);
    WidgetFun::setVisible(this, "MenuNode", false);
    setPrivateInfo(info);
    setPlayCount(static_cast<int>(info->dwPlayCount));
    WidgetFun::setVisible(this, "Button_PrivateWeiXinFriend", info->cbStarted == 0);
    privatePanels::showDismissButton(*this, *info);
    privatePanels::showRoomScores(*this, *info);
}

void XZDDGameScence::setPrivateInfo(const CMD_GF_Private_Room_Info* info) {
    m_kPrivateRoomInfo = *info;
    WidgetFun::setVisible(this, "XZDDWildMark", isDaoDaoHu());
    privatePanels::showRoomBar(*this, *info, info->dwPlayCount, ruleTexts(kLastRuleBit), kRuleRows);
}

void XZDDGameScence::OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) {
    privatePanels::showVote(*this, *info, kVoteLingerSeconds);
}

void XZDDGameScence::OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) {
    GameBase::OnSocketSubPrivateEnd(info);
    defaultPrivateState();
    if (!privatePanels::fillTotals(*this, *info, m_kPrivateRoomInfo.dwCreatorID)) return;

    Node* totals = widget("PrivateEndPlane");
    if (WidgetFun::isWidgetVisble(this, "GameResoult1") || waitsToShow(widget("GameResoult1")))
        showLater(totals, kLastResultSeconds);
    else
        WidgetFun::setVisible(totals, true);
}

void XZDDGameScence::Button_PrivateReturnHome(Sender, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "PrivateEndPlane", false);
    // The totals can outlast the table.
    if (IsInGame()) Button_ExitGameBase(nullptr, nullptr);
}

void XZDDGameScence::XZDDButton_WeiXinFriend(Sender, WidgetUserInfo*) {
    const CMD_GF_Private_Room_Info& room = m_kPrivateRoomInfo;
    const std::string description =
        utility::getScriptReplaceValue("KeshWeiXinSharDes", room.dwRoomNum, room.dwPlayTotal,
                                       privatePanels::listRules(ruleTexts(kLastRuleBitInInvitation)));
    const std::string title = utility::toString(utility::getScriptString("KeshWeiXinSharTitle"), "-", room.dwRoomNum);
    MissionWeiXin::Instance()->shareUrlWeiXin(utility::getScriptString("WeiXinSharUrl"), title, description, 0);
}

void XZDDGameScence::XZDDButton_WeiXinImagic(Sender, WidgetUserInfo*) {
    engine::Director::instance().captureScreen(
        "screenshot.png", [table = engine::Weak<XZDDGameScence>(this)](bool saved, const std::string& path) {
            if (table) table->onWeiXinImagicCaptured(saved, path);
        });
}

void XZDDGameScence::onWeiXinImagicCaptured(bool saved, const std::string& path) {
    if (!saved) return;
    MissionWeiXin::Instance()->shareScreenWeiXin(path, 0);
    Button_ExitGameBase(nullptr, nullptr);
    ExitGame();
    WidgetFun::setVisible(this, "PrivateEndPlane", false);
}
