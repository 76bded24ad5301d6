// The plaza server's services for a user: account and profile, notices, battle records, room cards.
// Texts from the server are GBK.
#pragma once

#include "GameLib/Platform/PFDefine/Record.h"
#include "GameLib/Platform/PFDefine/datastream.h"
#include "GameLib/Platform/PFDefine/systemtime.h"

inline constexpr WORD MDM_GP_SERVICE = 3;

// Requests. Where no reply is named below, the reply has the request's number or is an operation result.
inline constexpr WORD SUB_GP_MODIFY_SPREADER = 105;
inline constexpr WORD SUB_GP_QUERY_INDIVIDUAL = 302;
inline constexpr WORD SUB_GP_MODIFY_INDIVIDUAL = 303;
inline constexpr WORD SUB_GP_ACCOUNT_INFO = 304;
inline constexpr WORD SUB_GP_IN_GAME_SERVER = 305;
inline constexpr WORD SUB_GP_QUERY_NOTICE = 500;
inline constexpr WORD SUB_GP_RECORD_LIST = 550;
inline constexpr WORD SUB_GP_RECORD_TOTAL = 551;
inline constexpr WORD SUB_GP_RECORD_CHILD = 552;
inline constexpr WORD SUB_GP_QUERY_SHOP = 1100;
inline constexpr WORD SUB_GP_SHOP_ORDER = 1102;
inline constexpr WORD SUB_GP_SELL_ITEM = 1103;
inline constexpr WORD SUB_GP_SELL_LIST = 1104;

// Replies.
inline constexpr WORD SUB_GP_USER_INDIVIDUAL = 301;
inline constexpr WORD SUB_GP_PUBLIC_NOTICE = 501;
inline constexpr WORD SUB_GP_SPREADER_RESULT = 520;
inline constexpr WORD SUB_GP_OPERATE_SUCCESS = 900;
inline constexpr WORD SUB_GP_OPERATE_FAILURE = 901;
inline constexpr WORD SUB_GP_SHOP_INFO = 1101;

// The described fields of a profile. No screen fills those that are known by their number only.
inline constexpr WORD FIELD_GP_NICK_NAME = 1;
inline constexpr WORD FIELD_GP_TEXT2 = 2;
inline constexpr WORD FIELD_GP_UNDER_WRITE = 3;
inline constexpr WORD FIELD_GP_TEXT4 = 4;
inline constexpr WORD FIELD_GP_TEXT5 = 5;
inline constexpr WORD FIELD_GP_TEXT6 = 6;
inline constexpr WORD FIELD_GP_PHONE_NUMBER = 7;
inline constexpr WORD FIELD_GP_TEXT8 = 8;
inline constexpr WORD FIELD_GP_TEXT9 = 9;
inline constexpr WORD FIELD_GP_HEAD_HTTP = 10;
inline constexpr WORD FIELD_GP_USER_IP = 11;
inline constexpr WORD FIELD_GP_CHANNEL = 12;
inline constexpr WORD FIELD_GP_GPS = 13;

/// The one item that agents sell.
inline constexpr DWORD ITEM_ROOM_CARD = 1;

#pragma pack(push, 1)

/// Every request that names nothing but a user.
struct CMD_GP_QueryUser {
    DWORD dwUserID;
};
static_assert(sizeof(CMD_GP_QueryUser) == 4);

/// Described fields follow.
struct CMD_GP_ModifyIndividual {
    BYTE cbGender;
    DWORD dwUserID;
    char szPassword[33];
};
static_assert(sizeof(CMD_GP_ModifyIndividual) == 38 && offsetof(CMD_GP_ModifyIndividual, szPassword) == 5);

struct CMD_GP_ModifySpreader {
    DWORD dwUserID;
    char szPassword[33];
    char szSpreader[32];
};
static_assert(sizeof(CMD_GP_ModifySpreader) == 69 && offsetof(CMD_GP_ModifySpreader, szSpreader) == 37);

struct CMD_GP_QueryNotice {
    char szKey[32];
};
static_assert(sizeof(CMD_GP_QueryNotice) == 32);

/// Asks for one room or for one hand.
struct CMD_GP_QueryRecord {
    DWORD dwReserved;
    std::int32_t iRecordID;
};
static_assert(sizeof(CMD_GP_QueryRecord) == 8);

struct CMD_GP_QueryShop {
    DWORD dwUserID;
    char szPassword[33];
};
static_assert(sizeof(CMD_GP_QueryShop) == 37);

struct CMD_GP_UserAccountInfo {
    WORD wFaceID;
    DWORD dwUserID;
    DWORD dwGameID;
    BYTE cbReserved1[12];
    DWORD dwLogonValue;
    BYTE cbReserved2[4];
    DWORD dwSpreaderID;
    BYTE cbReserved3[33];
    char szAccounts[32];
    char szNickName[64];
    char szUserIP[32];
    SCORE lUserScore;
    SCORE lUserInsure;
    BYTE cbGender;
};
static_assert(sizeof(CMD_GP_UserAccountInfo) == 212 && offsetof(CMD_GP_UserAccountInfo, dwLogonValue) == 22 &&
              offsetof(CMD_GP_UserAccountInfo, dwSpreaderID) == 30 &&
              offsetof(CMD_GP_UserAccountInfo, szAccounts) == 67 &&
              offsetof(CMD_GP_UserAccountInfo, szNickName) == 99 && offsetof(CMD_GP_UserAccountInfo, szUserIP) == 163 &&
              offsetof(CMD_GP_UserAccountInfo, lUserScore) == 195);

/// Described fields follow.
struct CMD_GP_UserIndividual {
    DWORD dwUserID;
    DWORD dwInfoValue1;
    DWORD dwInfoValue2;
};
static_assert(sizeof(CMD_GP_UserIndividual) == 12);

/// A text for the user follows.
struct CMD_GP_SpreaderResoult {
    BYTE cbReserved[12];
};
static_assert(sizeof(CMD_GP_SpreaderResoult) == 12);

/// A text for the user follows. A notice has the same form, with its content for the text.
struct CMD_GP_OperateResult {
    std::int32_t iResultCode;
};
static_assert(sizeof(CMD_GP_OperateResult) == 4);
using CMD_GP_OperateSuccess = CMD_GP_OperateResult;
using CMD_GP_OperateFailure = CMD_GP_OperateResult;

struct CMD_GP_InGameSeverID {
    DWORD dwUserID;
    DWORD dwServerID; ///< 0 when the user is in no game.
};
static_assert(sizeof(CMD_GP_InGameSeverID) == 8);

#pragma pack(pop)

struct OperateResult {
    int code = 0;
    std::string szDescribeString;
};

/// None when the payload is too short to hold the code.
inline std::optional<OperateResult> readOperateResult(const void* data, std::size_t size) {
    const auto head = readPrefix<CMD_GP_OperateResult>(data, size);
    if (!head) return std::nullopt;
    return OperateResult{head->iResultCode, trailingText(data, size, sizeof *head)};
}

/// One hand of a battle record.
struct tagPrivateRandRecordChild {
    DWORD dwExtra1 = 0;
    DWORD dwExtra2 = 0;
    int iExtra = 0;
    int iChildID = 0;
    std::vector<int> kScore; ///< In seat order.
    systemtime kPlayTime;
    datastream kRecordData; ///< The replay.
    std::string strExtra;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, iExtra, iChildID, kScore, kRecordData, kPlayTime, strExtra, dwExtra1, dwExtra2);
    }
};

/// The battle record of one room.
struct tagPrivateRandTotalRecord {
    DWORD dwExtra1 = 0;
    DWORD dwExtra2 = 0;
    int iRoomNum = 0;
    int iRecordID = 0;
    std::vector<int> kScore;
    std::vector<int> kUserID;
    std::vector<std::string> kNickName;
    systemtime kPlayTime;
    std::string strExtra;
    std::vector<tagPrivateRandRecordChild> kRecordChild;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, iRoomNum, kUserID, kNickName, kScore, kPlayTime, kRecordChild, iRecordID, strExtra,
                            dwExtra1, dwExtra2);
    }
};

struct tagPrivateRandTotalRecordList {
    DWORD dwExtra1 = 0;
    std::vector<tagPrivateRandTotalRecord> kRecord;

    void StreamValue(datastream& stream, bool write) { stream.streamFields(write, dwExtra1, kRecord); }
};

struct CMD_GP_SellItem {
    DWORD dwUserID = 0; ///< The seller.
    std::string strPassword;
    DWORD dwTargetID = 0;
    DWORD dwItemType = ITEM_ROOM_CARD;
    DWORD dwItemCount = 0;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, dwUserID, strPassword, dwTargetID, dwItemType, dwItemCount);
    }
};

/// One past sale.
struct CMD_GP_BackSellOderItem {
    int iDestID = 0;
    int iExtra = 0;
    int iNum = 0;
    std::string strDestName;
    systemtime kTime;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, iDestID, iExtra, iNum, strDestName, kTime);
    }
};

struct CMD_GP_BackSellOderList {
    std::vector<CMD_GP_BackSellOderItem> kItems;

    void StreamValue(datastream& stream, bool write) { stream.streamFields(write, kItems); }
};

/// A paid order. The four texts identify the payment.
struct CMD_GP_UpShopOder {
    DWORD dwUserID = 0;
    DWORD dwItemID = 0;
    DWORD dwAmount = 0;
    std::string strPayInfo1;
    std::string strPayInfo2;
    std::string strPayInfo3;
    std::string strPayInfo4;

    void StreamValue(datastream& stream, bool write) {
        stream.streamFields(write, dwUserID, dwItemID, dwAmount, strPayInfo1, strPayInfo2, strPayInfo3, strPayInfo4);
    }
};

/// The shop's goods, by column. No screen reads them.
struct CMD_GP_BackShopInfo {
    std::vector<int> kNumbers[6];
    std::vector<std::string> kTexts[4];

    void StreamValue(datastream& stream, bool write) {
        for (auto& column : kNumbers)
            stream.streamFields(write, column);
        for (auto& column : kTexts)
            stream.streamFields(write, column);
    }
};
