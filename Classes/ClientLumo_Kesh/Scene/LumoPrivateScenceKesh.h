// The panels that create a private room and join one. The screen's node always shows; only the panels come and go.
// It also answers the buttons with which a table dismisses its room or plays again.
#pragma once

#include "GameLib/Game/Game/LumoPrivateScenceBase.h"

class LumoPrivateScenceKesh final : public LumoPrivateScenceBase, public YubSingleton<LumoPrivateScenceKesh> {
public:
    LumoPrivateScenceKesh();

    bool init() override;
    void hideAll();
    /// Closes one panel; false when none is open.
    bool BackKey();

    /// Chooses one of the server's offers of how many hands a room lasts.
    void setPlayerCoutIdex(int index);
    /// Toggles the rule with that bit. Of the rules 1 and 2 there is always exactly one.
    void setGameRuleIdex(int index);

private:
    using Sender = engine::RefCounted*;

    void bindButtons();
    void openPanel(std::string_view name);

    void Button_Show_Create_Private(Sender, WidgetUserInfo*);
    void Button_Show_Join_Private(Sender, WidgetUserInfo*);
    void Button_PrivatePlayCout(Sender, WidgetUserInfo* info);
    void ButtonGameRule(Sender, WidgetUserInfo* info);
    void Button_XZCreateRoom(Sender, WidgetUserInfo*);
    // This lobby has no rooms of these two kinds.
    void Button_ZZCreateRoom(Sender, WidgetUserInfo*) {}
    void Button_CSCreateRoom(Sender, WidgetUserInfo*) {}
    void Button_PrivateAgagin(Sender, WidgetUserInfo*);

    int m_iPlayerCoutIdex = 0;
    DWORD m_dwGameRuleMask = 0;
};
