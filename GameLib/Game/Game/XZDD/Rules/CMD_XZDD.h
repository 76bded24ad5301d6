// The messages of the XZDD game. Spans that the client does not read are named `reserved`; a chair of 0xFFFF is none.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/ReplayRecord.h"
#include "GameLib/Game/Game/XZDD/Rules/XZDDCards.h"

#include <optional>

// From the server
inline constexpr WORD XZDD_SUB_S_GAME_START = 100;
inline constexpr WORD XZDD_SUB_S_OUT_CARD = 101;
inline constexpr WORD XZDD_SUB_S_SEND_CARD = 102;
inline constexpr WORD XZDD_SUB_S_OPERATE_NOTIFY = 104;
inline constexpr WORD XZDD_SUB_S_OPERATE_RESULT = 105;
inline constexpr WORD XZDD_SUB_S_GAME_END = 106;
inline constexpr WORD XZDD_SUB_S_TRUSTEE = 107;
inline constexpr WORD XZDD_SUB_S_CHI_HU = 108;
inline constexpr WORD XZDD_SUB_S_GANG_SCORE = 110;
inline constexpr WORD XZDD_SUB_S_HUAN_PAI = 120;
inline constexpr WORD XZDD_SUB_S_XUAN_QUE = 121;
inline constexpr WORD XZDD_SUB_S_XUAN_QUE_NOTICE = 122;
inline constexpr WORD XZDD_SUB_S_HUAN_PAI_CHENG_DU = 123;
inline constexpr WORD XZDD_SUB_S_HUAN_PAI_NOTICE = 125;
inline constexpr WORD XZDD_SUB_S_MASTER_HANDCARD = 220;
inline constexpr WORD XZDD_SUB_S_MASTER_LEFTCARD = 221;

// From the client
inline constexpr WORD XZDD_SUB_C_OUT_CARD = 1;
inline constexpr WORD XZDD_SUB_C_OPERATE_CARD = 3;
inline constexpr WORD XZDD_SUB_C_MASTER_OPEN = 6;
inline constexpr WORD XZDD_SUB_C_MASTER_CHEAK_CARD = 7;
inline constexpr WORD XZDD_SUB_C_MASTER_ZHA_NIAO = 8;
inline constexpr WORD XZDD_SUB_C_HUAN_PAI = 11;
inline constexpr WORD XZDD_SUB_C_XUAN_QUE = 12;

// The game status that comes before a scene record
inline constexpr BYTE XZDD_GS_FREE = 0;
inline constexpr BYTE XZDD_GS_PLAY = 101;
inline constexpr BYTE XZDD_GS_HUAN_PAI = 102;
inline constexpr BYTE XZDD_GS_XUAN_QUE = 103;

/// The kind of kong payment that passes a kong's takings on to a winner.
inline constexpr BYTE XZDD_GANG_KIND_TRANSFER = 10;
inline constexpr BYTE XZDD_NO_NIAO = 255;
inline constexpr int XZDD_MAX_CHI_HU = 60; ///< Wins of one seat in one hand.

using XZDD_HuanCards = std::array<BYTE, HUAN_CARD_NUM>;

#pragma pack(push, 1)

struct XZDD_CMD_S_GameStart {
    BYTE reserved0[4];
    WORD wBankerUser;
    WORD wCurrentUser;
    BYTE cbUserAction;
    BYTE cbCardData[DEAL_COUNT];
    BYTE reserved1[55];
    BYTE cbLeftCardCount;
    BYTE cbXuanQueTime;
};
static_assert(sizeof(XZDD_CMD_S_GameStart) == 79 && offsetof(XZDD_CMD_S_GameStart, cbCardData) == 9 &&
              offsetof(XZDD_CMD_S_GameStart, cbLeftCardCount) == 77);

struct XZDD_CMD_S_OutCard {
    WORD wOutCardUser;
    BYTE cbOutCardData;
};
static_assert(sizeof(XZDD_CMD_S_OutCard) == 3);

struct XZDD_CMD_S_SendCard {
    BYTE cbCardData; ///< 0 when only the turn passes.
    BYTE cbActionMask;
    WORD wCurrentUser;
    BYTE reserved0[2];
    BYTE bHasHu; ///< The receiver has won already, so the table answers for them.
};
static_assert(sizeof(XZDD_CMD_S_SendCard) == 7 && offsetof(XZDD_CMD_S_SendCard, bHasHu) == 6);

struct XZDD_CMD_S_OperateNotify {
    WORD wResumeUser; ///< Who plays on when the offer is passed.
    BYTE cbActionMask;
    BYTE cbActionCard;
    BYTE bHasHu;
};
static_assert(sizeof(XZDD_CMD_S_OperateNotify) == 5 && offsetof(XZDD_CMD_S_OperateNotify, cbActionCard) == 3);

struct XZDD_CMD_S_OperateResult {
    WORD wOperateUser;
    WORD wProvideUser;
    BYTE cbOperateCode;
    BYTE cbOperateCard;
};
static_assert(sizeof(XZDD_CMD_S_OperateResult) == 6 && offsetof(XZDD_CMD_S_OperateResult, cbOperateCode) == 4);

struct XZDD_CMD_S_Trustee {
    BYTE reserved0[3];
};

struct XZDD_CMD_S_HuanPai {
    WORD wChairID;
    XZDD_HuanCards cbHuanCard; ///< What the chair receives.
};
static_assert(sizeof(XZDD_CMD_S_HuanPai) == 5);

struct XZDD_CMD_S_XuanQue {
    BYTE cbQueColor[MAX_PLAYER];
    BYTE reserved0;
};
static_assert(sizeof(XZDD_CMD_S_XuanQue) == 5);

struct XZDD_CMD_S_XuanQueNotice {
    WORD wChairID;
    BYTE cbXuanQueTime;
    BYTE cbQueColor; ///< The server's suggestion.
};
static_assert(sizeof(XZDD_CMD_S_XuanQueNotice) == 4 && offsetof(XZDD_CMD_S_XuanQueNotice, cbQueColor) == 3);

struct XZDD_CMD_S_HuanPaiChengDu {
    WORD wChairID;
    XZDD_HuanCards cbRemoveCard;
    XZDD_HuanCards cbHuanCard;
    WORD wSiceCount; ///< The first die in the high byte.
};
static_assert(sizeof(XZDD_CMD_S_HuanPaiChengDu) == 10 && offsetof(XZDD_CMD_S_HuanPaiChengDu, wSiceCount) == 8);

struct XZDD_MasterLeftCard {
    BYTE cbLeftCardCount[MAX_INDEX];
    BYTE cbMasterCheakCard;
};
static_assert(sizeof(XZDD_MasterLeftCard) == 35);

struct XZDD_CMD_S_StatusFree {
    BYTE reserved0[14];
};

struct XZDD_CMD_S_StatusPlay {
    BYTE reserved0[8];
    WORD wBankerUser;
    WORD wCurrentUser;
    BYTE cbActionCard;
    BYTE cbActionMask; ///< What the receiver is offered.
    BYTE cbLeftCardCount;
    BYTE reserved1[13];
    WORD wOutCardUser;
    BYTE cbOutCardData;
    BYTE cbDiscardCount[MAX_PLAYER];
    BYTE cbDiscardCard[MAX_PLAYER][MAX_DISCARD];
    BYTE cbCardCount;
    BYTE cbCardData[MAX_COUNT];
    BYTE cbSendCardData; ///< The card that the receiver has just drawn, if any.
    BYTE cbWeaveCount[MAX_PLAYER];
    XZDD_CMD_WeaveItem WeaveItemArray[MAX_PLAYER][MAX_WEAVE];
    BYTE reserved2[12];
    BYTE cbQueColor[MAX_PLAYER];
    BYTE cbChiHuCardData[MAX_PLAYER][XZDD_MAX_CHI_HU];
    WORD wChiHuCardCount[MAX_PLAYER];
    BYTE bHasHu[MAX_PLAYER];
};
static_assert(sizeof(XZDD_CMD_S_StatusPlay) == 659 && offsetof(XZDD_CMD_S_StatusPlay, wOutCardUser) == 28 &&
              offsetof(XZDD_CMD_S_StatusPlay, cbCardCount) == 275 &&
              offsetof(XZDD_CMD_S_StatusPlay, WeaveItemArray) == 295 &&
              offsetof(XZDD_CMD_S_StatusPlay, cbQueColor) == 403 && offsetof(XZDD_CMD_S_StatusPlay, bHasHu) == 655);

struct XZDD_CMD_S_StateHuanPai {
    WORD wBankerUser;
    BYTE cbCardData[MAX_COUNT]; ///< Only the first 13 count.
    BYTE cbLeftCardCount;
    BYTE cbXuanQueTime;
    BYTE bHuanPaiDone; ///< 1 once the receiver has handed in three cards.
};
static_assert(sizeof(XZDD_CMD_S_StateHuanPai) == 19 && offsetof(XZDD_CMD_S_StateHuanPai, cbLeftCardCount) == 16);
using XZDD_CMD_S_StateXuanQue = XZDD_CMD_S_StateHuanPai;

struct XZDD_CMD_C_OutCard {
    BYTE cbCardData;
};

struct XZDD_CMD_C_OperateCard {
    BYTE cbOperateCode;
    BYTE cbOperateCard; ///< 0 for a pass and for a win.
};

struct XZDD_CMD_C_MasterCheakCard {
    BYTE cbCardData;
};

struct XZDD_CMD_C_MasterZhaNiao {
    BYTE cbNiaoCount;
};

struct XZDD_CMD_C_HuanPai {
    XZDD_HuanCards cbHuanCard;
    BYTE cbColor; ///< The suit of which the hand holds most.
};
static_assert(sizeof(XZDD_CMD_C_HuanPai) == 4);

struct XZDD_CMD_C_XuanQue {
    BYTE cbQueColor;
};

#pragma pack(pop)

// Records that travel as streams. isComplete() says whether every list by chair has an entry for each.

struct XZDD_CMD_S_ChiHu {
    WORD wChiHuUser = 0;
    WORD wProviderUser = 0; ///< The winner, for a win on one's own draw.
    BYTE cbChiHuCard = 0;
    std::vector<SCORE> lGameScore;
    DWORD dwChiHuRight = 0;
    BYTE cbGenCount = 0;

    bool isComplete() const { return lGameScore.size() >= MAX_PLAYER; }
    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, wChiHuUser, wProviderUser, cbChiHuCard, lGameScore, dwChiHuRight, cbGenCount);
    }
};

struct XZDD_CMD_S_GangScore {
    WORD wChairID = 0;
    WORD wOtherChairID = 0;
    BYTE cbGangKind = 0;
    std::vector<SCORE> lGameScore;

    bool isComplete() const { return lGameScore.size() >= MAX_PLAYER; }
    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, wChairID, wOtherChairID, cbGangKind, lGameScore);
    }
};

struct XZDD_CMD_CardInfoList {
    std::vector<BYTE> cbCardList;
    std::vector<XZDD_CMD_WeaveItem> kWeaveItemList;

    void StreamValue(datastream& stream, bool write) { stream.streamFields(write, cbCardList, kWeaveItemList); }
};

struct XZDD_AllEndInfo {
    std::vector<SCORE> lGameScore;
    std::vector<SCORE> lHuRight23Score; ///< The row titled by the script text "KeshHuRight23".
    std::vector<SCORE> lHuRight22Score; ///< The row titled by the script text "KeshHuRight22".
    std::vector<BYTE> cbByteList1;
    std::vector<BYTE> cbByteList2;
    std::vector<XZDD_CMD_S_ChiHu> kChiHuList;
    std::vector<XZDD_CMD_S_GangScore> kGangScoreList;
    std::vector<XZDD_CMD_CardInfoList> kHandCardList;

    bool isComplete() const;
    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, lGameScore, lHuRight23Score, lHuRight22Score, cbByteList1, cbByteList2, kChiHuList,
                            kGangScoreList, kHandCardList);
    }
};

struct XZDD_MasterHandCardInfo {
    int nChairID = 0;
    std::vector<BYTE> cbCardList;

    void StreamValue(datastream& stream, bool write) { stream.streamFields(write, nChairID, cbCardList); }
};

struct XZDD_MasterHandCard {
    std::vector<XZDD_MasterHandCardInfo> kMasterHandCardList;

    bool isComplete() const { return kMasterHandCardList.size() == MAX_PLAYER; }
    void StreamValue(datastream& stream, bool write) { stream.streamFields(write, kMasterHandCardList); }
};

/// The record in a payload; none when a count in it exceeds the payload or a chair lacks its entry.
template <StreamRecord T>
std::optional<T> readComplete(const void* data, std::size_t size) {
    datastream stream(data, size);
    T record;
    record.StreamValue(stream, false);
    if (stream.malformed() || !record.isComplete()) return std::nullopt;
    return record;
}

using XZDDGameRecordPlayer = mahjong::RecordedPlayer;
using XZDDGameRecordOperateResult = mahjong::RecordedAction<BYTE>;

/// One hand, for its replay. A player's index is their chair.
struct XZDDGameRecord {
    std::vector<XZDDGameRecordPlayer> kPlayers;
    std::vector<XZDDGameRecordOperateResult> kAction;

    void StreamValue(datastream& stream, bool write) { stream.streamFields(write, kPlayers, kAction); }
};
