// Private rooms on the wire: creating and joining one, its state, the vote to dismiss it and its totals.
#pragma once

#include "GameLib/Platform/PFDefine/Record.h"

#include <array>
#include <vector>

class datastream;

inline constexpr WORD MDM_GR_PRIVATE = 10;
inline constexpr WORD SUB_GR_PRIVATE_INFO = 401;
inline constexpr WORD SUB_GR_CREATE_PRIVATE = 402;
inline constexpr WORD SUB_GR_CREATE_PRIVATE_SUCESS = 403;
inline constexpr WORD SUB_GR_JOIN_PRIVATE = 404;
inline constexpr WORD SUB_GF_PRIVATE_ROOM_INFO = 405;
inline constexpr WORD SUB_GR_PRIVATE_DISMISS = 406; ///< A vote one way, the state of the vote the other.
inline constexpr WORD SUB_GF_PRIVATE_END = 407;
inline constexpr WORD SUB_GR_AGAIN_PRIVATE = 408;

inline constexpr int PRIVATE_COUNTERS_PER_CHAIR = 8;

// A room number has six digits, of which the first two name its server.
inline constexpr int ROOM_NUMBER_DIGITS = 6;
inline constexpr int ROOM_NUMBERS_PER_SERVER = 10000;
inline constexpr int ROOM_NUMBER_SERVER_BIAS = 10;

constexpr int serverOfRoom(int roomNumber) {
    return roomNumber / ROOM_NUMBERS_PER_SERVER - ROOM_NUMBER_SERVER_BIAS;
}

constexpr int firstRoomOfServer(int serverId) {
    return (serverId + ROOM_NUMBER_SERVER_BIAS) * ROOM_NUMBERS_PER_SERVER;
}

#pragma pack(push, 1)

/// Tells the client that it may now create or join a room. The content is the server's own.
struct CMD_GR_Private_Info {
    BYTE cbReserved[46];
};
static_assert(sizeof(CMD_GR_Private_Info) == 46);

struct CMD_GR_Create_Private {
    BYTE cbReserved0;
    BYTE cbPlayCountIdex;
    BYTE cbReserved2;
    DWORD dwGameRuleMask;
    BYTE cbReserved7[32];
};
static_assert(sizeof(CMD_GR_Create_Private) == 39 && offsetof(CMD_GR_Create_Private, dwGameRuleMask) == 3);

/// The content is the server's own.
struct CMD_GR_Create_Private_Sucess {
    BYTE cbReserved[12];
};
static_assert(sizeof(CMD_GR_Create_Private_Sucess) == 12);

struct CMD_GR_Join_Private {
    DWORD dwRoomNum;
};
static_assert(sizeof(CMD_GR_Join_Private) == 4);

struct CMD_GR_Dismiss_Private {
    BYTE cbAgree;
};
static_assert(sizeof(CMD_GR_Dismiss_Private) == 1);

/// A record in which nobody agrees closes the vote.
struct CMD_GF_Private_Dismiss_Info {
    DWORD dwAgreeCount;
    DWORD dwAgreeChairID[100];
    DWORD dwRefuseCount;
    DWORD dwRefuseChairID[99];
    DWORD dwSecondsLeft;

    /// Cuts each count to the room of its list.
    void cutCounts();
};
static_assert(sizeof(CMD_GF_Private_Dismiss_Info) == 808 &&
              offsetof(CMD_GF_Private_Dismiss_Info, dwRefuseCount) == 404 &&
              offsetof(CMD_GF_Private_Dismiss_Info, dwSecondsLeft) == 804);

struct CMD_GR_Again_Private {
    char szChannel[32] = {}; ///< Has no terminator when the text fills it.
};
static_assert(sizeof(CMD_GR_Again_Private) == 32);

#pragma pack(pop)

struct CMD_GF_Private_Room_Info {
    BYTE cbReserved0 = 0;
    BYTE cbReserved1 = 0;
    DWORD dwGameRuleMask = 0;
    BYTE cbStarted = 0;
    DWORD dwPlayCount = 0; ///< The hand under way included.
    DWORD dwRoomNum = 0;
    DWORD dwCreatorID = 0;
    DWORD dwPlayTotal = 0;
    BYTE cbReservedLast = 0;
    std::vector<int> kScore; ///< By chair.

    void StreamValue(datastream& stream, bool write);
};

struct CMD_GF_Private_End_Info {
    std::vector<SCORE> lPlayerWinLose; ///< By chair.
    std::vector<BYTE> cbCounters;      ///< PRIVATE_COUNTERS_PER_CHAIR for each chair.
    std::array<BYTE, 16> cbReserved{};

    void StreamValue(datastream& stream, bool write);
};
