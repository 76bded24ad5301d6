// What the stand-in's Brel game lets a player do, and what a win is worth.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "StandIn/Mahjong/SeatCards.h"

namespace standin::brel {

// The bits of a room's rule mask
inline constexpr DWORD kWinsByDrawOnly = 1U << 1;
inline constexpr DWORD kBankerDoubles = 1U << 2;

/// The rights that this dealer awards, by the bits that the client has names for.
enum Right : DWORD {
    kPlainWin = 1U << 0,
    kAllPungs = 1U << 1,
    kOneSuit = 1U << 2,
    kOneSuitWithHonours = 1U << 3,
    kSevenPairs = 1U << 4,
    kSevenPairsWithFourAlike = 1U << 5,
    kAllHonours = 1U << 6,
    kAllMelded = 1U << 7,
    kNothingClaimed = 1U << 8,
    kSelfDrawn = 1U << 10,
    kDealtWin = 1U << 11,
    kLastDiscard = 1U << 13,
    kAfterKong = 1U << 14,
    kLastDraw = 1U << 17,
    kDiscardWonOn = BrelMJ_RIGHT_NO_WIN,
    // The small wins
    kDealtFourAlike = 1U << 25,
    kDealtTwoTriplets = 1U << 26,
    kDealtMissingSuit = 1U << 27,
};

/// Whether a hand of fourteen, the melds counted in, is four sets and a pair, or seven pairs.
bool isWinning(const SeatCards& seat);
/// The same for a hand of thirteen and one more card.
bool winsWith(SeatCards seat, BYTE card);

/// The rights that the cards of a winning hand give, however it was won.
DWORD rightsOfHand(const SeatCards& seat);
/// The small wins among the thirteen dealt cards; 0 for none.
DWORD smallWinRights(const SeatCards& seat);
/// What each player who has to pay for these rights pays.
int pointsOf(DWORD rights);

/// The chows and the pung that the hand could make of a discard. Only the next player may chow.
DWORD meldsOn(const SeatCards& seat, BYTE card, bool isNext);
/// The codes under which a kong on the card may be declared or claimed, which the hand must hold the cards for: a
/// kong or, to raise a pung, a replacement kong; and the two-card kong when the hand is ready after it.
DWORD kongsOn(SeatCards seat, BYTE card, int cardsInWall);

} // namespace standin::brel
