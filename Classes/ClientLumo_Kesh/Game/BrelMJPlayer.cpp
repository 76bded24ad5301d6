/*
 * Applies melds and wins to one seat and draws the result. An operation enters through
 * setOperateResoult, which stores the meld, takes its cards from the hand, plays voice and
 * picture, and lays the seat out again. The concealed cards belong to the base seat and the melds
 * to m_melds, so an operation has to change both. The winning card must be set before the final
 * hand is shown, because showCard and showJieSuanCard look it up.
 */
#include "Classes/ClientLumo_Kesh/Game/BrelMJPlayer.h"

#include "Classes/ClientLumo_Kesh/Game/BrelMJSoundFun.h"
#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"

#include <algorithm>

using BrelMJ::CGameLogic;
using engine::Node;
using namespace mahjong;

namespace {

constexpr SeatAssets kAssets{
    {"BrelMJ_HAND_", "BrelMJ_PENG_", "BrelMJ_GANG_", "BrelMJ_OUT_"}, BrelMJSoundFun::kRoot, "GameBrelMJ/Talk/"};

// Expansion puts the claimed card first, so the faces are sorted: a 5 claimed for 3 and 4 arrives
// as 5 3 4 and is laid out as 3 4 5. For a concealed kong the first three of the four are then
// turned down.
MeldFaces facesOf(const CMD_WeaveItem& meld) {
    WeaveCards cards{};
    const BYTE count = CGameLogic::GetWeaveCard(meld.kind(), meld.cbCenterCard, cards);
    MeldFaces faces(cards.begin(), cards.begin() + count);
    std::ranges::sort(faces);
    // The top card of a concealed kong stays face up.
    if (meld.cbPublicCard == 0) std::fill_n(faces.begin(), std::min<int>(count, kSetSize), kFaceDown);
    return faces;
}

/// A pung points at the player who provided it by the place of a card that lies face down.
MeldFaces facesWithProvider(const CMD_WeaveItem& meld, int chair) {
    MeldFaces faces = facesOf(meld);
    // Place 0 stands for the next chair, place 1 for the one after, and so on round the table.
    // With four players, chair 2 and a pung provided by chair 0 give (2 + 1 + 1) % 4 = 0, so place
    // 1 is turned down.
    for (int place = 0; place < kSetSize && meld.kind() == BrelMJ_ACTION_PENG; ++place) {
        if (meld.wProvideUser == (chair + place + 1) % MAX_PLAYER) faces[static_cast<std::size_t>(place)] = kFaceDown;
    }
    return faces;
}

} // namespace

BrelMJPlayer::BrelMJPlayer(int viewIndex, Node* seatNode, const GameBase& table)
    : MahjongSeat(viewIndex, seatNode, table, kAssets) {
    // A new seat starts out in the same state as one whose player has left.
    init();
}

void BrelMJPlayer::PlayerLeave() {
    showFangZhu(false);
    MahjongSeat::PlayerLeave();
}

void BrelMJPlayer::defaultState() {
    m_melds.clear();
    // A winning card left from the last hand would be moved to the end of the next one by
    // showCard.
    setChiHuCard(0);
    setTuoGuan(false);
    WidgetFun::setVisible(getPlayerNode(), "CSGangCardBg", false);
    resetSeat();
}

void BrelMJPlayer::startGame() {
    MahjongSeat::startGame();
    setWidgetsVisible(getPlayerNode(), {"Name", "GoldImagic"}, true);
}

void BrelMJPlayer::EndGame() {
    MahjongSeat::EndGame();
    // Without a player in the seat there is no name or gold to bring back.
    if (!getUserItem(false)) return;
    WidgetFun::setVisible(getPlayerNode(), "Name", true);
    if (isLocal())
        WidgetFun::runWidgetAction(getPlayerNode(), "GoldImagic", "End");
    else
        WidgetFun::setVisible(getPlayerNode(), "GoldImagic", true);
}

void BrelMJPlayer::setTuoGuan(bool trustee) {
    WidgetFun::setVisible(getPlayerNode(), "TuoGuanImagic", trustee);
}

void BrelMJPlayer::showFangZhu(bool owner) {
    // The mark is optional: a seat without this widget is passed over.
    if (Node* mark = widget("FangZhu")) mark->setVisible(owner);
}

void BrelMJPlayer::speakCard(BYTE card) const {
    BrelMJSoundFun::playCardByGender(GetGender(), card);
}

// Voice and picture are chosen separately, since a self-drawn win has its own voice but shares the
// picture of other wins.
void BrelMJPlayer::runAnimation(const std::string& voice, std::string_view imageKey) {
    BrelMJSoundFun::playEffectByKind(GetGender(), voice);
    WidgetFun::setPlaceImagicKey(WidgetManager::createWidget("THJActionAni", widget("AnimateNode")), imageKey);
}

void BrelMJPlayer::setHandCard(Cards cards) {
    MahjongSeat::setHandCard(cards);
    CGameLogic::SortCardList(hand());
}

void BrelMJPlayer::setWeaveItem(BrelMJ::Melds melds) {
    m_melds.clear();
    // Melds beyond MAX_WEAVE are refused by addMeld; those before them stay.
    for (const CMD_WeaveItem& meld : melds)
        addMeld(meld);
}

bool BrelMJPlayer::addMeld(const CMD_WeaveItem& meld) {
    if (!VERIFY(m_melds.size() < MAX_WEAVE, "more melds than a hand holds")) return false;
    m_melds.push_back(meld);
    return true;
}

bool BrelMJPlayer::setOperateResoult(const CMD_S_OperateResult* result) {
    const DWORD code = result->dwOperateCode;
    // BrelMJ_ACTION_NULL applies nothing but still counts as success and redraws the hand. A
    // refused meld returns here, before anything is heard or shown.
    if (code != BrelMJ_ACTION_NULL && !((code & BrelMJ_ANY_GANG) ? applyKong(*result) : applyClaim(*result)))
        return false;

    if (code == BrelMJ_ACTION_PENG) runAniPeng();
    if (BrelMJ::isChow(code)) runAniChi();
    if (BrelMJ::isKong(code)) result->wOperateUser == result->wProvideUser ? runAniAnGang() : runAniMingGang();
    showHandCard();
    return true;
}

bool BrelMJPlayer::applyKong(const CMD_S_OperateResult& result) {
    const BYTE card = result.cbOperateCard;
    // A pung of the same card is raised to a kong in its own place, so this works even when the
    // melds are full. A kong is concealed only if there was no such pung and the seat provided the
    // card itself.
    const auto pung = findPung(m_melds, card);
    const bool exposed = pung != m_melds.end() || result.wOperateUser != result.wProvideUser;
    const CMD_WeaveItem kong{result.dwOperateCode, card, exposed, result.wProvideUser};

    if (pung != m_melds.end())
        *pung = kong;
    else if (!addMeld(kong))
        return false;
    // The hand gives up its cards only after the meld has found room, so a refusal leaves it
    // whole.
    takeKongCards(card);
    return true;
}

bool BrelMJPlayer::applyClaim(const CMD_S_OperateResult& result) {
    if (!addMeld({result.dwOperateCode, result.cbOperateCard, 1, result.wProvideUser})) return false;
    WeaveCards cards{};
    const DWORD kind = BrelMJ::isChow(result.dwOperateCode) ? result.dwOperateCode : BrelMJ_ACTION_PENG;
    // The set is expanded to learn which two cards leave the hand. A 4 claimed as the lowest of 4
    // 5 6 takes the 5 and 6; a pung of 7 takes two more 7s.
    CGameLogic::GetWeaveCard(kind, result.cbOperateCard, cards);
    takeClaimingCards(std::span(cards).subspan(1, 2)); // The first is the claimed card.
    return true;
}

BYTE BrelMJPlayer::getGangCard(BYTE notifiedCard) const {
    return chooseKongCard(*CGameLogic::Instance(), handCards(), BrelMJ::Melds(m_melds), notifiedCard);
}

void BrelMJPlayer::showHandCard() {
    showHandCard(m_melds, handCards(), chair());
}

// Melds, cards and chair are parameters so that the final hands from the server can be drawn too,
// not just what the seat holds.
void BrelMJPlayer::showHandCard(BrelMJ::Melds melds, Cards cards, int ownChair) {
    std::vector<MeldFaces> faces;
    for (const CMD_WeaveItem& meld : melds)
        faces.push_back(facesWithProvider(meld, ownChair));
    layOutCards(faces, cards);
}

void BrelMJPlayer::showHuPai(bool selfDrawn) {
    const std::vector<Node*> nodes = handCardNodes();
    for (Node* node : nodes) {
        // The last node matches the last card of the hand, where showWin has just added the
        // discard. The test for an empty hand guards back().
        const bool wonOn = !selfDrawn && node == nodes.back() && !handCards().empty();
        scaleForLayingDown(node);
        showCardFlat(node, wonOn ? handCards().back() : kFaceDown);
    }
}

void BrelMJPlayer::showCard(Cards cards) {
    std::vector<BYTE> shown(cards.begin(), cards.end());
    const auto won = std::ranges::find(shown, m_winningCard);
    // Only the first match moves, and only in a copy: 2 3 5 5 7 won on 5 is shown as 2 3 5 7 5.
    // The value 0 means that there is no winning card.
    if (m_winningCard != 0 && won != shown.end()) std::rotate(won, won + 1, shown.end());
    MahjongSeat::showCard(shown);
}

void BrelMJPlayer::showJieSuanCard(Node* row, BrelMJ::Melds melds, Cards cards) const {
    std::vector<MeldFaces> faces;
    // The settlement row uses the plain faces, so a pung there does not point at its provider.
    std::ranges::transform(melds, std::back_inserter(faces), facesOf);
    showFinalHand(row, templates(), faces, cards, m_winningCard);
}

void BrelMJPlayer::showTingCard() {
    // The cards of other seats are not known here, so readiness is worked out for the local player
    // alone.
    if (!isLocal()) return;
    std::vector<BYTE> ready;
    CGameLogic::getTingCardHZ(countKinds(handCards()), m_melds, ready);
    showReadyCards(ready);
}
