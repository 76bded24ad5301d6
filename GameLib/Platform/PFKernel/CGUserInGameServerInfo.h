// Asks the plaza server which game server holds a seat for a user.
#pragma once

#include "GameLib/Kernel/network/CCallMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

class ICGUserInGameServerInfoSink {
public:
    virtual ~ICGUserInGameServerInfoSink() = default;

    virtual void onUserInGameServerID(const CMD_GP_InGameSeverID* /*reply*/) {}
};

class CGUserInGameServerInfo : public CCallMission {
public:
    CGUserInGameServerInfo(const std::string& address, int port);

    void setMissionSink(ICGUserInGameServerInfoSink* sink) { m_sink = sink; }

    void PerformInGameServerID(int userId);

private:
    void Net_InGameServerID(const void* data, int size);

    ICGUserInGameServerInfoSink* m_sink = nullptr;
};
