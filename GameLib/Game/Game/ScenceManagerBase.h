// The side of the lobby's navigator that a game knows: the way back, and where failed plaza requests are told.
#pragma once

#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Kernel/network/CCallMission.h"

/// Missions of the lobby's screens and services report their failed requests to it, and it tells the player.
class ScenceManagerBase : public YubSingletonBase<ScenceManagerBase>, public ICallMissionSink {
public:
    /// Also starts the service that fetches the remote script values.
    ScenceManagerBase();
    ~ScenceManagerBase() override = default;

    /// Leaves the table for the lobby.
    virtual void GameBackScence() = 0;

    /// Where the plaza missions of every screen and service report a failed request: it tells the navigator that there
    /// is when the request fails, and nobody when there is none, so that a mission may outlive a navigator.
    static ICallMissionSink* failureSink();
};
