/*
 * Judges and prices hands without any state of its own: each answer is worked out from the cards
 * passed in. A win is seven pairs or sets with a pair; rightsOfHand() turns its shape and suits
 * into bits, the caller may add bits for how it was won, and pointsOf() prices them all. Melds and
 * kongs are answered as masks of action codes.
 */
#include "StandIn/Brel/BrelRules.h"

#include "GameLib/Game/Game/Mahjong/Rules/HandAnalysis.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace standin::brel {
namespace {

using namespace mahjong;

struct Price {
    DWORD rights;
    int points;
};

// Each right in a row earns that row's points by itself, so a right named in two rows would be
// paid twice. Those in no row, such as kSelfDrawn and kDiscardWonOn, are worth nothing.
constexpr Price kPrices[] = {
    {kPlainWin, 2},
    {kNothingClaimed | kDealtMissingSuit, 1},
    {kOneSuitWithHonours | kLastDiscard | kLastDraw | kAfterKong | kDealtFourAlike | kDealtTwoTriplets, 3},
    {kAllPungs | kAllMelded, 4},
    {kOneSuit | kSevenPairs, 6},
    {kSevenPairsWithFourAlike | kAllHonours | kDealtWin, 12},
};

/// The suits and, after them, the honours.
using Colours = std::bitset<kSuitCount + 1>;

Colours coloursOf(const SeatCards& seat) {
    Colours colours;
    for (const BYTE card : seat.hand)
        colours.set(colourOf(card) - 1);
    for (const Meld& meld : seat.melds)
        colours.set(colourOf(meld.card) - 1);
    return colours;
}

// Works on its own copy, so dropping the honours bit does not disturb the caller's set.
int suitCount(Colours colours) {
    return static_cast<int>(colours.reset(kSuitCount).count());
}

DWORD colourRights(const SeatCards& seat) {
    const Colours colours = coloursOf(seat);
    if (suitCount(colours) == 0) return kAllHonours;
    if (suitCount(colours) > 1) return 0;
    return colours.test(kSuitCount) ? kOneSuitWithHonours : kOneSuit;
}

// Counts exact matches: a kind held four times is not also a triplet.
int kindsHeld(const SeatCards& seat, int times) {
    return static_cast<int>(std::ranges::count(seat.counts(), times));
}

bool isSevenPairs(const SeatCards& seat) {
    return seat.melds.empty() && formsPairs(seat.counts());
}

DWORD shapeRights(const SeatCards& seat) {
    // Seven pairs are settled first, since such a hand has no sets to count. Four alike make two
    // of the pairs.
    if (isSevenPairs(seat)) return kindsHeld(seat, kCopiesPerKind) > 0 ? kSevenPairsWithFourAlike : kSevenPairs;
    DWORD rights = 0;
    const auto pungs = kindsHeld(seat, kSetSize) + std::ranges::count(seat.melds, false, &Meld::isChow);
    if (pungs == MAX_WEAVE) rights |= kAllPungs;
    if (std::ranges::count(seat.melds, true, &Meld::exposed) == MAX_WEAVE) rights |= kAllMelded;
    return rights;
}

// Tries each kind as the missing card, so the hand must be one card short of complete.
bool isReady(const SeatCards& seat) {
    for (int kind = 0; kind < MAX_INDEX; ++kind) {
        if (winsWith(seat, cardOf(kind))) return true;
    }
    return false;
}

} // namespace

bool isWinning(const SeatCards& seat) {
    return isSevenPairs(seat) || formsSetsAndPair(seat.counts());
}

bool winsWith(SeatCards seat, BYTE card) {
    seat.add(card);
    return isWinning(seat);
}

DWORD rightsOfHand(const SeatCards& seat) {
    DWORD rights = shapeRights(seat) | colourRights(seat);
    // A plain win is decided before the next right is added, so a plain hand with nothing claimed
    // earns both: 2 + 1 = 3 points. A concealed kong does not spoil the second.
    if (rights == 0) rights = kPlainWin;
    if (!isSevenPairs(seat) && std::ranges::none_of(seat.melds, &Meld::exposed)) rights |= kNothingClaimed;
    return rights;
}

DWORD smallWinRights(const SeatCards& seat) {
    DWORD rights = 0;
    if (kindsHeld(seat, kCopiesPerKind) > 0) rights |= kDealtFourAlike;
    if (kindsHeld(seat, kSetSize) > 1) rights |= kDealtTwoTriplets;
    if (suitCount(coloursOf(seat)) < kSuitCount) rights |= kDealtMissingSuit;
    return rights;
}

// One suit, nothing claimed and a win after a kong give 6 + 1 + 3 = 10.
int pointsOf(DWORD rights) {
    int points = 0;
    for (const Price& price : kPrices)
        points += price.points * std::popcount(rights & price.rights);
    return points;
}

DWORD meldsOn(const SeatCards& seat, BYTE card, bool isNext) {
    DWORD actions = 0;
    for (const DWORD code : {BrelMJ_ACTION_LEFT, BrelMJ_ACTION_CENTER, BrelMJ_ACTION_RIGHT, BrelMJ_ACTION_PENG}) {
        if ((isNext || code == BrelMJ_ACTION_PENG) && seat.canClaim(code, card)) actions |= code;
    }
    return actions;
}

DWORD kongsOn(SeatCards seat, BYTE card, int cardsInWall) {
    // A kong needs a replacement card, so an empty wall rules it out.
    if (cardsInWall == 0) return 0;
    const DWORD plain = seat.hasPung(card) ? BrelMJ_ACTION_BU : BrelMJ_ACTION_GANG;
    // Melds the kong on the by-value copy to see whether the rest is ready. The provider of 0 is
    // only a filler, as the copy is thrown away.
    seat.declareKong(plain, card, 0);
    return cardsInWall > 1 && isReady(seat) ? plain | BrelMJ_ACTION_CS_GANG : plain;
}

} // namespace standin::brel
