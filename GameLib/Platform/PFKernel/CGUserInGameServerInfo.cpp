/*
 * Sends one user id per request and hands the reply to the sink, if one is set, before it stops
 * the mission. A reply that readExact does not accept is dropped, and then the mission is not
 * stopped here.
 */
#include "GameLib/Platform/PFKernel/CGUserInGameServerInfo.h"

CGUserInGameServerInfo::CGUserInGameServerInfo(const std::string& address, int port)
    : CCallMission("CGUserInGameServerInfo", address, port) {
    addNetCall(std::bind_front(&CGUserInGameServerInfo::Net_InGameServerID, this), SUB_GP_IN_GAME_SERVER);
}

void CGUserInGameServerInfo::PerformInGameServerID(int userId) {
    const CMD_GP_QueryUser query{static_cast<DWORD>(userId)};
    request([this, query] { send(MDM_GP_SERVICE, SUB_GP_IN_GAME_SERVER, query); });
}

void CGUserInGameServerInfo::Net_InGameServerID(const void* data, int size) {
    const auto reply = readExact<CMD_GP_InGameSeverID>(data, size);
    if (!reply) return;
    if (m_sink) m_sink->onUserInGameServerID(&*reply);
    stop();
}
