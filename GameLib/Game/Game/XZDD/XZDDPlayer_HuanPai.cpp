// Raising cards, and the swap of three before a hand.
#include "GameLib/Game/Game/XZDD/XZDDPlayer.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>

using engine::Node;
using XZDD::CGameLogic;
using namespace mahjong;

namespace {

// The height of the node is the only record that a card is raised. getUpCardList reads it back, so
// a change here must keep to kRaisedY.
void raiseCard(Node* node) {
    node->setPosition({node->position().x, MahjongSeat::kRaisedY});
}

} // namespace

bool XZDDPlayer::isHave(const CardNodes& nodes, const Node* node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

Node* XZDDPlayer::getCardNodeByCard(BYTE card) const {
    CardNodes nodes;
    getCardNodeByCard({&card, 1}, nodes);
    return nodes.empty() ? nullptr : nodes.front();
}

// Each requested card gets a node of its own. For the values 5, 5, 7 the second 5 passes over the
// node already taken and finds the next one. Values without a free node are skipped, so the result
// can be shorter than the request. Nodes already in the list on entry count as taken.
void XZDDPlayer::getCardNodeByCard(Cards cards, CardNodes& nodes) const {
    const CardNodes inHand = handCardNodes();
    for (const BYTE card : cards) {
        const auto free = std::ranges::find_if(
            inHand, [&](const Node* node) { return getTouchCardVlaue(node) == card && !isHave(nodes, node); });
        if (free != inHand.end()) nodes.push_back(*free);
    }
}

void XZDDPlayer::standUpCard(BYTE card, bool /*unused*/) {
    if (Node* node = getCardNodeByCard(card)) raiseCard(node);
}

// Returns the colour of the first raised card, or 0 if none is raised. For a seat that is not
// local the list is left as it was, not cleared.
BYTE XZDDPlayer::getUpCardList(std::vector<BYTE>& cards) const {
    if (!isLocal()) return 0;
    cards.clear();
    for (const Node* node : handCardNodes()) {
        // The fraction is cut off before the comparison, so a height with a fractional part can
        // still match.
        if (std::trunc(node->position().y) == kRaisedY) cards.push_back(getTouchCardVlaue(node));
    }
    return cards.empty() ? 0 : colourOf(cards.front());
}

void XZDDPlayer::raiseForSwap(Cards cards) {
    CardNodes nodes;
    getCardNodeByCard(cards, nodes);
    std::ranges::for_each(nodes, raiseCard);
    // Remembered so that getDefuaultHuanValue can later tell which of these cards have been
    // lowered again.
    m_kUpCardList.assign(nodes.begin(), nodes.end());
}

void XZDDPlayer::showHuanPai(int variant) {
    if (!isLocal()) return;
    // Sorting and drawing come first, because the raise and the tint below work on the nodes of
    // the row as it then stands.
    sortHandCard();
    showHandCard();

    Buckets buckets;
    CGameLogic::GetCardInfoList(firstOf(handCards(), DEAL_COUNT), buckets);
    const bool oneSuit = variant == HUAN_PAI_CHENG_DU;
    const std::vector<BYTE> suggestion = oneSuit ? setHuanPaiChengDu(buckets) : setHuanPaiSiChuan(buckets);
    if (oneSuit && !suggestion.empty()) blackHandCardByColor(colourOf(suggestion.front()));
    raiseForSwap(suggestion);
}

std::vector<BYTE> XZDDPlayer::setHuanPaiSiChuan(const Buckets& buckets) {
    return suggest(buckets, 0);
}

// With this limit a suit of fewer than HUAN_CARD_NUM cards is left out, so the suggestion stays
// within one suit. The limit of 0 above lets every bucket in, and that suggestion may mix suits.
std::vector<BYTE> XZDDPlayer::setHuanPaiChengDu(const Buckets& buckets) {
    return suggest(buckets, HUAN_CARD_NUM);
}

// The first three cards of the buckets that hold at least `shortestUsable`.
std::vector<BYTE> XZDDPlayer::suggest(const Buckets& buckets, int shortestUsable) {
    std::vector<BYTE> cards;
    std::size_t total = 0;
    for (const XZDD_Card_Info& bucket : buckets) {
        // Skipped buckets count towards the total too. With buckets of 2, 5 and 6 cards and a
        // limit of three, the first is passed over and the suggestion is the first three of the
        // five.
        total += bucket.kCardList.size();
        if (std::ssize(bucket.kCardList) >= shortestUsable)
            cards.insert(cards.end(), bucket.kCardList.begin(), bucket.kCardList.end());
    }
    // Must come before the resize, which would pad a list that is too short with zeros. On this
    // return m_cbHuanCard and m_cbMastKindColor keep their values.
    if (buckets.size() != kSuitCount || total != DEAL_COUNT) return {};

    cards.resize(HUAN_CARD_NUM);
    std::ranges::copy(cards, m_cbHuanCard.begin());
    m_cbMastKindColor = static_cast<BYTE>(buckets.back().nColor);
    return cards;
}

// Finds the first suggested card, from the index on, that lies at kLoweredY again. Returns 0 if
// there is none, or if the index is past the end.
BYTE XZDDPlayer::getDefuaultHuanValue(int index) const {
    for (auto i = static_cast<std::size_t>(index); i < m_kUpCardList.size(); ++i) {
        const Node* node = m_kUpCardList[i];
        if (node && node->position().y == kLoweredY) return getTouchCardVlaue(node);
    }
    return 0;
}

// Unless exactly HUAN_CARD_NUM cards are raised, the player sees a message and the output stays
// untouched. On success the choice is also kept in m_cbHuanCard, which setHuanPai needs to take
// those cards out.
bool XZDDPlayer::getHuanCards(XZDD_HuanCards& cards) {
    std::vector<BYTE> raised;
    getUpCardList(raised);
    if (raised.size() != HUAN_CARD_NUM) {
        NoticeMsg::Instance()->ShowTopMsgByScript("HuanPaiError0");
        return false;
    }
    std::ranges::copy(raised, m_cbHuanCard.begin());
    cards = m_cbHuanCard;
    return true;
}

void XZDDPlayer::setHuanPai(const XZDD_HuanCards& received) {
    utility::log("XZDDPlayer::setHuanPai%d %d %d", received[0], received[1], received[2]);
    const std::span<BYTE> dealt = firstOf(hand(), DEAL_COUNT);
    // The cards given away must come out before the received ones go in. If that fails, nothing is
    // filled in or redrawn.
    if (!VERIFY(CGameLogic::RemoveValueCard(dealt, m_cbHuanCard), "a swap of cards that the hand does not hold"))
        return;
    CGameLogic::ReplaceCardData(dealt, received);
    sortHandCard();
    showHandCard();

    CardNodes nodes;
    // Looked up by value in the new row. If the hand already held an equal card, the first free
    // copy is the one that moves.
    getCardNodeByCard(received, nodes);
    for (Node* node : nodes) {
        WidgetFun::setWidgetUserInfo(node, "CardPos", utility::toString(node->position()));
        WidgetFun::runWidgetAction(node, "HuanPaiAni");
    }
}

void XZDDPlayer::saveRemoveHuanPai(const XZDD_HuanCards& given) {
    // Makes setHuanPai remove these cards rather than an earlier suggestion or choice.
    m_cbHuanCard = given;
    seatDownCard();
    raiseForSwap(given);
}
