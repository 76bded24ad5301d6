#include "GameLib/Platform/PFKernel/CGPLoginMission.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Log.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

namespace {

void logStep(const char* name) {
    engine::logInfo("CGPLoginMission::%s\n", name);
}

/// For the messages that are accepted and have no effect.
bool logOnly(const char* handler) {
    logStep(handler);
    return true;
}

/// A message that the logon has no use for ends its link, as a broken answer would.
bool unexpected(int mainCmd, int subCmd) {
    engine::logWarning(
        "CGPLoginMission: a message of main command %d, sub %d, is no part of a logon; the link is closed", mainCmd,
        subCmd);
    return false;
}

/// The profile changes and the room logon need it again.
void rememberPassword(std::span<const char> password) {
    setFieldText(CGlobalUserInfo::GetInstance()->GetGlobalUserData()->szPassword, fieldText(password));
}

/// False when the payload is no whole number of records.
template <WireRecord T>
bool forEachRecord(const void* data, int size, const auto& take) {
    const auto records = readArray<T>(data, size);
    if (!records) return false;
    for (const T& record : *records)
        take(record);
    return true;
}

} // namespace

void CGPLoginMission::loginAccount(const CMD_GP_LogonAccounts& request) {
    m_logon = request;
    m_mode = Mode::Logon;
    start();
}

void CGPLoginMission::registerServer(const CMD_GP_RegisterAccounts& request) {
    m_registration = request;
    m_mode = Mode::Register;
    start();
}

void CGPLoginMission::onEventTCPSocketLink() {
    logStep(__func__);
    if (m_mode == Mode::Logon)
        sendLoginAccount();
    else if (m_mode == Mode::Register)
        sendRegisterPacket();
}

void CGPLoginMission::sendLoginAccount() {
    logStep(__func__);
    rememberPassword(m_logon.szPassword);
    send(MDM_GP_LOGON, SUB_GP_LOGON_ACCOUNTS, m_logon);
    awaitReply();
}

void CGPLoginMission::sendRegisterPacket() {
    logStep(__func__);
    rememberPassword(m_registration.szPassword);
    send(MDM_GP_LOGON, SUB_GP_REGISTER_ACCOUNTS, m_registration);
    awaitReply();
}

void CGPLoginMission::onEventTCPSocketShut() {
    logStep(__func__);
}

void CGPLoginMission::onEventTCPSocketError(int code) {
    engine::logInfo("CGPLoginMission::onEventTCPSocketError code[%d]\n", code);
    stopAwaiting();
    if (m_sink) m_sink->onGPError(code);
}

bool CGPLoginMission::onEventTCPSocketRead(int mainCmd, int subCmd, const void* data, int size) {
    engine::logInfo("onEventTCPSocketRead main:%d sub:%d size:%d\n", mainCmd, subCmd, size);
    // Until the logon is refused or complete, each message gives the rest of the answer time of its own.
    awaitReply();
    switch (mainCmd) {
    case MDM_GP_LOGON: return onSocketMainLogon(subCmd, data, size);
    case MDM_GP_SERVER_LIST: return onSocketMainServerList(subCmd, data, size);
    default: return unexpected(mainCmd, subCmd);
    }
}

bool CGPLoginMission::onSocketMainLogon(int subCmd, const void* data, int size) {
    switch (subCmd) {
    case SUB_GP_LOGON_SUCCESS: return onSocketSubLogonSuccess(data, size);
    case SUB_GP_LOGON_FAILURE: return onSocketSubLogonFailure(data, size);
    case SUB_GP_LOGON_FINISH: return onSocketSubLogonFinish();
    case SUB_GP_VALIDATE_CARD: return logOnly("onSocketSubLogonValidateMBCard");
    case SUB_GP_MATCH_SIGNUP: return onSocketSubMacthSignupInfo(data, size);
    case SUB_GP_LOGON_EXTRA: return true;
    case SUB_GP_UPDATE_NOTIFY: return onSocketSubUpdateNotify(data, size);
    default: return unexpected(MDM_GP_LOGON, subCmd);
    }
}

bool CGPLoginMission::onSocketSubLogonSuccess(const void* data, int size) {
    logStep(__func__);
    const auto success = readPrefix<CMD_GP_LogonSuccess>(data, size);
    if (!success) return false;

    CGlobalUserInfo* const user = CGlobalUserInfo::GetInstance();
    user->setAccount(*success, utility::a_u8(trailingText(data, size, sizeof *success)));
    user->GetGlobalUserData()->cbLogonFlag = success->cbLogonFlag;
    CGlobalUserInfo::upPlayerInfo();
    if (m_sink) m_sink->onGPLoginSuccess();
    return true;
}

bool CGPLoginMission::onSocketSubLogonFailure(const void* data, int size) {
    logStep(__func__);
    const auto failure = readPrefix<CMD_GP_LogonFailure>(data, size);
    if (!failure) return false;

    const std::string reason = utility::a_u8(trailingText(data, size, sizeof *failure));
    // The server may leave the link open; a registration that the sink sends at once waits again.
    stopAwaiting();
    if (m_sink) m_sink->onGPLoginFailure(failure->dwResultCode, reason.c_str());
    return true;
}

bool CGPLoginMission::onSocketSubLogonFinish() {
    logStep(__func__);
    stop();
    if (m_sink) m_sink->onGPLoginComplete();
    CGlobalUserInfo::LoginSucess();
    return true;
}

bool CGPLoginMission::onSocketSubMacthSignupInfo(const void* data, int size) {
    if (size % 2 != 0) return false;
    const int wholeRecords = size - size % static_cast<int>(sizeof(tagMatchSignup));
    return forEachRecord<tagMatchSignup>(data, wholeRecords, [](const tagMatchSignup& signup) {
        CGameServerItem* const server = CServerListData::shared()->SearchGameServer(signup.wServerID);
        if (server && server->m_match.dwMatchID == signup.dwMatchID) server->m_signedUp = true;
    });
}

bool CGPLoginMission::onSocketSubUpdateNotify(const void* data, int size) {
    logStep(__func__);
    const auto notice = readPrefix<CMD_GP_UpdateNotify>(data, size);
    if (!notice) return false;
    JniFun::showWebView(trailingText(data, size, sizeof *notice));
    return true;
}

bool CGPLoginMission::onSocketMainServerList(int subCmd, const void* data, int size) {
    switch (subCmd) {
    case SUB_GP_LIST_TYPE: return logOnly("onSocketListType");
    case SUB_GP_LIST_KIND: return onSocketListKind(data, size);
    case SUB_GP_LIST_SERVER: return onSocketListServer(data, size);
    case SUB_GP_LIST_MATCH: return onSocketListMatch(data, size);
    case SUB_GP_LIST_FINISH: return onSocketListFinish();
    case SUB_GP_KIND_ONLINE: return logOnly("onSocketKindOnline");
    case SUB_GP_SERVER_ONLINE: return logOnly("onSocketServerOnline");
    case SUB_GP_ONLINE_FINISH: return logOnly("onSocketOnlineFinish");
    default: return false;
    }
}

bool CGPLoginMission::onSocketListKind(const void* data, int size) {
    logStep(__func__);
    return forEachRecord<tagGameKind>(
        data, size, [](const tagGameKind& kind) { CServerListData::shared()->InsertGameKind(&kind); });
}

bool CGPLoginMission::onSocketListServer(const void* data, int size) {
    logStep(__func__);
    return forEachRecord<tagGameServer>(
        data, size, [](const tagGameServer& server) { CServerListData::shared()->InsertGameServer(&server); });
}

bool CGPLoginMission::onSocketListMatch(const void* data, int size) {
    logStep(__func__);
    return forEachRecord<tagGameMatch>(data, size, [](const tagGameMatch& match) {
        if (auto* const server = CServerListData::shared()->SearchGameServer(match.wServerID)) server->m_match = match;
    });
}

bool CGPLoginMission::onSocketListFinish() {
    logStep(__func__);
    CServerListData::shared()->OnEventListFinish();
    return true;
}
