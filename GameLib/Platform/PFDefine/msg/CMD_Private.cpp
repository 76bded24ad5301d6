/*
 * Limits the counts of a dismissal vote to their lists and sets the order in which a room's state
 * and its totals are streamed.
 */
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"

#include "GameLib/Platform/PFDefine/datastream.h"

void CMD_GF_Private_Dismiss_Info::cutCounts() {
    // The lists differ in length, so each has its own limit: a count of 120 becomes 100 here but
    // 99 for refusals.
    constexpr DWORD kAgreeRoom = std::extent_v<decltype(dwAgreeChairID)>;
    constexpr DWORD kRefuseRoom = std::extent_v<decltype(dwRefuseChairID)>;
    if (dwAgreeCount > kAgreeRoom) dwAgreeCount = kAgreeRoom;
    if (dwRefuseCount > kRefuseRoom) dwRefuseCount = kRefuseRoom;
}

void CMD_GF_Private_Room_Info::StreamValue(datastream& stream, bool write) {
    // This order is the wire format, not the order of declaration: kScore goes before
    // cbReservedLast, though it is declared after it.
    stream.streamFields(write, cbReserved0, cbReserved1, dwGameRuleMask, cbStarted, dwPlayCount, dwRoomNum, dwCreatorID,
                        dwPlayTotal, kScore, cbReservedLast);
}

void CMD_GF_Private_End_Info::StreamValue(datastream& stream, bool write) {
    stream.streamFields(write, lPlayerWinLose, cbCounters, cbReserved);
}
