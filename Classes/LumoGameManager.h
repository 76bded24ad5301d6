// The games of this application. The lobby leads to the Brel table; the XZDD table is built only for a deployment
// that gives it a game kind, in the script value "XZDDKindID".
#pragma once

#include "GameLib/Game/Game/GameManagerBase.h"

#include <optional>

class datastream;

class LumoGameManager final : public GameManagerBase, public YubSingleton<LumoGameManager> {
public:
    LumoGameManager();

    IClientKernelSink* CreateGame(WORD kind) override;
    void loadGameBaseData(WORD kind) override;

    /// Replays a hand of the battle records, at the Brel table. One that cannot be replayed leads home.
    void StartXZDDRecord(const datastream& record);
    void hideAll();

private:
    void initGame();

    std::optional<int> m_xzddKind;
};
