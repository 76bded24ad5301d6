// The messages about users, and what the sinks hear of the user list.
#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CParameterGlobal.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"
#include "GameLib/Kernel/kernel/server/IServerItemSink.h"
#include "GameLib/Kernel/kernel/server/IServerPrivateSink.h"
#include "GameLib/Platform/PFDefine/PacketHelper.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

namespace {

/// The messages that no screen shows.
constexpr std::pair<WORD, const char*> kLoggedOnly[] = {
    {SUB_GR_USER_CHAT, "UserChat"},
    {SUB_GR_EXPRESSION, "Expression"},
    {SUB_GR_WHISPER_CHAT, "WhisperChat"},
    {SUB_GR_WHISPER_EXPRESSION, "WhisperExpression"},
    {SUB_GR_PROPERTY_SUCCESS, "PropertySuccess"},
    {SUB_GR_PROPERTY_FAILURE, "PropertyFailure"},
    {SUB_GR_PROPERTY_MESSAGE, "PropertyMessage"},
    {SUB_GR_PROPERTY_EFFECT, "PropertyEffect"},
    {SUB_GR_TRUMPET, "Trumpet"},
    {SUB_GR_GLAD_MESSAGE, "GladMessage"},
};

// Copies the fixed part of the message, taking the seat and status from kStatus and the scores and
// counts from kScore. Fields not named here, such as lGrade and the three texts, keep the record's
// defaults; readTexts() fills the texts afterwards.
tagUserInfo userInfoOf(const tagUserInfoHead& head) {
    return {
        .dwUserID = head.dwUserID,
        .dwGameID = head.dwGameID,
        .dwGroupID = head.dwGroupID,
        .wFaceID = head.wFaceID,
        .dwCustomID = head.dwCustomID,
        .cbGender = head.cbGender,
        .cbMemberOrder = head.cbMemberOrder,
        .cbMasterOrder = head.cbMasterOrder,
        .wTableID = head.kStatus.wTableID,
        .wChairID = head.kStatus.wChairID,
        .cbUserStatus = head.kStatus.cbUserStatus,
        .lScore = head.kScore.lScore,
        .lInsure = head.kScore.lInsure,
        .lSecondScore = head.kScore.lSecondScore,
        .dwWinCount = head.kScore.dwWinCount,
        .dwLostCount = head.kScore.dwLostCount,
        .dwDrawCount = head.kScore.dwDrawCount,
        .dwFleeCount = head.kScore.dwFleeCount,
        .dwExperience = head.kScore.dwExperience,
        .dwLoveLiness = head.kScore.dwLoveLiness,
    };
}

/// Empty for a type that the record has no field for.
std::span<char> textField(tagUserInfo& info, WORD type) {
    // Each array turns into a span over its whole length, so the caller learns the field's
    // capacity along with its place.
    switch (type) {
    case FIELD_GR_NICK_NAME: return info.szNickName;
    case FIELD_GR_GROUP_NAME: return info.szGroupName;
    case FIELD_GR_UNDER_WRITE: return info.szUnderWrite;
    default: return {};
    }
}

// Takes one described text after another until the helper has no more. The order of the texts does
// not matter, since each carries its type.
void readTexts(CRecvPacketHelper fields, tagUserInfo& info) {
    while (const auto described = fields.GetText()) {
        const std::span<char> field = textField(info, described->type);
        // One test drops both unknown types and oversized texts: an unknown type yields an empty
        // span, and no size is both above 0 and at most 0. A text that is too long is skipped
        // whole rather than cut, and the field keeps what it had.
        if (described->size > 0 && described->size <= field.size()) setFieldText(field, described->text);
    }
}

/// Wraps round, since all three come from a server.
SCORE addChange(SCORE total, SCORE before, SCORE after) {
    using Bits = std::uint64_t;
    // Unsigned arithmetic wraps by definition, whereas signed overflow would be undefined
    // behaviour. With total 500, before 100 and after 80 the result is 480.
    return static_cast<SCORE>(static_cast<Bits>(total) + static_cast<Bits>(after) - static_cast<Bits>(before));
}

// Carries a change in this room over to the account-wide totals by its difference, not by its
// value. `me` must already hold the new scores and `old` those before them: a total of 1000 with a
// room score going from 200 to 250 becomes 1050.
void bookScoreChange(const IClientUserItem& me, const tagUserScore& old) {
    CGlobalUserInfo* const user = CGlobalUserInfo::GetInstance();
    const tagUserInsureInfo totals = *user->GetUserInsureInfo();
    user->setScores(addChange(totals.lUserScore, old.lScore, me.GetUserScore()),
                    addChange(totals.lUserInsure, old.lInsure, me.GetUserInsure()));
}

} // namespace

// False comes only from one of the four handlers. A sub-command that nothing here knows is
// accepted without effect, so a server may send more kinds than the client handles.
bool CServerItem::OnSocketMainUser(int sub, const void* data, int size) {
    switch (sub) {
    case SUB_GR_USER_ENTER: return OnSocketSubUserEnter(data, size);
    case SUB_GR_USER_SCORE: return OnSocketSubUserScore(data, size);
    case SUB_GR_USER_STATUS: return OnSocketSubUserStatus(data, size);
    case SUB_GR_REQUEST_FAILURE: return OnSocketSubRequestFailure(data, size);
    default: break;
    }
    // Reached only for messages without a handler. Their data is not read, so no size is checked
    // for them.
    for (const auto& [logged, name] : kLoggedOnly) {
        if (logged == sub) engine::logInfo("CServerItem::OnSocketSub%s\n", name);
    }
    return true;
}

// The message is a fixed head followed by a variable run of texts. Without a complete head nothing
// is added to the list and the message is refused.
bool CServerItem::OnSocketSubUserEnter(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubUserEnter\n");
    const auto head = readPrefix<tagUserInfoHead>(data, size);
    if (!head) return false;

    tagUserInfo info = userInfoOf(*head);
    // The texts begin right behind the head, so the head's size is both the offset and what is
    // taken off the length. The subtraction relies on the check above; a message that is just a
    // head leaves 0 bytes of text.
    readTexts({static_cast<const BYTE*>(data) + sizeof *head, static_cast<WORD>(size - sizeof *head)}, info);
    m_users.ActiveUserItem(info, {});
    publishOnlineCount();
    return true;
}

// A score for a user who is not in the list is ignored and still counts as handled; only an
// incomplete message returns false.
bool CServerItem::OnSocketSubUserScore(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubUserScore\n");
    const auto message = readPrefix<CMD_GR_UserScore>(data, size);
    if (!message) return false;

    if (IClientUserItem* item = SearchUserByUserID(message->dwUserID)) {
        m_users.UpdateUserItemScore(item, &message->kScore);
    }
    return true;
}

// Leaving the room arrives as a status too: US_LEFT removes the user, while every other value
// updates the entry. The online count is published only on removal, because other changes of
// status leave the number of users as it is.
bool CServerItem::OnSocketSubUserStatus(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubUserStatus\n");
    const auto message = readPrefix<CMD_GR_UserStatus>(data, size);
    if (!message) return false;

    IClientUserItem* const item = SearchUserByUserID(message->dwUserID);
    if (!item) return true;
    if (message->kStatus.cbUserStatus == US_LEFT) {
        m_users.DeleteUserItem(item);
        publishOnlineCount();
    } else {
        m_users.UpdateUserItemStatus(item, &message->kStatus);
    }
    return true;
}

bool CServerItem::OnSocketSubRequestFailure(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubRequestFailure\n");
    constexpr int kHeadSize = sizeof(CMD_GR_RequestFailure);
    // At least one byte of text must follow the head, so a message of exactly kHeadSize bytes is
    // refused as well.
    if (size <= kHeadSize) return false;
    showSystemText(trailingText(data, size, kHeadSize));
    if (m_privateSink) m_privateSink->OnPrivateRequestRefused();
    return true;
}

// Records the user in the client's own state first, as m_me and on the table, and only then tells
// the sinks, so that a sink which asks back finds both in place. The game hears of every user who
// enters, not just of those at the local user's table.
void CServerItem::OnUserItemAcitve(IClientUserItem* item) {
    // A server may announce the others at the table before the local user.
    if (!m_me && item->GetUserID() == CGlobalUserInfo::GetInstance()->GetGlobalUserData()->dwUserID) m_me = item;
    // Relies on the numeric order of the status values, where US_SEATED and those above it have a
    // chair. Onlookers are left out because they would displace the player on the chair they
    // watch. A table or chair that does not exist is refused by the call, and that result is
    // dropped.
    if (item->GetUserStatus() >= US_SEATED && !item->isLookingOn()) {
        m_tables.SetClientUserItem(item->GetTableID(), item->GetChairID(), item);
    }
    if (notifiesUserInOut()) m_textSink->InsertUserEnter(item->GetNickName());
    if (m_itemSink) m_itemSink->OnGRUserEnter(item);
    if (m_kernelSink) m_kernelSink->OnEventUserEnter(item, item->isLookingOn());
}

// The sinks are told while the item can still be read and m_me still points to the local user.
// Clearing m_me must stay last, or a sink could no longer tell that it is the local user who
// leaves.
void CServerItem::OnUserItemDelete(IClientUserItem* item) {
    if (m_itemSink) m_itemSink->OnGRUserDelete(item);
    if (notifiesUserInOut()) m_textSink->InsertUserLeave(item->GetNickName());
    if (m_kernelSink) m_kernelSink->OnEventUserLeave(item, item->isLookingOn());
    if (item == m_me) m_me = nullptr;
}

void CServerItem::OnUserFaceUpdate(IClientUserItem* item) {
    if (m_itemSink) m_itemSink->OnGRUserUpdate(item);
    // The result is dropped, so a user without a table needs no test here.
    if (!item->isLookingOn()) m_tables.UpdateTableView(item->GetTableID());
}

// By now the item holds the new scores and `old` the previous ones. The totals are booked before
// the sinks are called, so a screen that redraws from them shows the new amounts. The game hears
// only about users at the local user's table.
void CServerItem::OnUserItemUpdate(IClientUserItem* item, const tagUserScore& old) {
    if (item == m_me) bookScoreChange(*item, old);
    if (m_itemSink) m_itemSink->OnGRUserUpdate(item);
    if (m_kernelSink && isAtMyTable(item)) m_kernelSink->OnEventUserScore(item, item->isLookingOn());
}

void CServerItem::OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib& /*old*/) {
    if (m_itemSink) m_itemSink->OnGRUserUpdate(item);
    if (m_kernelSink && isAtMyTable(item)) m_kernelSink->OnEventUserScore(item, item->isLookingOn());
}

// The sink is part of the condition, so callers may use m_textSink without a test of their own
// once this has returned true.
bool CServerItem::notifiesUserInOut() const {
    return CParameterGlobal::shared()->bNotifyUserInOut && IsService() && m_textSink;
}

// Must run after the user list has changed, since it reads the current count and files it under
// this server's ID.
void CServerItem::publishOnlineCount() const {
    CServerListData::shared()->SetServerOnLineCount(m_serverAttribute.wServerID, GetActiveUserCount());
}
