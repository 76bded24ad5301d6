// The games of this application. The lobby leads to the Brel table; the XZDD table is built only for a deployment
// that gives it a game kind, in the script value "XZDDKindID".
#pragma once

#include "GameLib/Game/Game/GameManagerBase.h"

#include <optional>

class datastream;

class LumoGameManager final : public GameManagerBase, public YubSingleton<LumoGameManager> {
public:
    /// The script value that gives the kind of the XZDD table's game.
    static constexpr const char* kXzddKindKey = "XZDDKindID";
    /// A kind on the wire that is not the lobby's own game.
    static bool canBeXzddKind(int kind);

    LumoGameManager();

    IClientKernelSink* CreateGame(WORD kind) override;
    void loadGameBaseData(WORD kind) override;
    bool hasTable(WORD kind) const override;
    bool hasBrokenTable(WORD kind) const override;

    /// Replays a hand of the Brel table's records there. One that the table cannot replay leads home.
    void StartXZDDRecord(const datastream& record);
    /// Replays a hand of the battle records at the table of its game, as StartXZDDRecord does at the Brel table. One
    /// of a game without a table here leaves the lobby as it is.
    void StartRecordAtTableOf(WORD kind, const datastream& record);
    /// The game of a room, which its number tells through the server that holds it. The lobby's own game when the
    /// server is not listed.
    static WORD kindOfRoom(int roomNumber);
    void hideAll();

private:
    void initGame();
    /// Leaves the lobby for the table of `replay`, or comes back home when the table refuses the record.
    static void startRecord(bool (*replay)(const datastream&), const datastream& record);

    std::optional<int> m_xzddKind;
};
