// What the plaza server and its clients say during a logon: the account, then the list of games and game servers.
#pragma once

#include "GameLib/Platform/PFDefine/Record.h"

inline constexpr WORD MDM_GP_LOGON = 1;
inline constexpr WORD SUB_GP_LOGON_ACCOUNTS = 2;
inline constexpr WORD SUB_GP_REGISTER_ACCOUNTS = 3;
inline constexpr WORD SUB_GP_LOGON_SUCCESS = 100;
inline constexpr WORD SUB_GP_LOGON_FAILURE = 101;
inline constexpr WORD SUB_GP_LOGON_FINISH = 102;
inline constexpr WORD SUB_GP_VALIDATE_CARD = 103;
inline constexpr WORD SUB_GP_MATCH_SIGNUP = 106;
inline constexpr WORD SUB_GP_LOGON_EXTRA = 107; ///< Of no use to this client.
inline constexpr WORD SUB_GP_UPDATE_NOTIFY = 200;

inline constexpr WORD MDM_GP_SERVER_LIST = 2;
inline constexpr WORD SUB_GP_LIST_TYPE = 100;
inline constexpr WORD SUB_GP_LIST_KIND = 101;
inline constexpr WORD SUB_GP_LIST_SERVER = 104;
inline constexpr WORD SUB_GP_LIST_MATCH = 105;
inline constexpr WORD SUB_GP_LIST_FINISH = 200;
inline constexpr WORD SUB_GP_KIND_ONLINE = 300;
inline constexpr WORD SUB_GP_SERVER_ONLINE = 301;
inline constexpr WORD SUB_GP_ONLINE_FINISH = 302;

inline constexpr DWORD PLAZA_LOGON_VERSION = 2000;

// The bits of a game server's type.
inline constexpr WORD SERVER_TYPE_MATCH = 0x0004;
inline constexpr WORD SERVER_TYPE_PRIVATE = 0x0008;
inline constexpr WORD SERVER_TYPE_ANY = 0xFFFF; ///< In a search.

#pragma pack(push, 1)

/// Starts out with the values that this client always sends.
struct CMD_GP_LogonAccounts {
    DWORD dwPlazaVersion = PLAZA_LOGON_VERSION;
    char szDeviceCode[33]{};
    char szPassword[33]{};
    char szAccounts[32]{};
    WORD wOption1 = 3;
    WORD wOption2 = 0;
};
static_assert(sizeof(CMD_GP_LogonAccounts) == 106 && offsetof(CMD_GP_LogonAccounts, szPassword) == 37 &&
              offsetof(CMD_GP_LogonAccounts, szAccounts) == 70 && offsetof(CMD_GP_LogonAccounts, wOption1) == 102);

/// Starts out with the values that this client always sends.
struct CMD_GP_RegisterAccounts {
    DWORD dwPlazaVersion = PLAZA_LOGON_VERSION;
    BYTE cbReserved1[33]{};
    char szPassword[33]{};
    BYTE cbReserved2[36]{};
    char szAccounts[32]{};
    char szNickName[32]{}; ///< UTF-8.
    BYTE cbReserved3[67]{};
    BYTE cbOption = 3;
};
static_assert(sizeof(CMD_GP_RegisterAccounts) == 238 && offsetof(CMD_GP_RegisterAccounts, szPassword) == 37 &&
              offsetof(CMD_GP_RegisterAccounts, szAccounts) == 106 &&
              offsetof(CMD_GP_RegisterAccounts, szNickName) == 138);

/// The nickname follows, in GBK.
struct CMD_GP_LogonSuccess {
    WORD wFaceID;
    DWORD dwUserID;
    DWORD dwGameID;
    BYTE cbReserved1[12];
    DWORD dwLogonValue;
    BYTE cbReserved2[4];
    DWORD dwSpreaderID;
    BYTE cbLogonFlag;
    SCORE lUserScore;
    SCORE lUserInsure;
    BYTE cbGender;
    BYTE cbReserved3;
    char szAccounts[32];
};
static_assert(sizeof(CMD_GP_LogonSuccess) == 85 && offsetof(CMD_GP_LogonSuccess, dwLogonValue) == 22 &&
              offsetof(CMD_GP_LogonSuccess, dwSpreaderID) == 30 && offsetof(CMD_GP_LogonSuccess, lUserScore) == 35 &&
              offsetof(CMD_GP_LogonSuccess, cbGender) == 51 && offsetof(CMD_GP_LogonSuccess, szAccounts) == 53);

/// The reason follows, in GBK.
struct CMD_GP_LogonFailure {
    DWORD dwResultCode;
};
static_assert(sizeof(CMD_GP_LogonFailure) == 4);

/// The address of the download page follows.
struct CMD_GP_UpdateNotify {
    BYTE cbReserved[6];
};
static_assert(sizeof(CMD_GP_UpdateNotify) == 6);

struct tagMatchSignup {
    WORD wServerID;
    DWORD dwMatchID;
    DWORD dwReserved;
};
static_assert(sizeof(tagMatchSignup) == 10);

/// Belongs to the list, though no server sends it to this client.
struct tagGameType {
    WORD wReserved;
    WORD wSortID;
    WORD wTypeID;
};
static_assert(offsetof(tagGameType, wSortID) == 2 && offsetof(tagGameType, wTypeID) == 4);

struct tagGameKind {
    BYTE cbReserved1[4];
    WORD wSortID;
    WORD wKindID;
    WORD wReserved;
    DWORD dwOnLineCount;
    BYTE cbReserved2[68];
};
static_assert(sizeof(tagGameKind) == 82 && offsetof(tagGameKind, wKindID) == 6 &&
              offsetof(tagGameKind, dwOnLineCount) == 10);

struct tagGameServer {
    WORD wKindID;
    WORD wReserved;
    WORD wSortID;
    WORD wServerID;
    WORD wServerType;
    WORD wServerPort;
    SCORE lBaseScore;
    BYTE cbReserved1[12];
    DWORD dwOnLineCount;
    BYTE cbReserved2[8];
    char szServerAddr[32];
    char szServerName[32];
};
static_assert(sizeof(tagGameServer) == 108 && offsetof(tagGameServer, wServerID) == 6 &&
              offsetof(tagGameServer, lBaseScore) == 12 && offsetof(tagGameServer, dwOnLineCount) == 32 &&
              offsetof(tagGameServer, szServerAddr) == 44 && offsetof(tagGameServer, szServerName) == 76);

struct tagGameMatch {
    WORD wServerID;
    DWORD dwMatchID;
    BYTE cbReserved[93];
};
static_assert(sizeof(tagGameMatch) == 99);

#pragma pack(pop)
