/*
 * Keeps the connection to one game server and passes what happens on it to the sinks.
 * ConnectServer copies the server's record and opens the socket; once the link is up the logon
 * packet goes out, and each message is then routed by its main command to a handler. However the
 * link ends, restSeverState() brings the object back to where ConnectServer can start again.
 */
#include "GameLib/Kernel/kernel/server/CServerItem.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CParameterGlobal.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"
#include "GameLib/Kernel/kernel/server/IServerItemSink.h"
#include "GameLib/Kernel/kernel/server/IServerPrivateSink.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

namespace {
/// A status that no game has a scene record for.
constexpr BYTE kGameStatusUnknown = 4;
} // namespace

CServerItem::CServerItem() {
    m_users.SetUserManagerSink(this);
    m_socket->setSocketEngineSink(this);
}

CServerItem::~CServerItem() {
    // Closes the link while the sinks are still in place; only then is the socket's sink removed,
    // so that no event reaches a destroyed object.
    IntermitConnect(true);
    m_socket->setSocketEngineSink(nullptr);
}

bool CServerItem::SetServerItemSink(IServerItemSink* sink) {
    // Null detaches the sink: the socket events here test m_itemSink before each call.
    m_itemSink = sink;
    return true;
}

bool CServerItem::SetStringMessageSink(IStringMessageSink* sink) {
    m_textSink = sink;
    return true;
}

bool CServerItem::SetServerMatchSink(IServerMatchSink* sink) {
    m_matchSink = sink;
    return true;
}

bool CServerItem::SetServerPrivateSink(IServerPrivateSink* sink) {
    m_privateSink = sink;
    return true;
}

bool CServerItem::SetClientKernelSink(IClientKernelSink* sink) {
    engine::logInfo("CServerItem::SetClientKernelSink");
    // The outgoing sink is told to clear its information before it is replaced, even if the same
    // one is set again.
    if (m_kernelSink) m_kernelSink->clearInfo();
    m_kernelSink = sink;
    return true;
}

bool CServerItem::SetServerAttribute(CGameServerItem* server, WORD option, DWORD wideOption) {
    // A copy, so the connection does not depend on the plaza's list keeping its entry.
    m_gameServer = server->m_server;
    // Of a kind that the plaza has not listed, only the id is known.
    m_gameKind = server->m_kindItem ? server->m_kindItem->m_kind : tagGameKind{};
    // Has to be set before the options are fetched below, since GetParameterGame looks them up by
    // this id.
    m_gameKind.wKindID = m_gameServer.wKindID;

    m_serverAttribute.wKindID = m_gameServer.wKindID;
    m_serverAttribute.wServerID = m_gameServer.wServerID;
    m_serverAttribute.wServerType = m_gameServer.wServerType;
    setFieldText(m_serverAttribute.szServerName, fieldText(m_gameServer.szServerName));
    m_serverAttribute.wOption = option;
    m_serverAttribute.dwOption = wideOption;

    // Both records belong to CParameterGlobal; only pointers to them are held here.
    m_gameOptions = CParameterGlobal::shared()->GetParameterGame(&m_gameKind);
    m_serverOptions = CParameterGlobal::shared()->GetParameterServer(&m_gameServer);
    return true;
}

bool CServerItem::ConnectServer(CGameServerItem* server, WORD option, DWORD wideOption) {
    // A link that is open or being opened has to be ended first, as the attributes below would
    // otherwise change under it.
    if (!isLinkDown()) {
        engine::logInfo("CServerItem::System_Tips_1");
        return false;
    }
    if (!VERIFY(server)) return false;

    SetServerAttribute(server, option, wideOption);
    if (m_gameServer.wServerID == 0) {
        m_status = enServiceStatus::Idle;
        showPrompt("System_Tips_2");
        return false;
    }

    const std::string address = fieldText(m_gameServer.szServerAddr);
    engine::logInfo("Connect %s", address.c_str());
    // A refused connect returns before the status becomes Connecting.
    if (!m_socket->connect(address.c_str(), m_gameServer.wServerPort)) return false;
    m_status = enServiceStatus::Connecting;
    return true;
}

bool CServerItem::IntermitConnect(bool /*force*/) {
    engine::logInfo("CServerItem::IntermitConnect1");
    if (isLinkDown()) return false;

    engine::logInfo("CServerItem::IntermitConnect2");
    // Set before OnGFGameClose, so that code called from there already finds the link down.
    m_status = enServiceStatus::LinkDown;
    OnGFGameClose(0);
    restSeverState();
    return true;
}

// Shared by all the ways in which a link ends. It leaves the sinks and the server's attributes
// alone, and clears only what belonged to the session: the users, the own user, the seat and the
// table search.
void CServerItem::restSeverState() {
    // Comes before the disconnect, so that messages still delivered are swallowed. Only the next
    // link event lets them through again.
    m_dropsMessages = true;
    m_socket->disconnect();
    m_users.ResetUserItem();
    m_me = nullptr;
    m_pendingSeat = {};
    m_searchStart = INVALID_TABLE;
    m_userAttribute.wTableID = INVALID_TABLE;
    m_userAttribute.wChairID = INVALID_CHAIR;
    m_status = enServiceStatus::LinkDown;
}

bool CServerItem::SendSocketData(WORD main, WORD sub, const void* data, WORD size) {
    return m_socket->send(main, sub, data, size);
}

void CServerItem::GFSendData(int main, int sub, const void* data, int size) {
    m_socket->send(main, sub, data, size);
}

void CServerItem::onEventTCPSocketLink() {
    engine::logInfo("CServerItem::onEventTCPSocketLink\n");
    m_dropsMessages = false;
    // The last session's status no longer counts; this value holds until another is set.
    m_gameStatus = kGameStatusUnknown;
    SendLogonPacket();
}

void CServerItem::onEventTCPSocketShut() {
    engine::logInfo("CServerItem::onEventTCPSocketShut\n");
    // The sink hears of it before the reset, while the users and the own user can still be read.
    if (m_itemSink) m_itemSink->OnGFServerClose("CServerItem::onEventTCPSocketShut()");
    restSeverState();
}

void CServerItem::onEventTCPSocketError(int code) {
    engine::logInfo("CServerItem::onEventTCPSocketError err:%d\n", code);
    if (m_itemSink) m_itemSink->onEventTCPSocketError(code);
    // The private sink is told of errors only, not of an ordinary shutdown.
    if (m_privateSink) m_privateSink->OnPrivateLinkFailure();
    restSeverState();
}

bool CServerItem::onEventTCPSocketRead(int main, int sub, const void* data, int size) {
    // Dropped messages count as handled, as do those with an unknown main command below.
    if (m_dropsMessages) return true;

    switch (main) {
    case MDM_GR_LOGON: return OnSocketMainLogon(sub, data, size);
    case MDM_GR_CONFIG: return OnSocketMainConfig(sub, data, size);
    case MDM_GR_USER: return OnSocketMainUser(sub, data, size);
    case MDM_GR_STATUS: return OnSocketMainStatus(sub);
    case MDM_GR_MATCH: return OnSocketMainMatch(sub, data, size);
    case MDM_GR_PRIVATE: return OnSocketMainPrivate(sub, data, size);
    case MDM_GF_FRAME: return OnSocketMainGameFrame(sub, data, size);
    case MDM_GF_GAME: return OnSocketMainGame(sub, data, size);
    // The handler runs only for SUB_GR_SYSTEM_MESSAGE; any other sub command short-circuits to
    // true and is ignored.
    case MDM_GR_SYSTEM: return sub != SUB_GR_SYSTEM_MESSAGE || OnSocketSubSystemMessage(data, size);
    default:
        // A newer server may send what this client does not know.
        engine::logWarning("CServerItem::onEventTCPSocketRead: dropped a message of unknown main command %d, sub %d",
                           main, sub);
        return true;
    }
}

bool CServerItem::onEventTCPHeartTick() {
    if (m_itemSink) m_itemSink->HeartTick();
    return true;
}

void CServerItem::showSystemText(const std::string& text) {
    // Without a text sink the message is dropped, so callers need not check for one.
    if (m_textSink) m_textSink->InsertSystemString(text.c_str());
}

void CServerItem::showPrompt(const char* text) {
    if (m_textSink) m_textSink->InsertPromptString(text, 1);
}
