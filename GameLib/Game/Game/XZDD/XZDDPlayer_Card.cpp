// The melds, the hand and the wins of a seat.
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Game/XZDD/XZDDPlayer.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>

using engine::Node;
using XZDD::CGameLogic;
using namespace mahjong;

namespace {

// Only the kind decides the faces, not cbPublicCard, so a concealed kong comes back open and the
// caller has to turn it down. A kind other than these two gives no faces.
MeldFaces openFaces(const XZDD_CMD_WeaveItem& meld) {
    if (meld.cbWeaveKind == XZDD_ACTION_PENG) return MeldFaces(kSetSize, meld.cbCenterCard);
    if (meld.cbWeaveKind == XZDD_ACTION_GANG) return MeldFaces(kCopiesPerKind, meld.cbCenterCard);
    return {};
}

} // namespace

// Replaces the whole list. One longer than MAX_WEAVE is refused rather than cut short, and the
// seat is then left with no melds.
void XZDDPlayer::setWeaveItem(XZDD::Melds melds) {
    m_kWeaveItemArray.clear();
    if (VERIFY(melds.size() <= MAX_WEAVE, "more melds than a hand holds"))
        m_kWeaveItemArray.assign(melds.begin(), melds.end());
}

// On a full list nothing is added. Callers check the result before they take cards from the hand,
// so that hand and melds stay in step.
bool XZDDPlayer::addMeld(const XZDD_CMD_WeaveItem& meld) {
    if (!VERIFY(m_kWeaveItemArray.size() < MAX_WEAVE, "more melds than a hand holds")) return false;
    m_kWeaveItemArray.push_back(meld);
    return true;
}

// The kong bit is tested first, and every other code except XZDD_ACTION_NULL is recorded through
// applyPung. XZDD_ACTION_NULL just redraws the hand. False means that the meld found no room, and
// nothing is redrawn.
bool XZDDPlayer::setOperateResoult(const XZDD_CMD_S_OperateResult* result) {
    const BYTE code = result->cbOperateCode;
    if (code != XZDD_ACTION_NULL && !((code & XZDD_ACTION_GANG) ? applyKong(*result) : applyPung(*result)))
        return false;
    showHandCard();
    return true;
}

bool XZDDPlayer::applyKong(const XZDD_CMD_S_OperateResult& result) {
    const auto pung = findPung(m_kWeaveItemArray, result.cbOperateCard);
    const bool raisesPung = pung != m_kWeaveItemArray.end();
    // A kong is concealed only if the seat supplied the card itself and had no pung of it. With
    // user 2, provider 2 and no pung, exposed is false, so cbPublicCard is 0 and showHandCard
    // turns the faces down.
    const bool exposed = raisesPung || result.wOperateUser != result.wProvideUser;
    const XZDD_CMD_WeaveItem kong{result.cbOperateCode, result.cbOperateCard, exposed, 0, result.wProvideUser};

    // A raised pung is overwritten in place, so this also works when the list is already at
    // MAX_WEAVE. Adding a second entry would show the same cards twice.
    if (raisesPung)
        *pung = kong;
    else if (!addMeld(kong))
        return false;
    takeKongCards(result.cbOperateCard);
    exposed ? runAniMingGang() : runAniAnGang();
    return true;
}

bool XZDDPlayer::applyPung(const XZDD_CMD_S_OperateResult& result) {
    const BYTE card = result.cbOperateCard;
    if (!addMeld({result.cbOperateCode, card, 1, 0, result.wProvideUser})) return false;
    // Two cards leave the hand, because the third of the pung is the one claimed from the
    // provider.
    takeClaimingCards(std::array{card, card});
    if (result.cbOperateCode == XZDD_ACTION_PENG) runAniPeng();
    return true;
}

BYTE XZDDPlayer::getGangCard(BYTE offered) const {
    return isLocal() ? chooseKongCard(*CGameLogic::Instance(), handCards(), getWeaveItemArray(), offered) : 0;
}

// The row is laid out again only if takeFromHand reports that it took the card.
void XZDDPlayer::removeHandCard(BYTE card) {
    if (takeFromHand(card)) showHandCard();
}

void XZDDPlayer::sortHandCard() {
    if (isLocal()) CGameLogic::SortCardList(hand());
}

void XZDDPlayer::showHandCard() {
    showHandCard(m_kWeaveItemArray, handCards());
}

void XZDDPlayer::showHandCard(XZDD::Melds melds, Cards cards) {
    // The top card of a concealed kong stays face up, unless the table hides those of the other players.
    const bool hidesTopCard = !isLocal() && m_scene.HaveOptionRule(XZDD_OPTION_HIDE_AN_GANG);
    // The count of faces to turn down in a concealed kong. Filling starts at the first face, so
    // with kSetSize the last one stays open, and with kCopiesPerKind none does.
    const std::size_t hidden = hidesTopCard ? kCopiesPerKind : kSetSize;

    std::vector<MeldFaces> shown;
    for (const XZDD_CMD_WeaveItem& meld : melds) {
        MeldFaces& faces = shown.emplace_back(openFaces(meld));
        // The minimum keeps the fill inside melds with fewer faces, such as the empty set of an
        // unknown kind.
        if (meld.cbPublicCard == 0) std::fill_n(faces.begin(), std::min(faces.size(), hidden), kFaceDown);
    }
    layOutCards(shown, cards);
    if (!isLocal()) return;
    // Beside the plate by the dial, each wild card of the hand says that it is one.
    const bool marksWild = m_scene.isDaoDaoHu();
    for (Node* node : handCardNodes())
        WidgetFun::setVisible(node, "WildMark", marksWild && getTouchCardVlaue(node) == XZDD_MAGIC_CARD);
}

void XZDDPlayer::showCard(Cards cards) {
    MahjongSeat::showCard(cards);
    blackAllHandCard(false);
}

// Works out the ready cards from the counts per kind and the melds. The table's rule picks the
// search, and only the second one needs the local seat's que colour. An empty result is passed on
// to showReadyCards as well.
void XZDDPlayer::showTingCard() {
    if (!isLocal()) return;
    CGameLogic& logic = *CGameLogic::Instance();
    const CardCounts counts = countKinds(handCards());
    std::vector<BYTE> ready;
    if (m_scene.isDaoDaoHu())
        logic.getTingCardHZ(counts, m_kWeaveItemArray, ready, m_scene.isHuQiDui());
    else
        logic.getTingCardXZ(counts, m_kWeaveItemArray, m_scene.getLocalQueColor(), ready);
    showReadyCards(ready);
}

void XZDDPlayer::blackAllHandCard(bool grey) {
    if (!isLocal()) return;
    for (Node* node : handCardNodes())
        node->setColor(grey ? engine::kGray : engine::kWhite);
}

void XZDDPlayer::blackHandCardByColor(int colour) {
    for (Node* node : handCardNodes())
        node->setColor(colourOf(getTouchCardVlaue(node)) == colour ? engine::kWhite : engine::kGray);
}

// While the hand holds a card of the que colour, those cards stay white and the rest turn grey.
// Once the last of them is gone, the whole hand is white again.
void XZDDPlayer::blackHandCardByQueColor() {
    if (std::ranges::any_of(handCards(), [this](BYTE card) { return colourOf(card) == m_cbQueColor; }))
        blackHandCardByColor(m_cbQueColor);
    else
        blackAllHandCard(false);
}

// Zero resets the latest winning card but keeps the list of wins. Any other card is also appended
// and drawn, until XZDD_MAX_CHI_HU is reached.
void XZDDPlayer::setChiHuCard(BYTE card) {
    m_cbChiHuCard = card;
    if (card == 0 || !VERIFY(m_kChiHuCardList.size() < XZDD_MAX_CHI_HU, "more wins than a seat holds")) return;
    m_kChiHuCardList.push_back(card);
    showChiHuCard();
}

// Empties the list and its row, while m_cbChiHuCard keeps its value.
void XZDDPlayer::clearChiHuCard() {
    m_kChiHuCardList.clear();
    showChiHuCard();
}

void XZDDPlayer::showChiHuCard() {
    Node* parent = widget("CardNodeHu");
    if (!VERIFY(parent)) return;
    // The row is rebuilt from the whole list each time, so the old nodes must go first or each win
    // would appear again.
    parent->removeAllChildren();

    CardRow row(parent, userPoint(parent, "StartPos"), userInt(parent, "AddOder"));
    for (const BYTE card : m_kChiHuCardList) {
        Node* node = row.add(templates().discard, getIdex(), userPoint(parent, "OutAddPos"));
        if (!node) continue;
        showCardFace(node, card);
        node->setColor(utility::parseColour(WidgetFun::getWidgetUserInfo(parent, "CardColor")));
    }
}

void XZDDPlayer::showHuPai(bool faceDown) {
    for (Node* node : handCardNodes()) {
        scaleForLayingDown(node);
        if (faceDown) showCardFlat(node, kFaceDown);
    }
}

void XZDDPlayer::showJieSuanCard(Node* row, XZDD::Melds melds, Cards cards) {
    std::vector<MeldFaces> faces;
    // Concealed kongs are laid open here, since openFaces does not look at cbPublicCard.
    std::ranges::transform(melds, std::back_inserter(faces), openFaces);
    if (showFinalHand(row, templates(), faces, cards, getChiHuCard())) setChiHuCard(0);
}
