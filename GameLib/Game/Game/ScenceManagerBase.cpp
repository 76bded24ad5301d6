#include "GameLib/Game/Game/ScenceManagerBase.h"

#include "GameLib/Game/Script/GameScriptNet.h"

ScenceManagerBase::ScenceManagerBase() {
    new GameScriptNet;
}
