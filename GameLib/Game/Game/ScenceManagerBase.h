// The side of the lobby's navigator that a game knows: the way back.
#pragma once

#include "GameLib/Game/Yub/YubSingleton.h"

class ScenceManagerBase : public YubSingletonBase<ScenceManagerBase> {
public:
    /// Also starts the service that fetches the remote script values.
    ScenceManagerBase();
    virtual ~ScenceManagerBase() = default;

    /// Leaves the table for the lobby.
    virtual void GameBackScence() = 0;
};
