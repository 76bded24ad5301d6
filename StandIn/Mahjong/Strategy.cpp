#include "StandIn/Mahjong/Strategy.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

using namespace mahjong;

// What each group of cards is worth. A set beats any two lesser groups.
constexpr int kSetWorth = 30;
constexpr int kPairWorth = 13;
constexpr int kTwoWayWorth = 12; ///< Two neighbours that either of two cards makes a run.
constexpr int kOneWayWorth = 9;
/// A claim must beat this, since it gives up a draw.
constexpr int kDrawWorth = 8;

/// The counts of one colour. Two places of padding let a run be looked for from any value.
using Colour = std::array<int, kSuitSize + 2>;

/// A lone card is worth more the more runs it fits.
constexpr int kLoneWorth[kSuitSize] = {1, 2, 3, 3, 3, 3, 3, 2, 1};

/// The best that the cards from `value` on can be grouped. The lowest has to go into some group, or stay alone.
int worthFrom(Colour& held, int value, bool formsRuns) {
    while (value < kSuitSize && held[value] == 0)
        ++value;
    if (value == kSuitSize) return 0;

    int best = 0;
    const auto tryGroup = [&](int worth, std::initializer_list<int> offsets) {
        bool complete = true;
        for (const int offset : offsets)
            complete &= --held[value + offset] >= 0;
        if (complete) best = std::max(best, worth + worthFrom(held, value, formsRuns));
        for (const int offset : offsets)
            ++held[value + offset];
    };
    tryGroup(formsRuns ? kLoneWorth[value] : 0, {0});
    tryGroup(kPairWorth, {0, 0});
    tryGroup(kSetWorth, {0, 0, 0});
    if (formsRuns) {
        const bool atEdge = value == 0 || value == kSuitSize - 2;
        tryGroup(atEdge ? kOneWayWorth : kTwoWayWorth, {0, 1});
        tryGroup(kOneWayWorth, {0, 2});
        tryGroup(kSetWorth, {0, 1, 2});
    }
    return best;
}

/// What the cards of that colour are worth.
int worthOfColour(const SeatCards& seat, BYTE colour, BYTE wildCard = 0) {
    Colour held{};
    for (const BYTE card : seat.hand) {
        if (colourOf(card) == colour && card != wildCard) ++held[valueOf(card) - 1];
    }
    return worthFrom(held, 0, colour <= kSuitCount);
}

/// What the hand loses with these cards, which are of one colour.
int lossWithout(const SeatCards& seat, Cards cards, BYTE wildCard = 0) {
    SeatCards rest{seat.hand, {}, {}};
    for (const BYTE card : cards)
        rest.remove(card);
    const BYTE colour = colourOf(cards.front());
    return worthOfColour(seat, colour, wildCard) - worthOfColour(rest, colour, wildCard);
}

} // namespace

BYTE chooseDiscard(const SeatCards& seat, const Preferences& preferences) {
    const auto lossOf = [&](BYTE card) {
        if (card == preferences.wildCard) return std::numeric_limits<int>::max();
        if (colourOf(card) == preferences.colourToShed) return std::numeric_limits<int>::min();
        return lossWithout(seat, {&card, 1}, preferences.wildCard);
    };
    std::vector<int> losses(seat.hand.size());
    std::ranges::transform(seat.hand, losses.begin(), lossOf);
    return seat.hand.at(std::ranges::min_element(losses) - losses.begin());
}

int gainOfClaim(const SeatCards& seat, DWORD code, BYTE card) {
    return kSetWorth - kDrawWorth - lossWithout(seat, partnersOf(code, card));
}

} // namespace standin
