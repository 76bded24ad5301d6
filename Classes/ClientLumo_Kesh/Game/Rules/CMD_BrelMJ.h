// The messages of the Brel game. Spans that the client does not read are named `reserved`; a chair of 0xFFFF is none.
#pragma once

#include "Classes/ClientLumo_Kesh/Game/Rules/BrelMJCards.h"
#include "GameLib/Game/Game/Mahjong/Rules/ReplayRecord.h"

inline constexpr WORD BrelMJ_KIND_ID = 200;

// From the server
inline constexpr WORD SUB_S_GAME_START = 100;
// These numbers are part of the protocol: both ends must agree on them, so a value can't be
// changed on this side alone. 109 and 113 to 119 have no name here.
inline constexpr WORD SUB_S_OUT_CARD = 101;
inline constexpr WORD SUB_S_SEND_CARD = 102;
inline constexpr WORD SUB_S_SEND_CARD_CSGANG = 103;
inline constexpr WORD SUB_S_OPERATE_NOTIFY = 104;
inline constexpr WORD SUB_S_OPERATE_RESULT = 105;
inline constexpr WORD SUB_S_GAME_END = 106;
inline constexpr WORD SUB_S_TRUSTEE = 107;
inline constexpr WORD SUB_S_CHI_HU = 108;
inline constexpr WORD SUB_S_GANG_SCORE = 110;
inline constexpr WORD SUB_S_OUT_CARD_CSGANG = 111;
inline constexpr WORD SUB_S_XIAO_HU = 112;
inline constexpr WORD SUB_S_MASTER_HANDCARD = 120;
inline constexpr WORD SUB_S_MASTER_LEFTCARD = 121;

// From the client
inline constexpr WORD SUB_C_OUT_CARD = 1;
inline constexpr WORD SUB_C_OPERATE_CARD = 3;
inline constexpr WORD SUB_C_TRUSTEE = 4;
inline constexpr WORD SUB_C_XIAO_HU = 5;
inline constexpr WORD SUB_C_OUT_CARD_CSGANG = 9;

// The game status that comes before a scene record
inline constexpr BYTE GS_MJ_FREE = 0;
// The status values have a number space of their own. 101 is also SUB_S_OUT_CARD, so a value can
// only be read correctly by knowing whether it is a status or a message number.
inline constexpr BYTE GS_MJ_PLAY = 101;
inline constexpr BYTE GS_MJ_XIAO_HU = 102; ///< Restored like GS_MJ_PLAY.

/// The one right that does not by itself mark its holder as a winner.
inline constexpr DWORD BrelMJ_RIGHT_NO_WIN = 1U << 24;

#pragma pack(push, 1)

// The records up to the matching pop mirror the bytes on the wire, without padding. Order and
// width of the fields must stay as they are; to read something new, cut the field out of a
// reserved span so that the later offsets and the total size do not move.
struct CMD_S_GameStart {
    BYTE reserved0[4];
    WORD wBankerUser;
    WORD wCurrentUser;
    DWORD dwUserAction;
    BYTE cbCardData[MAX_PLAYER * MAX_COUNT]; ///< Only the first 13 count: the receiver's hand.
    BYTE cbLeftCardCount;
};
// 4 + 2 + 2 + 4 = 12 bytes come before the cards, 4 * 14 = 56 bytes of cards follow, and the count
// closes the record at 69.
static_assert(sizeof(CMD_S_GameStart) == 69 && offsetof(CMD_S_GameStart, cbCardData) == 12);

struct CMD_S_OutCard {
    WORD wOutCardUser;
    BYTE cbOutCardData;
};
static_assert(sizeof(CMD_S_OutCard) == 3);

// Has the same size, 8 bytes, as CMD_S_SendCard_CSGang but another layout. A size check can't tell
// the two apart; only the message number can.
struct CMD_S_SendCard {
    BYTE cbCardData; ///< 0 when only the turn passes.
    DWORD dwActionMask;
    WORD wCurrentUser;
    BYTE reserved0;
};
static_assert(sizeof(CMD_S_SendCard) == 8 && offsetof(CMD_S_SendCard, wCurrentUser) == 5);

struct CMD_S_SendCard_CSGang {
    BYTE cbCardData1;
    BYTE cbCardData2;
    DWORD dwActionMask;
    WORD wCurrentUser;
};
// With two card bytes in front, the mask starts at offset 2 and the chair at 6. Under natural
// alignment the mask would move to 4 and the record would grow to 12 bytes.
static_assert(sizeof(CMD_S_SendCard_CSGang) == 8 && offsetof(CMD_S_SendCard_CSGang, wCurrentUser) == 6);

struct CMD_S_OperateNotify {
    BYTE reserved0[2];
    DWORD dwActionMask;
    BYTE cbActionCard;
};
static_assert(sizeof(CMD_S_OperateNotify) == 7 && offsetof(CMD_S_OperateNotify, cbActionCard) == 6);

struct CMD_S_OperateResult {
    WORD wOperateUser;
    WORD wProvideUser;
    DWORD dwOperateCode;
    BYTE cbOperateCard;
};
static_assert(sizeof(CMD_S_OperateResult) == 9 && offsetof(CMD_S_OperateResult, cbOperateCard) == 8);

// The arrays are indexed by chair. Each row of cards takes the full MAX_COUNT bytes, however few
// cards the chair still holds, so the offsets behind it are fixed.
struct CMD_S_GameEnd {
    BYTE cbCardCount[MAX_PLAYER];
    BYTE cbCardData[MAX_PLAYER][MAX_COUNT];
    WORD wProvideUser[MAX_PLAYER];
    // Not 0 is not enough for a win: a chair with nothing but BrelMJ_RIGHT_NO_WIN set has the
    // value 1 << 24.
    DWORD dwChiHuRight[MAX_PLAYER];
    BYTE reserved0[48];
    SCORE lGameScore[MAX_PLAYER];
    BYTE reserved1[92];
    BYTE cbLiuJu; ///< Not 0 when nobody won.
    BYTE cbWeaveCount[MAX_PLAYER];
    CMD_WeaveItem WeaveItemArray[MAX_PLAYER][MAX_WEAVE];
    BYTE reserved2[4];
};
// The offsets follow from four chairs: 4 + 56 + 8 = 68 for the rights, 68 + 16 + 48 = 132 for the
// scores, 132 + 32 + 92 = 256 for cbLiuJu. The 16 melds of 8 bytes then run from 261 to 389, and 4
// reserved bytes end the record at 393.
static_assert(sizeof(CMD_S_GameEnd) == 393 && offsetof(CMD_S_GameEnd, dwChiHuRight) == 68 &&
              offsetof(CMD_S_GameEnd, lGameScore) == 132 && offsetof(CMD_S_GameEnd, cbLiuJu) == 256 &&
              offsetof(CMD_S_GameEnd, WeaveItemArray) == 261);

struct CMD_S_Trustee {
    BYTE bTrustee;
    WORD wChairID;
};
static_assert(sizeof(CMD_S_Trustee) == 3 && offsetof(CMD_S_Trustee, wChairID) == 1);

struct CMD_S_ChiHu {
    WORD wChiHuUser;
    WORD wProviderUser; ///< The winner, for a win on one's own draw.
    BYTE cbChiHuCard;
    BYTE reserved0[10];
};
static_assert(sizeof(CMD_S_ChiHu) == 15 && offsetof(CMD_S_ChiHu, cbChiHuCard) == 4);

// Wholly reserved: the type only fixes the length of the message, 35 bytes.
struct CMD_S_GangScore {
    BYTE reserved0[35];
};

struct CMD_S_OutCard_CSGang {
    BYTE reserved0[4];
};

struct CMD_S_XiaoHu {
    BYTE reserved0[21];
};

struct CMD_S_StatusFree {
    BYTE reserved0[14];
};

// Discards and melds come for every chair, concealed cards for one hand only.
struct CMD_S_StatusPlay {
    BYTE reserved0[8];
    WORD wBankerUser;
    WORD wCurrentUser;
    BYTE cbActionCard;
    DWORD dwActionMask; ///< What the receiver is offered.
    BYTE cbLeftCardCount;
    BYTE reserved1[12];
    WORD wOutCardUser;
    BYTE cbOutCardData;
    BYTE cbDiscardCount[MAX_PLAYER];
    BYTE cbDiscardCard[MAX_PLAYER][MAX_DISCARD];
    BYTE cbCardCount;
    BYTE cbCardData[MAX_COUNT];
    BYTE reserved2;
    BYTE cbWeaveCount[MAX_PLAYER];
    CMD_WeaveItem WeaveItemArray[MAX_PLAYER][MAX_WEAVE];
};
// The discards start at 37 and take 4 * 60 = 240 bytes, which puts cbCardCount at 277. From 297
// on, 16 melds of 8 bytes make up the total of 425.
static_assert(sizeof(CMD_S_StatusPlay) == 425 && offsetof(CMD_S_StatusPlay, wBankerUser) == 8 &&
              offsetof(CMD_S_StatusPlay, wOutCardUser) == 30 && offsetof(CMD_S_StatusPlay, cbCardCount) == 277 &&
              offsetof(CMD_S_StatusPlay, WeaveItemArray) == 297);

struct CMD_C_OutCard {
    BYTE cbCardData;
};

// Laid out like CMD_C_XiaoHu, a code and then a card, so the message number alone keeps them
// apart.
struct CMD_C_OperateCard {
    DWORD dwOperateCode;
    BYTE cbOperateCard; ///< 0 except for a kong.
};
static_assert(sizeof(CMD_C_OperateCard) == 5);

struct CMD_C_Trustee {
    BYTE bTrustee;
};

struct CMD_C_XiaoHu {
    DWORD dwOperateCode; ///< BrelMJ_ACTION_XIAO_HU to declare it, 0 to pass.
    BYTE cbOperateCard;
};
static_assert(sizeof(CMD_C_XiaoHu) == 5);

struct CMD_C_CSGangOutCard {
    BYTE cbCardData1;
    BYTE cbCardData2;
};

#pragma pack(pop)

using BrelMJGameRecordPlayer = mahjong::RecordedPlayer;
using BrelMJGameRecordOperateResult = mahjong::RecordedAction<DWORD>;

/// One hand, for its replay. A player's index is their chair.
struct BrelMJGameRecord {
    DWORD dwReserved0 = 0;
    DWORD dwReserved1 = 0;
    std::vector<BrelMJGameRecordPlayer> kPlayers;
    std::vector<BrelMJGameRecordOperateResult> kAction;

    // One function serves both directions, so reading and writing can't get out of step. The order
    // in the stream is that of the call, with the two reserved values last, not that of the
    // members; changing it would make recorded hands unreadable.
    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, kPlayers, kAction, dwReserved0, dwReserved1);
    }
};
