/*
 * Keeps the link to one game room: it connects, watches for silence, rejoins after a failure and
 * puts the game on the screen once the logon is finished. startLink() begins a link and remembers
 * the server, and OnGRLogonFinish() then either starts the game, closes a table whose seat is
 * gone, or looks for a seat. upDataTime() runs on the scheduler and adds up m_silentSeconds, which
 * RestTick() sets back. Lost links lead to rejoin(), which leaves the choice of server to
 * UserInfo.
 */
#include "GameLib/Game/Game/GameManagerBase.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/GameScriptNet.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/JniFun.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"

#include <utility>

using engine::logInfo;

namespace {

constexpr const char* kUpdateKey = "GameManagerBase";

// In seconds.
constexpr float kLongestSilence = 15;
constexpr float kRejoinDelay = 1;
constexpr float kCloseDelay = 3;

bool showServerText(const char* text) {
    NoticeMsg::Instance()->ShowTopMsg(utility::a_u8(text));
    return true;
}

} // namespace

// The cast is unchecked and relies on create() giving a CServerItem. The manager holds it by
// reference until the destructor calls destory().
GameManagerBase::GameManagerBase() : m_room(static_cast<CServerItem&>(*IServerItem::create())) {
    m_room.SetServerItemSink(this);
    m_room.SetStringMessageSink(this);
    // The key and the owner together name this entry; the destructor needs the same pair to take
    // it off.
    engine::Scheduler::instance().schedule(kUpdateKey, this, [this](float dt) { upDataTime(dt); });
}

GameManagerBase::~GameManagerBase() {
    // The sinks are taken off first, so that breaking the link does not report to a manager that
    // is being destroyed. After destory() m_room must not be used again.
    m_room.SetServerItemSink(nullptr);
    m_room.SetStringMessageSink(nullptr);
    m_room.IntermitConnect(true);
    IServerItem::destory();
    engine::Scheduler::instance().unschedule(kUpdateKey, this);
}

bool GameManagerBase::connectGameServer(CGameServerItem* server) {
    logInfo("GameManagerBase::connectGameServer");
    // The link under way stays the current server's: the request either waits for it or fails.
    if (isLoggingOn()) {
        logInfo("GameManagerBase::connectGameServer: a logon is under way");
        return server->m_server.wServerID == getActServerID();
    }
    // A room in service is left before the next link is started.
    if (m_room.IsService()) disconnectServer();

    logInfo("GameManagerBase::connectGameServer connectServer");
    const bool started = startLink(server);
    RestTick();
    return started;
}

bool GameManagerBase::connectGameServerByServerID(int serverId) {
    CGameServerItem* const server = SearchGameServer(serverId);
    return server && connectGameServer(server);
}

bool GameManagerBase::connectGameServerByKindID(WORD kind, WORD serverType) {
    CGameServerItem* const server = CServerListData::shared()->getGameServerByKind(kind, serverType);
    if (VERIFY(server, "GameManager::connectGameServerByKindID")) connectGameServer(server);
    return true;
}

void GameManagerBase::connectServer() {
    // Does nothing while a link is up or under way; otherwise it links to the remembered server
    // again.
    if (m_room.IsService() || isLoggingOn()) return;
    if (VERIFY(m_currentServer)) startLink(m_currentServer);
}

bool GameManagerBase::startLink(CGameServerItem* server) {
    RestTick();
    loadGameBaseData(server->m_server.wKindID);
    if (!m_room.ConnectServer(server, 0, 0)) return false;
    // Remembered only once the connection has been started. When that fails, the former server
    // stays current, and getActServerID() and connectServer() still refer to it.
    m_currentServer = server;
    return true;
}

bool GameManagerBase::isLoggingOn() const {
    // LoggedOn belongs to the logon as well: the room is not in service yet, so a second link must
    // not be started and the time limit still runs.
    const enServiceStatus status = m_room.GetServiceStatus();
    return status == enServiceStatus::Connecting || status == enServiceStatus::LoggedOn;
}

void GameManagerBase::disconnectServer() {
    m_room.IntermitConnect(true);
}

void GameManagerBase::StartGameReconnect() {
    // The old link is broken first, so that the rejoin does not find a room that still counts as
    // in service.
    disconnectServer();
    rejoin();
}

CGameServerItem* GameManagerBase::SearchGameServer(int serverId) {
    return CServerListData::shared()->SearchGameServer(static_cast<WORD>(serverId));
}

int GameManagerBase::getActServerID() const {
    // Before the first link there is no server, and callers get kNoServer.
    return m_currentServer ? m_currentServer->m_server.wServerID : UserInfo::kNoServer;
}

bool GameManagerBase::IsPrivateGame() const {
    return m_currentServer && m_currentServer->IsPrivateRoom();
}

SCORE GameManagerBase::getGameDiFen() const {
    return m_currentServer ? m_currentServer->m_server.lBaseScore : 0;
}

// The same limit holds for a logon that is never answered, which is a lost link: a game on the screen waits for the
// next one as after any failing network.
void GameManagerBase::upDataTime(float dt) {
    if (!m_currentServer) return;
    // Time counts while the room is in service or a logon is under way. During a reconnect only
    // the logon counts, so that one silence is not reported twice.
    if ((m_room.IsService() && !m_reconnecting) || isLoggingOn()) m_silentSeconds += dt;
    // The limit itself is still allowed: in steps of half a second, 30 steps make 15 and pass, and
    // the 31st makes 15.5 and acts.
    if (m_silentSeconds <= kLongestSilence) return;

    // Set back before acting, or the next frame would act again.
    m_silentSeconds = 0;
    if (isLoggingOn()) {
        logInfo("GameManagerBase: the room has not answered the logon in %.0f seconds", kLongestSilence);
        m_room.onEventTCPSocketError(ISocketEngineSink::kTimeLimitError);
        return;
    }
    NoticeMsg::Instance()->ShowNoticeMsgByScript("NetReconnectError");
    // Set before the reconnect, since starting a link calls RestTick(), which clears the flag. Set
    // afterwards, it could stay on and stop the count for the new link.
    m_reconnecting = true;
    StartGameReconnect();
}

void GameManagerBase::RestTick() {
    // Clearing both starts the watch afresh; this happens when a link is started and when a logon
    // succeeds.
    m_reconnecting = false;
    m_silentSeconds = 0;
}

void GameManagerBase::onEventTCPSocketError(int /*code*/) {
    // A running game stays on the screen for three seconds. The rejoin starts after one, so a
    // logon that finishes within the other two keeps the table open by cancelling this call.
    if (m_room.IsInGame()) TimeManager::Instance()->addCerterTimeCB(&GameManagerBase::closeClinet, this, kCloseDelay);
    rejoinSoon();
}

void GameManagerBase::closeClinet() {
    // The time is up without a finished logon: the table is closed, and another rejoin is set off.
    m_room.OnGFGameClose(0);
    rejoinSoon();
}

void GameManagerBase::rejoinSoon() {
    // A rejoin already waiting is replaced, so several errors in a row lead to one attempt, a
    // second after the last of them.
    TimeManager::Instance()->removeByFun(&GameManagerBase::rejoin, this);
    TimeManager::Instance()->addCerterTimeCB(&GameManagerBase::rejoin, this, kRejoinDelay);
}

void GameManagerBase::rejoin() {
    UserInfo::Instance()->checkInGameServer();
}

bool GameManagerBase::BackKey() {
    return m_room.BackKey();
}

void GameManagerBase::applicationWillEnterForeground() {
    logInfo("GameManagerBase::applicationWillEnterForeground");
    logInfo("GameManagerBase::StartGameReconnect");
    // The link is renewed without asking whether it still works.
    StartGameReconnect();
    if (auto* scripts = GameScriptNet::InstanceBase()) scripts->OnGetConfig();
}

void GameManagerBase::OnGRLogonSuccess(const void* data, int size) {
    logInfo("GameManager::OnGRLogonSuccess");
    const auto rights = readExact<CMD_GR_LogonSuccess>(data, size);
    // An unreadable message changes neither the rights nor the silence count.
    if (!rights) return;
    UserInfo::Instance()->setUserRight(rights->dwUserRight);
    UserInfo::Instance()->setMasterRight(rights->dwMasterRight);
    RestTick();
}

void GameManagerBase::OnGRLogonFinish() {
    logInfo("GameManager::OnGRLogonFinish");
    m_reconnecting = false;
    // The link is back in time, so the table must not be closed by a call left over from the
    // failure.
    TimeManager::Instance()->removeByFun(&GameManagerBase::closeClinet, this);

    const IClientUserItem* me = m_room.GetMeUserItem();
    // A user who already has a seat goes straight to the game, which is also the way back to a
    // table after a lost link.
    if (me && me->GetUserStatus() >= US_SEATED) {
        if (!StartGame()) m_room.OnGFGameClose(1);
        return;
    }
    // Without a seat there is no table to return to, so the remembered server is forgotten.
    UserInfo::Instance()->setPrivateInGameServerID(UserInfo::kNoServer);
    // The seat was lost while the link was down, and nothing else would close the table that is still on the screen.
    if (m_room.IsInGame()) {
        m_room.OnGFGameClose(0);
        return;
    }
    CB_GameLogonFinsh();
}

void GameManagerBase::CB_GameLogonFinsh() {
    // Reached without a seat and without a table on the screen. When no seat can be asked for, the
    // player is told that the room is full.
    if (!m_room.PerformQuickSitDown()) NoticeMsg::Instance()->ShowTopMsgByScript("RoomFull");
}

void GameManagerBase::OnGRUpdateNotify(BYTE /*mustUpdate*/, const std::string& address) {
    NoticeMsg::Instance()->ShowTopMsg("Update");
    JniFun::showWebView(address);
}

bool GameManagerBase::StartGame() {
    logInfo("GameManager::StartGame");
    CreateKernel();
    // Also true when no game could be made; CreateKernel() has broken the link itself by then.
    return true;
}

void GameManagerBase::CreateKernel() {
    logInfo("GameManager::CreateKernel");
    // Without a current server no game is asked for, and both cases end in the same null check.
    IClientKernelSink* const game = m_currentServer ? CreateGame(m_currentServer->m_server.wKindID) : nullptr;
    if (!game) {
        disconnectServer();
        return;
    }
    // Players left from an earlier table are cleared before the game becomes the room's sink, so
    // that new entries meet an empty table.
    game->clearInfo();
    game->OnGameServerItem(m_currentServer);
    // The sink is set before the room is told that the game is ready, so that whatever this sets
    // off finds the game.
    m_room.SetClientKernelSink(game);
    m_room.OnGFGameReady();
    // Remembered only once a game exists. OnGRLogonFinish() forgets it when the seat is gone, and
    // so does the game when the player leaves by its button.
    UserInfo::Instance()->setPrivateInGameServerID(getActServerID());
}

bool GameManagerBase::InsertNormalString(const char* text) {
    return showServerText(text);
}

bool GameManagerBase::InsertSystemString(const char* text) {
    return showServerText(text);
}

bool GameManagerBase::InsertPromptString(const char* text, int /*buttonType*/) {
    return showServerText(text);
}

bool GameManagerBase::InsertSystemStringScript(const char* key) {
    // Takes a script key, whereas the three methods above take the text itself.
    NoticeMsg::Instance()->ShowTopMsgByScript(key);
    return true;
}

// The remaining events only leave a line in the log.

void GameManagerBase::onGRRequestFailure(const std::string& /*text*/) {
    logInfo("GameManager::onGRRequestFailure");
}

void GameManagerBase::OnGRLogonFailure(long /*code*/, const std::string& /*text*/) {
    logInfo("GameManager::OnGRLogonFailure");
}

void GameManagerBase::OnGRConfigColumn() {
    logInfo("GameManager::OnGRConfigColumn");
}

void GameManagerBase::OnGRConfigServer() {
    logInfo("GameManager::OnGRConfigServer");
}

void GameManagerBase::OnGRConfigProperty() {
    logInfo("GameManager::OnGRConfigProperty");
}

void GameManagerBase::OnGRConfigUserRight() {
    logInfo("GameManager::OnGRConfigUserRight");
}

void GameManagerBase::OnGRConfigFinish() {
    logInfo("GameManager::OnGRConfigFinish");
}

void GameManagerBase::OnGRUserEnter(IClientUserItem* /*item*/) {
    logInfo("GameManager::OnGRUserEnter");
}

void GameManagerBase::OnGRUserUpdate(IClientUserItem* /*item*/) {
    logInfo("GameManager::OnGRUserUpdate");
}

void GameManagerBase::OnGRUserDelete(IClientUserItem* /*item*/) {
    logInfo("GameManager::OnGRUserDelete");
}

void GameManagerBase::OnGFUserInvite(const std::string& /*text*/) {
    logInfo("GameManager::OnGFUserInvite");
}

void GameManagerBase::OnGFUserInviteFailure(const std::string& /*text*/) {
    logInfo("GameManager::OnGFUserInviteFailure");
}

void GameManagerBase::OnGFServerClose(const std::string& /*text*/) {
    logInfo("ServerScene::OnGFServerClose");
}
