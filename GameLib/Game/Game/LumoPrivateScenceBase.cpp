/*
 * Carries a private-room request from the lobby to a game server in two steps: connecting parks a
 * create or a join, and the server's private info releases it. m_pendingAction holds what is still
 * to be sent, m_sentAction what has been sent without an answer, and a link failure is handled by
 * which of the two is set. The plaza's notice supplies the ports of sleeping servers, which the
 * choice of a server by kind passes over.
 */
#include "GameLib/Game/Game/LumoPrivateScenceBase.h"

#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"

#include <utility>

namespace {

constexpr const char* kSleepingNotice = "SleepServer";

// Without a room client the record is dropped, and the caller is not told.
template <WireRecord T>
void sendPrivate(WORD sub, const T& record) {
    if (IServerItem* room = IServerItem::get()) room->sendRecord(MDM_GR_PRIVATE, sub, record);
}

} // namespace

LumoPrivateScenceBase::LumoPrivateScenceBase()
    : m_noticeMission(plazaAddress(), plazaPort()), m_seatLookup(plazaAddress(), plazaPort()) {
    if (VERIFY(IServerItem::get())) IServerItem::get()->SetServerPrivateSink(this);
    m_noticeMission.setMissionSink(this);
    m_noticeMission.setFailureSink(ScenceManagerBase::failureSink());
    m_seatLookup.setMissionSink(this);
    m_seatLookup.setFailureSink(ScenceManagerBase::failureSink());
    UserInfo::Instance()->addLoginSucessCB(this, &LumoPrivateScenceBase::LogonSucess);
}

LumoPrivateScenceBase::~LumoPrivateScenceBase() {
    // The room client may be gone by now; if it is still there, it must not keep a pointer to the
    // destroyed screen.
    if (IServerItem* room = IServerItem::get()) room->SetServerPrivateSink(nullptr);
}

void LumoPrivateScenceBase::ConnectAndCreatePrivateByKindID(int kind, const CMD_GR_Create_Private& request) {
    if (refusesGame(static_cast<WORD>(kind))) return;
    CGameServerItem* const server = getGameServerByKind(static_cast<WORD>(kind), SERVER_TYPE_PRIVATE);
    if (!server) {
        NoticeMsg::Instance()->ShowTopMsg("Game Server Not Find");
        // The list of sleeping servers may be what left none to choose, so it is asked for again.
        // The answer comes too late for this attempt and serves the next one.
        ReqNotEnterServerID();
        return;
    }
    // The request is parked only after the connect has started, so a connect that fails leaves
    // nothing behind to go out over a later link.
    if (!GameManagerBase::InstanceBase()->connectGameServer(server)) return showLinkFailure();
    awaitCreate(request);
}

void LumoPrivateScenceBase::ConnectAndCreatePrivateByServerID(int serverId, const CMD_GR_Create_Private& request) {
    if (!GameManagerBase::InstanceBase()->connectGameServerByServerID(serverId)) return showLinkFailure();
    awaitCreate(request);
}

void LumoPrivateScenceBase::awaitCreate(const CMD_GR_Create_Private& request) {
    m_createRequest = request;
    m_pendingAction = PendingAction::Create;
}

// The comparison is strict, so the first server met wins a tie: user counts of 30, 12 and 12 give
// the second. SERVER_TYPE_ANY lets every type through, but sleeping servers are passed over for it
// too.
CGameServerItem* LumoPrivateScenceBase::getGameServerByKind(WORD kind, WORD serverType) const {
    CServerListData* const list = CServerListData::shared();
    CGameServerItem* best = nullptr;
    auto position = list->GetServerItemMapBegin();
    while (CGameServerItem* item = list->EmunGameServerItem(position)) {
        const tagGameServer& server = item->m_server;
        if (server.wKindID != kind || (serverType != SERVER_TYPE_ANY && server.wServerType != serverType)) continue;
        if (utility::haveInVector(m_sleepingPorts, server.wServerPort)) continue;
        if (!best || server.dwOnLineCount < best->m_server.dwOnLineCount) best = item;
    }
    return best;
}

void LumoPrivateScenceBase::Button_JoinNum(engine::RefCounted* /*sender*/, WidgetUserInfo* info) {
    const std::string digit = WidgetFun::getUserInfoValue(info, "Idex");
    // A full number takes no further digit, so the join is not started again by more typing; the
    // player has to delete or reset first.
    if (!VERIFY(!digit.empty()) || m_typedDigits.size() == ROOM_NUMBER_DIGITS) return;

    m_typedDigits += digit.front();
    upJoinNumTxt();
    if (m_typedDigits.size() == ROOM_NUMBER_DIGITS) joinTypedRoom();
}

void LumoPrivateScenceBase::joinTypedRoom() {
    const int roomNumber = utility::parseInt(m_typedDigits);
    // The room number itself tells the server, so no lookup is needed before the connect. A server
    // that is not listed and one that is not for private rooms get the same message, and the typed
    // digits stay for correction.
    CGameServerItem* const server = GameManagerBase::SearchGameServer(serverOfRoom(roomNumber));
    if (!server || !server->IsPrivateRoom()) {
        NoticeMsg::Instance()->ShowTopMsgByScript("JoinRoomNumError");
        return;
    }
    if (refusesGame(server->m_server.wKindID)) return;
    if (!GameManagerBase::InstanceBase()->connectGameServer(server)) return showLinkFailure();
    m_roomNumber = roomNumber;
    m_pendingAction = PendingAction::Join;
}

void LumoPrivateScenceBase::Button_JoinNumDel(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    if (!m_typedDigits.empty()) m_typedDigits.pop_back();
    upJoinNumTxt();
}

void LumoPrivateScenceBase::Button_JoinNumReset(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    m_typedDigits.clear();
    upJoinNumTxt();
}

void LumoPrivateScenceBase::upJoinNumTxt() {
    // Goes through all the places and not just the typed ones, so that deleted digits vanish: with
    // "12" typed, places 0 and 1 show 1 and 2, and the rest are blanked.
    for (std::size_t place = 0; place < ROOM_NUMBER_DIGITS; ++place) {
        WidgetFun::setText(this, utility::toString("JoinRoomPlane:JoinTxt", place),
                           place < m_typedDigits.size() ? m_typedDigits.substr(place, 1) : "");
    }
}

void LumoPrivateScenceBase::Button_DismissPrivate(engine::RefCounted* /*sender*/, WidgetUserInfo* info) {
    // The first text needs both a play count of 0 and a button whose "Pop" is not "1"; otherwise
    // the second is asked. Either way the vote is sent only by the confirm callback.
    const bool beforeFirstHand = m_roomInfo.dwPlayCount == 0 && WidgetFun::getUserInfoValue(info, "Pop") != "1";
    PopScence::Instance()->showAccessPlane(
        utility::getScriptString(beforeFirstHand ? "PrivateTxt0" : "SureDismissPrivate"), this,
        &LumoPrivateScenceBase::Button_SureeDismissPrivate, nullptr);
}

void LumoPrivateScenceBase::Button_SureeDismissPrivate(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    sendPrivate(SUB_GR_PRIVATE_DISMISS, CMD_GR_Dismiss_Private{.cbAgree = 1});
}

void LumoPrivateScenceBase::Button_DismissPrivateNot(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    sendPrivate(SUB_GR_PRIVATE_DISMISS, CMD_GR_Dismiss_Private{.cbAgree = 0});
}

void LumoPrivateScenceBase::ReqNotEnterServerID() {
    m_noticeMission.PublicNotice(kSleepingNotice);
}

void LumoPrivateScenceBase::onGPPublicNoticeResult(const std::string& key, int code, const char* text) {
    // An answer to another notice, or one with an error code, leaves the known list as it is. A
    // good one replaces it: "9001:9002" leaves just the ports 9001 and 9002.
    if (key != kSleepingNotice || code != 0) return;
    m_sleepingPorts.clear();
    for (const std::string& port : utility::split(text, ":"))
        m_sleepingPorts.push_back(utility::parseInt(port));
}

void LumoPrivateScenceBase::OnSocketSubPrivateInfo(const CMD_GR_Private_Info* info) {
    m_serverInfo = *info;
    m_sentAction = m_pendingAction;
    // The exchange empties the pending action while reading it, so a further info message does not
    // send the request a second time. m_sentAction has to be set before that, or it would copy the
    // emptied value.
    switch (std::exchange(m_pendingAction, PendingAction::None)) {
    case PendingAction::Create: sendPrivate(SUB_GR_CREATE_PRIVATE, std::exchange(m_createRequest, {})); break;
    case PendingAction::Join:
        sendPrivate(SUB_GR_JOIN_PRIVATE, CMD_GR_Join_Private{static_cast<DWORD>(m_roomNumber)});
        break;
    case PendingAction::None: break;
    }
}

void LumoPrivateScenceBase::OnSocketSubPrivateCreateSuceess(const CMD_GR_Create_Private_Sucess* /*info*/) {
    m_sentAction = PendingAction::None;
}

void LumoPrivateScenceBase::OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) {
    m_roomInfo = *info;
    // The room info counts as an answer as well. A join depends on this, since the create message
    // is not meant for it.
    m_sentAction = PendingAction::None;
}

void LumoPrivateScenceBase::OnPrivateLinkFailure() {
    // The sent request is looked at first: its outcome is unknown, so the player is told nothing
    // until the plaza has answered. When nothing was sent or parked, the failure concerns no
    // request of this screen and passes without a message.
    if (askWhereTheUserPlays() || std::exchange(m_pendingAction, PendingAction::None) == PendingAction::None) return;
    m_createRequest = {};
    showLinkFailure();
}

// The create by kind and the typed join ask this before they connect, so a refusal opens no link
// and parks no request.
bool LumoPrivateScenceBase::refusesGame(WORD kind) {
    const GameManagerBase* const manager = GameManagerBase::InstanceBase();
    if (!manager->hasTable(kind)) {
        NoticeMsg::Instance()->ShowTopMsgByScript(GameManagerBase::kNoTableText);
        return true;
    }
    if (!manager->hasBrokenTable(kind)) return false;
    NoticeMsg::Instance()->ShowTopMsgByScript(GameManagerBase::kBrokenTableText);
    return true;
}

bool LumoPrivateScenceBase::askWhereTheUserPlays() {
    // Reading the mark also clears it, so a second link failure does not ask the plaza again for
    // the same request.
    if (std::exchange(m_sentAction, PendingAction::None) == PendingAction::None) return false;
    m_seatLookup.PerformInGameServerID(static_cast<int>(UserInfo::Instance()->getUserID()));
    return true;
}

void LumoPrivateScenceBase::onUserInGameServerID(const CMD_GP_InGameSeverID* reply) {
    // Server 0 means that the user plays nowhere, so the lost request led to no room. Otherwise
    // the id is stored first, because checkInGameServer() is not handed it.
    if (reply->dwServerID == 0) return showLinkFailure();
    UserInfo::Instance()->setPrivateInGameServerID(static_cast<int>(reply->dwServerID));
    UserInfo::Instance()->checkInGameServer();
}

void LumoPrivateScenceBase::showLinkFailure() {
    NoticeMsg::Instance()->ShowTopMsgByScript("NetError");
}

void LumoPrivateScenceBase::OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* /*info*/) {
    // The room is over, so its server must no longer be remembered as the one where the user
    // plays.
    UserInfo::Instance()->setPrivateInGameServerID(UserInfo::kNoServer);
    ReqNotEnterServerID();
}
