/*
 * Passes each failed plaza request to whichever navigator exists at that moment, through one
 * static sink whose address stays good while navigators come and go.
 */
#include "GameLib/Game/Game/ScenceManagerBase.h"

#include "GameLib/Game/Script/GameScriptNet.h"

namespace {

class ToTheNavigator final : public ICallMissionSink {
public:
    void onCallMissionFailed(const std::string& mission) override {
        if (ScenceManagerBase* const navigator = ScenceManagerBase::pInstanceBase())
            navigator->onCallMissionFailed(mission);
    }
};

} // namespace

ScenceManagerBase::ScenceManagerBase() {
    new GameScriptNet;
}

ICallMissionSink* ScenceManagerBase::failureSink() {
    static ToTheNavigator sink;
    return &sink;
}
