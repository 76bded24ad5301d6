// The concealed hand and the discards of a seat.
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"
#include "GameLib/Game/Game/Mahjong/Rules/CardLogic.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>

using engine::Node;
using engine::Point;
using namespace mahjong;

namespace {

/// The first row holds this many discards; the second takes all the rest.
constexpr int kDiscardsInFirstRow = 10;

/// A meld is longer than the three standing cards it replaces. The side seats start this much further in for each meld
/// they do not have, which keeps their rows centred.
constexpr float kSideShiftPerMeld = 6;
// These are the two side seats. Their rows run up and down the screen, hence the shift in y with
// opposite signs.
constexpr int kViewShiftedUp = 1;
constexpr int kViewShiftedDown = 3;

/// The ready-hand strip is this many cells wider than its cards.
constexpr std::size_t kStripMarginCells = 2;

} // namespace

// The index just behind the cards that a hand keeps between turns: 13 without melds, 10 with one,
// 7 with two. It depends on the melds and not on the current count, so it moves as soon as a meld
// is recorded.
std::size_t MahjongSeat::drawPosition() const {
    return concealedCount(getWeaveCount());
}

// The count is set to zero before the check, so a list that is too long leaves an empty hand and
// not the previous one.
void MahjongSeat::setHandCard(Cards cards) {
    m_cbHandCardCount = 0;
    if (!VERIFY(cards.size() <= MAX_COUNT, "more cards than a hand holds")) return;
    std::ranges::copy(cards, m_cbHandCardData.begin());
    m_cbHandCardCount = static_cast<BYTE>(cards.size());
}

// The card is written to drawPosition(), which is the first free place when the hand is at rest;
// getNewInCard() reads the same place. The hand is not sorted here, so the new card stays last
// until takeFromHand() sorts it in.
bool MahjongSeat::addNewInCard(int card) {
    if (!VERIFY(!holdsNewCard(), "a card for a hand that is full")) return false;
    m_cbHandCardData[drawPosition()] = static_cast<BYTE>(card);
    ++m_cbHandCardCount;
    showHandCard();
    return true;
}

// The order matters because hand() spans the current count. The removal has to see all 14 cards,
// then the count drops to 13, and the sort covers just those that remain. For a hand that is not
// known only the number changes.
bool MahjongSeat::takeFromHand(BYTE card) {
    if (!VERIFY(m_cbHandCardCount > 0, "a card from an empty hand")) return false;
    if (knowsCards()) CardLogic::RemoveValueCardOne(hand(), card);
    --m_cbHandCardCount;
    if (knowsCards()) CardLogic::SortCardList(hand());
    return true;
}

// The count is worked out from the melds and not by subtraction. For a first meld, 13 cards lose
// the two that join the claimed one, which leaves 11: drawPosition() is 10 by then, plus the card
// that must still be discarded. The removal comes first, while hand() still spans the old count.
void MahjongSeat::takeClaimingCards(Cards cards) {
    if (knowsCards()) CardLogic::RemoveValueCard(hand(), cards);
    m_cbHandCardCount = static_cast<BYTE>(drawPosition() + 1);
}

// One result fits the different kongs. As a first meld, four cards out of 14 or three out of 13
// leave 10; adding the fourth card to an existing triplet takes one from 11, which leaves 10 too.
// The hand is then at rest and has room for the replacement card.
void MahjongSeat::takeKongCards(BYTE card) {
    if (knowsCards()) CardLogic::RemoveValueCardAll(hand(), card);
    m_cbHandCardCount = static_cast<BYTE>(drawPosition());
}

// Melds and hand share one parent and one running position: the melds are laid first, and the hand
// continues where they end. Both widgets are checked before the old nodes are removed, so a failed
// check leaves the display as it was.
void MahjongSeat::layOutCards(const std::vector<MeldFaces>& melds, Cards cards) {
    Node* parent = widget("CardNode1");
    const Node* marker = widget("HandPosNode");
    if (!VERIFY(parent && marker)) return;
    parent->removeAllChildren();

    CardRow row(parent, marker->position(), userInt(marker, "AddOder"));
    // One meld short of MAX_WEAVE gives a shift of 6, two short 12.
    const float shift = kSideShiftPerMeld * static_cast<float>(MAX_WEAVE - getWeaveCount());
    if (m_iIdex == kViewShiftedUp) row.skip({0, shift});
    if (m_iIdex == kViewShiftedDown) row.skip({0, -shift});

    const Point meldStep = userPoint(marker, "WeaveAddPos") * kSetSize;
    for (const MeldFaces& faces : melds)
        row.addMeld(templates(), m_iIdex, faces, meldStep);

    const Point step = userPoint(marker, "HandAddPos");
    // 14 cards without melds or 11 with one include a new card; 13 or 10 do not.
    const bool hasNewCard = cards.size() + kSetSize * melds.size() == MAX_COUNT;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The step given to row.add() is the way to the following card, so the wider gap belongs
        // to the last but one: with 14 cards that is i = 12. Adding 2 to i avoids an unsigned
        // subtraction that would wrap for a hand of one card.
        const bool beforeNewCard = hasNewCard && i + 2 == cards.size();
        Node* node = row.add(templates().hand, m_iIdex, beforeNewCard ? userPoint(marker, "NewInAddPos") : step);
        if (!node) continue;
        // The tag tells the cards of the hand from the melds under the same parent;
        // handCardNodes() looks for it.
        node->setTag(kHandCardTag);
        if (isLocal()) {
            showCardFace(node, cards[i]);
        } else if (knowsCards()) {
            scaleForLayingDown(node);
            showCardFlat(node, cards[i]);
        }
    }
}

// The callers take the n-th node for the n-th card of the hand, so the nodes have to be created in
// the order of the cards.
std::vector<Node*> MahjongSeat::handCardNodes() const {
    std::vector<Node*> nodes;
    if (const Node* parent = widget("CardNode1")) {
        std::ranges::copy_if(parent->children(), std::back_inserter(nodes),
                             [](const Node* node) { return node->tag() == kHandCardTag; });
    }
    return nodes;
}

// Nodes beyond the end of the list turn face down: with 13 nodes and 11 cards, the last two. No
// node is added or removed, so cards beyond the last node are not shown.
void MahjongSeat::showCard(Cards cards) {
    std::size_t i = 0;
    for (Node* node : handCardNodes()) {
        scaleForLayingDown(node);
        showCardFlat(node, i < cards.size() ? cards[i++] : kFaceDown);
    }
}

void MahjongSeat::setCardImagic(Node* node, int card, std::string_view prefix) {
    WidgetFun::setImagic(node, cardImage(prefix, card), false);
}

// At the other seats the strip is null and the call does nothing. Hiding leaves the old nodes in
// place, and the next showTingCard() removes them.
void MahjongSeat::showReadyCards(Cards cards) {
    Node* strip = isLocal() ? widget("TingNode") : nullptr;
    if (!strip) return;
    strip->setVisible(!cards.empty());
    if (!cards.empty()) showTingCard(strip, cards);
}

void MahjongSeat::showTingCard(Node* strip, Cards cards) const {
    Node* parent = WidgetFun::getChildWidget(strip, "TingCardNode");
    if (!VERIFY(parent)) return;
    parent->removeAllChildren();

    CardRow row(parent, userPoint(strip, "TimgStartPos"), 1);
    const Point step = userPoint(strip, "TingAddPos");
    for (const BYTE card : cards) {
        Node* node = row.add(templates().hand, 0, step);
        if (!node) continue;
        node->setTag(kHandCardTag);
        showCardFace(node, card);
    }
    // The background grows with the list: three cards in cells 40 wide make (3 + 2) * 40 = 200.
    // The height stays that of one cell.
    const engine::Size cell = utility::parseSize(WidgetFun::getWidgetUserInfo(strip, "CellSize"));
    WidgetFun::set9Size(strip, "TingBg",
                        {cell.width * static_cast<float>(cards.size() + kStripMarginCells), cell.height});
}

// Where cards overlap, the first hit in the order of the hand wins.
Node* MahjongSeat::getTouchCardNode(Point location) const {
    for (Node* node : handCardNodes()) {
        if (utility::IsSpriteInTouch(location, node)) return node;
    }
    return nullptr;
}

// For a node that is not found, find() gives the end, so the rank equals the number of nodes and
// fails the test. The smaller of the two sizes also covers a moment when nodes and cards differ in
// number.
BYTE MahjongSeat::getTouchCardVlaue(const Node* node) const {
    const std::vector<Node*> nodes = handCardNodes();
    const auto rank = static_cast<std::size_t>(std::ranges::find(nodes, node) - nodes.begin());
    return rank < std::min(nodes.size(), handCards().size()) ? handCards()[rank] : 0;
}

void MahjongSeat::seatDownCard() {
    for (Node* node : handCardNodes())
        node->setPosition({node->position().x, kLoweredY});
}

// The fraction is cut off, so a card at 70.4 still counts as lowered. One left at another height,
// say 95, goes down to 70. Other cards are not touched, which is why pickCard() calls
// seatDownCard() first.
void MahjongSeat::ClickCard(Node* node) {
    if (!node) return;
    const bool lowered = std::trunc(node->position().y) == kLoweredY;
    node->setPosition({node->position().x, lowered ? kRaisedY : kLoweredY});
}

// The discard joins the rows before setActOutCard() runs, which takes the position and anchor of
// the enlarged card from it. When the rows refuse the card, the hand keeps it.
void MahjongSeat::sendOutCard(int card) {
    if (!VERIFY(m_cbHandCardCount > 0, "a discard from an empty hand")) return;
    Node* node = addHandOutCard(card);
    if (!node) return;
    node->setVisible(false);
    WidgetFun::runWidgetAction(node, "OutAni");
    setActOutCard(card, true);
}

Node* MahjongSeat::addHandOutCard(int card) {
    if (!VERIFY(m_kOutCardList.size() < MAX_DISCARD, "more discards than a seat holds")) return nullptr;
    const Node* marker = widget("OutPosNode");
    if (!VERIFY(marker)) return nullptr;

    // The number of earlier discards gives the place. With 4 before it, a card lies four steps
    // along the first row; with 12, it lies two steps along the second, as 12 - 10 = 2.
    const int before = static_cast<int>(m_kOutCardList.size());
    const bool inSecondRow = before >= kDiscardsInFirstRow;
    CardRow row(widget("CardNode2"), marker->position(), 0);
    if (inSecondRow) row.skip(userPoint(marker, "NextAddPos"));
    row.skip(userPoint(marker, "OutAddPos") * static_cast<float>(inSecondRow ? before - kDiscardsInFirstRow : before));

    Node* node = row.add(templates().discard, m_iIdex, {});
    if (!node) return nullptr;
    // The sign of the marker's value decides how the cards overlap: a positive one puts later
    // discards in front, a negative one behind.
    node->setZOrder(userInt(marker, "AddOder") * before);
    showCardFace(node, card);
    m_pLastOutCard = node;
    m_kOutCardList.emplace_back(node, card);
    return node;
}

// Hiding returns before the hand is touched. Otherwise the redraw comes last, after the card has
// left the hand, or the discarded card would be drawn again. With fromHand false the hand keeps
// its cards and is merely redrawn.
void MahjongSeat::setActOutCard(int card, bool fromHand) {
    Node* enlarged = widget("BigOutNode");
    if (!VERIFY(enlarged)) return;
    enlarged->setVisible(card >= 0);
    if (card < 0) return WidgetFun::runWidgetAction(m_pSeatNode, "MJPoint", "End");

    showCardFace(enlarged, card);
    // Without a last discard there is no place to start from, so the enlarged card is shown
    // without its action and the pointer does not move.
    if (m_pLastOutCard) {
        enlarged->setAnchor(m_pLastOutCard->anchor());
        WidgetFun::setWidgetUserInfo(enlarged, "OutHandPos", utility::toString(m_pLastOutCard->position()));
        WidgetFun::runWidgetAction(enlarged, "Start");
        showMJPoint();
    }
    if (isCard(card)) speakCard(static_cast<BYTE>(card));
    if (fromHand) takeFromHand(static_cast<BYTE>(card));
    showHandCard();
}

void MahjongSeat::showMJPoint() {
    if (!m_pLastOutCard) return;
    WidgetFun::setPos(m_pSeatNode, "MJPoint", m_pLastOutCard->position());
    WidgetFun::runWidgetAction(m_pSeatNode, "MJPoint", "Start");
}

// Only the latest discard can be taken back, and any other card changes nothing. Afterwards there
// is no last discard at all, so the pointer does not jump back to the one before.
void MahjongSeat::removeHandOutCard(BYTE card) {
    if (m_kOutCardList.empty() || m_kOutCardList.back().nCardData != card) return;
    if (Node* node = m_kOutCardList.back().pCardNode) node->removeFromParent();
    m_kOutCardList.pop_back();
    m_pLastOutCard = nullptr;
}

void MahjongSeat::giveUpDiscard(BYTE card) {
    removeHandOutCard(card);
    setActOutCard(kFaceDown);
}
