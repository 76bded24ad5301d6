/*
 * Passes the user record's events on to registered callbacks and takes the player back to the game
 * server they were in. The object makes itself the record's sink, through which logons and changes
 * arrive. The server's ID is kept in the settings, and the plaza's answer overwrites it.
 */
#include "GameLib/Game/Game/UserInfo.h"

#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

#include <algorithm>

namespace {

constexpr std::string_view kInGameServerKey = "InGameServerID";

/// A delay up to this long is none.
constexpr float kShortestDelay = 0.01F;

} // namespace

UserInfo::UserInfo()
    : m_profileMission(plazaAddress(), plazaPort()), m_inGameServerMission(plazaAddress(), plazaPort()) {
    CGlobalUserInfo::setSink(this);
    m_inGameServerMission.setMissionSink(this);
    // The lobby's navigator makes this as it starts, and so is there to be told.
    m_profileMission.setFailureSink(ScenceManagerBase::failureSink());
    m_inGameServerMission.setFailureSink(ScenceManagerBase::failureSink());
}

UserInfo::~UserInfo() {
    // The record is an object of its own and would otherwise keep a pointer to this one.
    CGlobalUserInfo::setSink(nullptr);
}

void UserInfo::reqAccountInfo(float delaySeconds) {
    if (delaySeconds > kShortestDelay) {
        TimeManager::Instance()->addCerterTimeCB(&UserInfo::on_reqAccountInfo, this, delaySeconds);
    } else {
        on_reqAccountInfo();
    }
}

void UserInfo::on_reqAccountInfo() {
    m_profileMission.queryAccountInfo(CGPIndividualMission::kOwnUser);
}

void UserInfo::addUnlessKnown(Calls& calls, UserCallInfo added, const std::function<bool(const UserCallInfo&)>& isSame,
                              const char* operation) {
    // A duplicate fails the VERIFY, which is given the registering method's name, and the list
    // stays as it was.
    if (VERIFY(std::ranges::none_of(calls, isSame), operation)) calls.push_back(std::move(added));
}

void UserInfo::runAll(const Calls& calls) {
    // Over a copy, since a callback may register another.
    for (const UserCallInfo& info : Calls(calls))
        info.call();
}

void UserInfo::upPlayerInfo() {
    runAll(m_changeCalls);
}

void UserInfo::LoginSucess() {
    // Set before anything else, because checkInGameServer() refuses to act without it.
    m_signedIn = true;
    runAll(m_loginCalls);
    reqAccountInfo(0);
    // Tries the remembered server straight away; the request that follows gets the plaza's own
    // answer, which corrects the memory and tries again.
    checkInGameServer();
    ReqInGameInServer();
}

void UserInfo::setPrivateInGameServerID(int serverId) {
    engine::Settings::instance().setInteger(kInGameServerKey, serverId);
}

bool UserInfo::checkInGameServer() {
    // A sign-in broken half-way leaves a record and perhaps a list, and the player on the login screen.
    if (!m_signedIn) return false;
    const int serverId = engine::Settings::instance().integer(kInGameServerKey, kNoServer);
    // With nothing remembered, kNoServer (-1) is looked up as 65535, and the call ends here unless
    // a server is listed under that number.
    if (!CServerListData::shared()->SearchGameServer(static_cast<WORD>(serverId))) return false;
    auto* manager = GameManagerBase::InstanceBase();
    return manager && manager->connectGameServerByServerID(serverId);
}

void UserInfo::ReqInGameInServer() {
    m_inGameServerMission.PerformInGameServerID(static_cast<int>(getUserID()));
}

void UserInfo::onUserInGameServerID(const CMD_GP_InGameSeverID* reply) {
    // The plaza's 0 means no server; it is stored as kNoServer, so that later sign-ins do not
    // return to an old one.
    if (reply->dwServerID == 0) {
        setPrivateInGameServerID(kNoServer);
        return;
    }
    setPrivateInGameServerID(static_cast<int>(reply->dwServerID));
    checkInGameServer();
}
