// The logon, the room's configuration and the server's own messages.
#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Kernel/kernel/server/IServerItemSink.h"
#include "GameLib/Platform/PFDefine/DF.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"

namespace {

/// A configuration message whose content the client does not need.
struct ConfigNotice {
    WORD sub;
    const char* name;
    // A pointer to a sink method without arguments, so a row can report that its message came but
    // not what was in it.
    void (IServerItemSink::*report)();
};

// SUB_GR_CONFIG_SERVER has no row because its body is needed; OnSocketMainConfig handles it before
// it looks here.
constexpr ConfigNotice kConfigNotices[] = {
    {SUB_GR_CONFIG_COLUMN, "Column", &IServerItemSink::OnGRConfigColumn},
    {SUB_GR_CONFIG_PROPERTY, "Property", &IServerItemSink::OnGRConfigProperty},
    {SUB_GR_CONFIG_FINISH, "Finish", &IServerItemSink::OnGRConfigFinish},
    {SUB_GR_CONFIG_USER_RIGHT, "UserRight", &IServerItemSink::OnGRConfigUserRight},
};

} // namespace

// User and password come from the global user data, the kind from m_gameKind, which therefore has
// to be filled before the logon is sent.
bool CServerItem::SendLogonPacket() {
    const tagGlobalUserData* user = CGlobalUserInfo::GetInstance()->GetGlobalUserData();
    CMD_GR_RoomLogon logon{};
    logon.dwPlazaVersion = DF::GetPlazaVersion();
    logon.dwGameVersion = DF::shared()->GetGameVersion();
    logon.dwUserID = user->dwUserID;
    setFieldText(logon.szPassword, fieldText(user->szPassword));
    logon.wKindID = m_gameKind.wKindID;
    return sendRecord(MDM_GR_LOGON, SUB_GR_ROOM_LOGON, logon);
}

// A logon moves the status in two steps: success sets LoggedOn, finish sets InService. Requests
// that test IsService, such as those for a seat, are refused until the second step. Unknown subs
// are accepted and ignored.
bool CServerItem::OnSocketMainLogon(int sub, const void* data, int size) {
    switch (sub) {
    case SUB_GR_LOGON_SUCCESS: return OnSocketSubLogonSuccess(data, size);
    case SUB_GR_LOGON_FAILURE: return OnSocketSubLogonFailure(data, size);
    case SUB_GR_LOGON_FINISH: return OnSocketSubLogonFinish();
    case SUB_GR_UPDATE_NOTIFY: return OnSocketSubUpdateNotify(data, size);
    default: return true;
    }
}

bool CServerItem::OnSocketSubLogonSuccess(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubLogonSuccess\n");
    // Set before the sink is called, so that the sink already sees the new status. The body goes
    // to it unparsed.
    m_status = enServiceStatus::LoggedOn;
    if (m_itemSink) m_itemSink->OnGRLogonSuccess(data, size);
    return true;
}

bool CServerItem::OnSocketSubLogonFailure(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubLogonFailure\n");
    // The text follows the fixed head of the message. It is shown before the link is dropped,
    // while the message's data is still at hand.
    showSystemText(trailingText(data, size, sizeof(CMD_GR_LogonFailure)));
    IntermitConnect(true);
    return true;
}

bool CServerItem::OnSocketSubLogonFinish() {
    engine::logInfo("CServerItem::OnSocketSubLogonFinish\n");
    m_status = enServiceStatus::InService;
    // The user's entry may not have come yet, in which case the id is 0. The seat starts out as
    // none and is filled by OnGFGameReady.
    m_userAttribute.dwUserID = m_me ? m_me->GetUserID() : 0;
    m_userAttribute.wTableID = INVALID_TABLE;
    m_userAttribute.wChairID = INVALID_CHAIR;
    if (m_itemSink) m_itemSink->OnGRLogonFinish();
    return true;
}

bool CServerItem::OnSocketSubUpdateNotify(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubUpdateNotify\n");
    // Held in a string of its own, because the link is dropped before the sink gets the address.
    const std::string address = trailingText(data, size, sizeof(CMD_GR_UpdateNotify));
    IntermitConnect(true);
    if (m_itemSink) m_itemSink->OnGRUpdateNotify(0, address);
    return true;
}

bool CServerItem::OnSocketMainConfig(int sub, const void* data, int size) {
    if (sub == SUB_GR_CONFIG_SERVER) return OnSocketSubConfigServer(data, size);

    for (const ConfigNotice& notice : kConfigNotices) {
        if (notice.sub != sub) continue;
        engine::logInfo("CServerItem::OnSocketSubConfig%s\n", notice.name);
        // The sink is tested on each match because the loop runs on after the call.
        if (m_itemSink) (m_itemSink->*notice.report)();
    }
    return true;
}

// Reads the head of the message and refuses one too short to hold it. The table model is built
// before the sink is told, so the sink can already ask for tables and chairs.
bool CServerItem::OnSocketSubConfigServer(const void* data, int size) {
    engine::logInfo("CServerItem::OnSocketSubConfigServer\n");
    const auto config = readPrefix<CMD_GR_ConfigServer>(data, size);
    if (!config) return false;

    m_serverAttribute.wTableCount = config->wTableCount;
    m_serverAttribute.wChairCount = config->wChairCount;
    if (!m_tables.ConfigTableFrame(config->wTableCount, config->wChairCount, m_serverAttribute.wServerID)) {
        // Without a table model no seat can be tracked, so the link is cut and the message refused
        // as well.
        IntermitConnect(false);
        return false;
    }
    if (m_itemSink) m_itemSink->OnGRConfigServer();
    return true;
}

bool CServerItem::OnSocketMainStatus(int sub) {
    if (sub == SUB_GR_TABLE_INFO)
        engine::logInfo("CServerItem::OnSocketSubStatusTableInfo(void* data, int dataSize)\n");
    return true;
}

bool CServerItem::OnSocketSubSystemMessage(const void* data, int size) {
    constexpr int kHeadSize = sizeof(CMD_GR_SystemMessage);
    const auto message = readPrefix<CMD_GR_SystemMessage>(data, size);
    // The length must match to the byte: with wLength 20 the body has to be kHeadSize + 20 bytes.
    // An empty text is refused too.
    if (!message || message->wLength == 0 || size != kHeadSize + message->wLength) return false;

    // Copied out before the loop, since a closing bit resets the link while later bits still need
    // the text.
    const std::string text = trailingText(data, size, kHeadSize);
    for (const WORD bit :
         {SYSTEM_CLOSE_LINK, SYSTEM_SHOW_TEXT, SYSTEM_CLOSE_GAME, SYSTEM_SHOW_PROMPT, SYSTEM_CLOSE_ROOM}) {
        // The bits act one by one in the order listed. A type with SYSTEM_SHOW_TEXT and
        // SYSTEM_SHOW_PROMPT first shows the text and then inserts the prompt.
        if ((message->wType & bit) == 0) continue;
        if (bit == SYSTEM_SHOW_PROMPT) {
            if (m_textSink) m_textSink->InsertPromptString(text.c_str(), 0);
            continue;
        }
        showSystemText(text);
        // The three closing bits act alike. If a second one is set, the game sink is already gone
        // and the game is not closed again.
        if (bit != SYSTEM_SHOW_TEXT) OnGFGameClose(0);
    }
    return true;
}
