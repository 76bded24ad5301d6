/*
 * Works out from a seat's cards and the room's rule mask which moves are open and what a win pays.
 * Nothing here changes the caller's seat. worthOf judges a full hand, and worthWith, readyPoints
 * and actionsOn all rest on it, so a change there reaches offers, wins and penalties alike. How a
 * win came about is unknown here: the dealer adds those rights to the Worth before it asks for the
 * points.
 */
#include "StandIn/XZDD/XZDDRules.h"

#include "GameLib/Game/Game/Mahjong/Rules/HandAnalysis.h"
#include "StandIn/Mahjong/Wall.h"

#include <algorithm>

namespace standin::xzdd {
namespace {

using namespace mahjong;

/// How often a right doubles the points. Each four alike does so once.
constexpr std::pair<Right, int> kDoublings[] = {{kAllPungs, 1},  {kOneSuit, 2},   {kSevenPairs, 2},
                                                {kAllMelded, 1}, {kAfterKong, 1}, {kDiscardAfterKong, 1},
                                                {kLastDraw, 1}};

int countOfSuit(Cards cards, BYTE suit) {
    return static_cast<int>(std::ranges::count(cards, suit, colourOf));
}

/// Those of the hand and the melds, without the wild cards.
std::vector<BYTE> naturalCards(const Seat& seat) {
    std::vector<BYTE> cards = seat.hand;
    for (const Meld& meld : seat.melds)
        std::ranges::copy(meld.cards(), std::back_inserter(cards));
    std::erase(cards, XZDD_MAGIC_CARD);
    return cards;
}

/// For a hand of fourteen. Whatever its pungs and its pair lack can then only be wild cards.
bool isAllPungs(const Seat& seat) {
    // Each kind needs a group for every three cards or part of three. Three pungs, a pair and two
    // alike with a wild card make five groups and pass; a run takes three groups by itself and
    // fails.
    std::size_t groups = seat.melds.size();
    const CardCounts counts = seat.counts();
    for (int kind = 0; kind < kSuitKinds; ++kind)
        groups += (counts[kind] + kSetSize - 1) / kSetSize;
    return groups <= MAX_WEAVE + 1;
}

} // namespace

bool Seat::holdsMissingSuit() const {
    return countOfSuit(hand, missingSuit) > 0;
}

// One four alike in one suit gives 2, then 8; after a kong 16; on the last draw as well 32, which
// is cut to 16. Rights outside the table, such as a self-drawn win, add nothing.
int Worth::points() const {
    int points = 1 << foursAlike;
    for (const auto& [right, doublings] : kDoublings) {
        if (rights & right) points <<= doublings;
    }
    return std::min(points, kLimitPoints);
}

std::vector<BYTE> Rules::allCards() const {
    std::vector<BYTE> cards = cardsOfKinds(kSuitKinds);
    if (wildCard() != 0) cards.insert(cards.end(), kCopiesPerKind, wildCard());
    return cards;
}

std::optional<Worth> Rules::worthOf(const Seat& seat) const {
    const CardCounts counts = seat.counts();
    const BYTE wildKind = kindOf(wildCard());
    const bool sevenPairs = playsSevenPairs() && seat.melds.empty() && formsPairs(counts, wildKind);
    if (seat.holdsMissingSuit() || !(sevenPairs || formsSetsAndPair(counts, wildKind))) return std::nullopt;

    const std::vector<BYTE> natural = naturalCards(seat);
    // Seven pairs goes first, so a hand that can be read both ways is not paid for all pungs.
    DWORD rights = sevenPairs ? kSevenPairs : isAllPungs(seat) ? kAllPungs : DWORD{0};
    // There are too few wild cards to fill a hand, so a first natural card exists.
    if (countOfSuit(natural, colourOf(natural.front())) == std::ssize(natural)) rights |= kOneSuit;
    if (seat.melds.size() == MAX_WEAVE) rights |= kAllMelded;
    return Worth{rights != 0 ? rights : kPlainWin,
                 static_cast<BYTE>(std::ranges::count(countKinds(natural), kCopiesPerKind))};
}

// The seat is a copy, so trying a card leaves the real hand alone.
std::optional<Worth> Rules::worthWith(Seat seat, BYTE card) const {
    seat.add(card);
    return worthOf(seat);
}

// A win is worth at least 1, so 0 can only mean that no card completes the hand.
int Rules::readyPoints(const Seat& seat) const {
    int best = 0;
    for (int kind = 0; kind < kSuitKinds; ++kind) {
        if (const auto worth = worthWith(seat, cardOf(kind))) best = std::max(best, worth->points());
    }
    return best;
}

DWORD Rules::actionsOn(const Seat& seat, BYTE card) const {
    if (card == wildCard() || colourOf(card) == seat.missingSuit) return 0;
    DWORD actions = !has(kWinsByDrawOnly) && worthWith(seat, card) ? XZDD_ACTION_HU : 0;
    // The hand is fixed after a win, so only further wins are open.
    if (seat.hasWon()) return actions;
    if (seat.canClaim(XZDD_ACTION_PENG, card)) actions |= XZDD_ACTION_PENG;
    if (seat.count(card) == kSetSize) actions |= XZDD_ACTION_GANG;
    return actions;
}

// A client has no way to choose among kongs: it declares the last that it finds.
BYTE Rules::kongCard(const Seat& seat) const {
    const std::vector<BYTE> cards = seat.kongCards();
    if (cards.empty() || seat.hasWon()) return 0;
    return cards.back() == wildCard() || colourOf(cards.back()) == seat.missingSuit ? 0 : cards.back();
}

bool maySwap(const Seat& seat, XZDD_HuanCards cards) {
    // The search needs both sides ascending and respects duplicates: two equal cards must be held
    // twice.
    std::ranges::sort(cards);
    return std::ranges::includes(seat.hand, cards) && colourOf(cards.front()) == colourOf(cards.back());
}

BYTE shortestSuit(const Seat& seat, int atLeast) {
    const auto shortness = [&](BYTE suit) {
        const int count = countOfSuit(seat.hand, suit);
        // A suit that is too short ranks as the longest: with 2, 5 and 6 cards and at least 3
        // wanted, the 5 wins. Ties go to the suit listed first.
        return count >= atLeast ? count : MAX_COUNT;
    };
    return std::min({CARD_COLOR_TONG, CARD_COLOR_WAN, CARD_COLOR_TIAO},
                    [&](BYTE one, BYTE other) { return shortness(one) < shortness(other); });
}

} // namespace standin::xzdd
