// Fills in what the records of both games have in common.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "StandIn/Mahjong/SeatCards.h"

#include <algorithm>
#include <optional>

namespace standin {

/// Returns their number.
inline BYTE copyCards(mahjong::Cards cards, BYTE* to) {
    std::ranges::copy(cards, to);
    return static_cast<BYTE>(cards.size());
}

/// For the record that restores a hand in play. The last discarder is none once the discard has been claimed.
template <class Seat, class PlayRecord>
void copyDiscards(const ByChair<Seat>& seats, std::optional<Chair> lastDiscarder, PlayRecord& play) {
    play.wOutCardUser = lastDiscarder.value_or(INVALID_CHAIR);
    if (lastDiscarder) play.cbOutCardData = seats[*lastDiscarder].discards.back();
    for (Chair chair = 0; chair < kChairCount; ++chair)
        play.cbDiscardCount[chair] = copyCards(seats[chair].discards, play.cbDiscardCard[chair]);
}

} // namespace standin
