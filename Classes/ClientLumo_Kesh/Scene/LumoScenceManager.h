// The lobby's navigator. It creates every screen once, switches between them by visibility, and routes the back key.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Game/Script/TimeManager.h"

struct WidgetUserInfo;

class LumoScenceManager final : public engine::RefCounted,
                                public TimeNode,
                                public ScenceManagerBase,
                                public YubSingleton<LumoScenceManager> {
public:
    /// Builds the whole lobby under the parent, and shows the login screen.
    explicit LumoScenceManager(engine::Node* parent);
    /// What asking for the instance too early comes to: a failed check, and no lobby.
    LumoScenceManager();

    /// The node that all screens, tables and overlays hang under.
    engine::Node* getRootNode() const { return m_root; }
    /// A table lies over the home screen and under all others.
    void addGameNode(engine::Node* table);

    /// Hides the screens and the tables, but not the overlays.
    void HideAll(engine::Node* /*unused*/);
    void InLogonScence();
    void InHomeScence();
    void GameBackScence() override { InHomeScence(); }
    /// The network banner, over whatever is shown.
    void onCallMissionFailed(const std::string& mission) override;

    void BackKey();
    void Button_CB_ExitGame(engine::RefCounted* sender, WidgetUserInfo* info);

private:
    void init();
    /// False when nothing is open that the key would close.
    bool stepBack();

    engine::Weak<engine::Node> m_root;
};
