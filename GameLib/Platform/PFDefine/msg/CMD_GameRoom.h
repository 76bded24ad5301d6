// What a game server and its clients say about the room: logon, configuration, users, seats and system texts.
#pragma once

#include "GameLib/Platform/PFDefine/Record.h"

// Both markers are the highest WORD value. Held in an int they read 65535, not -1, so compare with
// the constants.
inline constexpr WORD INVALID_TABLE = 0xFFFF;
inline constexpr WORD INVALID_CHAIR = 0xFFFF;
// The vote record in CMD_Private.h writes its list of 100 chairs as a literal, so changing this
// does not resize it.
inline constexpr WORD MAX_CHAIR = 100; ///< Of one table.

// A user's status. From US_SEATED on, the user holds a seat.
inline constexpr BYTE US_LEFT = 0;
inline constexpr BYTE US_STANDING = 1;
// The order of the values matters: a test for US_SEATED or above also takes in onlookers (4) and
// offline users (6). A new status without a seat therefore cannot simply be added at the end.
inline constexpr BYTE US_SEATED = 2;
inline constexpr BYTE US_READY = 3;
inline constexpr BYTE US_LOOKON = 4;
inline constexpr BYTE US_PLAYING = 5;
inline constexpr BYTE US_OFFLINE = 6;

// A sub command has meaning only together with its main command: 1 is a room logon here and a
// system message under MDM_GR_SYSTEM, and 100 is used under four main commands in this header.
inline constexpr WORD MDM_GR_LOGON = 1;
inline constexpr WORD SUB_GR_ROOM_LOGON = 1;
inline constexpr WORD SUB_GR_LOGON_SUCCESS = 100;
inline constexpr WORD SUB_GR_LOGON_FAILURE = 101;
inline constexpr WORD SUB_GR_LOGON_FINISH = 102;
inline constexpr WORD SUB_GR_UPDATE_NOTIFY = 200;

inline constexpr WORD MDM_GR_CONFIG = 2;
inline constexpr WORD SUB_GR_CONFIG_COLUMN = 100;
inline constexpr WORD SUB_GR_CONFIG_SERVER = 101;
inline constexpr WORD SUB_GR_CONFIG_PROPERTY = 102;
inline constexpr WORD SUB_GR_CONFIG_FINISH = 103;
inline constexpr WORD SUB_GR_CONFIG_USER_RIGHT = 104;

inline constexpr WORD MDM_GR_USER = 3;
inline constexpr WORD SUB_GR_SIT_DOWN = 3;
inline constexpr WORD SUB_GR_STAND_UP = 4;
inline constexpr WORD SUB_GR_USER_ENTER = 100;
inline constexpr WORD SUB_GR_USER_SCORE = 101;
inline constexpr WORD SUB_GR_USER_STATUS = 102;
inline constexpr WORD SUB_GR_REQUEST_FAILURE = 103;
inline constexpr WORD SUB_GR_USER_CHAT = 201;
inline constexpr WORD SUB_GR_EXPRESSION = 202;
inline constexpr WORD SUB_GR_WHISPER_CHAT = 203;
inline constexpr WORD SUB_GR_WHISPER_EXPRESSION = 204;
inline constexpr WORD SUB_GR_PROPERTY_SUCCESS = 301;
inline constexpr WORD SUB_GR_PROPERTY_FAILURE = 302;
inline constexpr WORD SUB_GR_PROPERTY_MESSAGE = 303;
inline constexpr WORD SUB_GR_PROPERTY_EFFECT = 304;
inline constexpr WORD SUB_GR_TRUMPET = 305;
inline constexpr WORD SUB_GR_GLAD_MESSAGE = 400;

// The described fields behind a tagUserInfoHead.
inline constexpr WORD FIELD_GR_NICK_NAME = 10;
// These field numbers are separate from the FIELD_GP_ ones of a profile: a nickname is 10 here but
// 1 there, where 10 is FIELD_GP_HEAD_HTTP.
inline constexpr WORD FIELD_GR_GROUP_NAME = 11;
inline constexpr WORD FIELD_GR_UNDER_WRITE = 12;

inline constexpr WORD MDM_GR_STATUS = 4;
inline constexpr WORD SUB_GR_TABLE_INFO = 100;

inline constexpr WORD MDM_GR_MATCH = 9;
inline constexpr WORD SUB_GR_MATCH_FEE = 400;
inline constexpr WORD SUB_GR_MATCH_NUM = 401;
inline constexpr WORD SUB_GR_MATCH_INFO = 403;
inline constexpr WORD SUB_GR_MATCH_WAIT_TIP = 404;
inline constexpr WORD SUB_GR_MATCH_RESULT = 405;
inline constexpr WORD SUB_GR_MATCH_STATUS = 406;
inline constexpr WORD SUB_GR_MATCH_SCORE = 409;
inline constexpr WORD SUB_GR_MATCH_NOTICE = 410;
inline constexpr WORD SUB_GR_MATCH_SIGN_UP = 411;

inline constexpr WORD MDM_GR_SYSTEM = 1000;
inline constexpr WORD SUB_GR_SYSTEM_MESSAGE = 1;

// The bits of a system message's type.
inline constexpr WORD SYSTEM_SHOW_TEXT = 0x0001;
inline constexpr WORD SYSTEM_SHOW_PROMPT = 0x0002;
// The bits combine, so each is tested with a mask and not by equality: a type of 0x0101 carries
// both SYSTEM_SHOW_TEXT and SYSTEM_CLOSE_ROOM.
inline constexpr WORD SYSTEM_CLOSE_ROOM = 0x0100;
inline constexpr WORD SYSTEM_CLOSE_GAME = 0x0200;
inline constexpr WORD SYSTEM_CLOSE_LINK = 0x0400;

#pragma pack(push, 1)

struct CMD_GR_RoomLogon {
    DWORD dwPlazaVersion;
    DWORD dwReserved;
    DWORD dwGameVersion;
    DWORD dwUserID;
    char szPassword[33];
    BYTE cbReserved[33];
    WORD wKindID;
};
// Pins the wire layout at build time: four DWORDs make 16, and two 33-byte fields bring wKindID to
// 82. Adding or resizing a field stops the build instead of shifting what the other side reads.
static_assert(sizeof(CMD_GR_RoomLogon) == 84 && offsetof(CMD_GR_RoomLogon, dwGameVersion) == 8 &&
              offsetof(CMD_GR_RoomLogon, szPassword) == 16 && offsetof(CMD_GR_RoomLogon, wKindID) == 82);

struct CMD_GR_LogonSuccess {
    DWORD dwUserRight;
    DWORD dwMasterRight;
};
static_assert(sizeof(CMD_GR_LogonSuccess) == 8);

/// A text follows.
struct CMD_GR_LogonFailure {
    // Has to stay even if its value is ignored, because it places the text at offset 4.
    DWORD dwReserved;
};
static_assert(sizeof(CMD_GR_LogonFailure) == 4);

/// The address of the update follows.
struct CMD_GR_UpdateNotify {
    BYTE cbReserved[15];
};
static_assert(sizeof(CMD_GR_UpdateNotify) == 15);

struct CMD_GR_ConfigServer {
    WORD wTableCount;
    WORD wChairCount;
    BYTE cbReserved[6];
};
static_assert(sizeof(CMD_GR_ConfigServer) == 10);

struct tagUserScore {
    SCORE lScore;
    SCORE lSecondScore;
    SCORE lInsure;
    DWORD dwWinCount;
    DWORD dwLostCount;
    DWORD dwDrawCount;
    DWORD dwFleeCount;
    DWORD dwReserved;
    DWORD dwExperience;
    DWORD dwLoveLiness;
};
// Three 8-byte SCOREs put dwWinCount at 24, and five DWORDs more put dwExperience at 44. The size
// of 52 needs the packing: with SCORE aligned to 8, the compiler would pad the record to 56.
static_assert(sizeof(tagUserScore) == 52 && offsetof(tagUserScore, dwWinCount) == 24 &&
              offsetof(tagUserScore, dwExperience) == 44);

// Shared by the announcement of a user and by later status changes, so a change of its size moves
// kScore in tagUserInfoHead and resizes CMD_GR_UserStatus as well.
struct tagUserStatus {
    WORD wTableID;
    WORD wChairID;
    BYTE cbUserStatus;
};
static_assert(sizeof(tagUserStatus) == 5);

/// Announces a user; described fields follow. The first user announced on a link is the one who logged on.
struct tagUserInfoHead {
    DWORD dwGameID;
    DWORD dwUserID;
    DWORD dwGroupID;
    WORD wFaceID;
    // Lies at offset 14, which is no multiple of four. Without the packing it would move to 16 and
    // push everything behind it out of place.
    DWORD dwCustomID;
    BYTE cbGender;
    BYTE cbMemberOrder;
    BYTE cbMasterOrder;
    tagUserStatus kStatus;
    tagUserScore kScore;
};
static_assert(sizeof(tagUserInfoHead) == 78 && offsetof(tagUserInfoHead, cbGender) == 18 &&
              offsetof(tagUserInfoHead, kStatus) == 21 && offsetof(tagUserInfoHead, kScore) == 26);

struct CMD_GR_UserScore {
    DWORD dwUserID;
    tagUserScore kScore;
};
static_assert(sizeof(CMD_GR_UserScore) == 56);

struct CMD_GR_UserStatus {
    DWORD dwUserID;
    tagUserStatus kStatus;
};
static_assert(sizeof(CMD_GR_UserStatus) == 9);

/// A text of at least one byte follows.
struct CMD_GR_RequestFailure {
    // With its text of at least one byte, a complete payload has five bytes or more.
    DWORD dwReserved;
};
static_assert(sizeof(CMD_GR_RequestFailure) == 4);

struct CMD_GR_SitDown {
    WORD wTableID;
    WORD wChairID;
    char szPassword[33];
};
static_assert(sizeof(CMD_GR_SitDown) == 37);

struct CMD_GR_StandUp {
    WORD wTableID;
    WORD wChairID;
    BYTE cbOption;
};
static_assert(sizeof(CMD_GR_StandUp) == 5);

struct CMD_GR_MatchScore {
    SCORE lScore;
    BYTE cbReserved[12];
};
static_assert(sizeof(CMD_GR_MatchScore) == 20);

/// A text of `wLength` bytes follows.
struct CMD_GR_SystemMessage {
    WORD wType;
    // Counts the text alone, without this head: a value of 10 goes with a payload of 14 bytes. The
    // sender supplies it, so a reader must hold it against the size received.
    WORD wLength;
};
static_assert(sizeof(CMD_GR_SystemMessage) == 4);

#pragma pack(pop)
