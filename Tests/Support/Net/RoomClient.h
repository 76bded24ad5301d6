// The least of an application that a table needs around it: scripts, overlays, a lobby to return to, a game manager
// and a private-room screen. The plaza's address must be among the script values by then.
#pragma once

#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/LumoPrivateScenceBase.h"
#include "GameLib/Game/Game/ScenceManagerBase.h"

class RoomClient : public ScenceManagerBase, public GameManagerBase {
public:
    static constexpr WORD kKind = 200;

    explicit RoomClient(engine::Node* scene);
    ~RoomClient() override;

    /// These start what the lobby's buttons start; the table appears some frames later.
    void createRoom(BYTE playCountIndex = 0, DWORD rules = 0) const;
    void typeRoomNumber(DWORD number) const;
    void pressKey(const std::string& digit) const;

    /// What the top banner and the confirmation panel show, or showed last.
    std::string banner() const;
    std::string question() const;
    void confirm() const;

    IClientKernelSink* CreateGame(WORD kind) override { return showTable(kind); }
    void loadGameBaseData(WORD kind) override;
    void GameBackScence() override { hideTable(); }
    void onCallMissionFailed(const std::string& mission) override { failedMissions.push_back(mission); }

    /// The names of the missions whose requests have failed, oldest first.
    std::vector<std::string> failedMissions;

    // For the test to fill in.
    std::function<IClientKernelSink*(WORD kind)> showTable = [](WORD /*kind*/) { return nullptr; };
    std::function<void()> hideTable = [] {};

    LumoPrivateScenceBase* privateScreen = nullptr;

private:
    engine::Node* m_scene;
};
