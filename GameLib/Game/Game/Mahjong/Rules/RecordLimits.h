// Tests that the counts in a server's record stay within the arrays they count.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

#include <algorithm>

namespace mahjong {

inline bool countsFit(std::span<const BYTE> counts, int limit) {
    return std::ranges::all_of(counts, [=](BYTE count) { return count <= limit; });
}

/// For the record that restores a hand in play, in either game.
template <class PlayRecord>
bool playRecordFits(const PlayRecord& play) {
    return play.cbCardCount <= MAX_COUNT && countsFit(play.cbWeaveCount, MAX_WEAVE) &&
           countsFit(play.cbDiscardCount, MAX_DISCARD);
}

} // namespace mahjong
