// How bots and trustees play: they keep sets, pairs and parts of runs, and pay no heed to the other players.
#pragma once

#include "StandIn/Mahjong/SeatCards.h"

namespace standin {

struct Preferences {
    BYTE wildCard = 0;     ///< Kept to the last; 0 for none.
    BYTE colourToShed = 0; ///< Goes first. Counted from 1; 0 for none.
};

/// The card that the hand misses least.
BYTE chooseDiscard(const SeatCards& seat, const Preferences& preferences = {});

/// What the hand gains by claiming the card for that chow or pung, which it must be able to. Worth doing above 0.
int gainOfClaim(const SeatCards& seat, DWORD code, BYTE card);

} // namespace standin
