// The lobby's volume panel. A slider takes effect at once, and lasts beyond this run once it has been saved.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"

struct WidgetUserInfo;

class LumoSetScence final : public engine::Node, public YubSingleton<LumoSetScence> {
public:
    LumoSetScence();

    /// Opens the panel, which applies the stored volumes.
    bool init() override;
    void hideAll();

private:
    using Sender = engine::RefCounted*;

    static void SetBarSider1(Sender slider, WidgetUserInfo*);
    static void SetBarSider2(Sender slider, WidgetUserInfo*);
    void Button_HomeSet(Sender, WidgetUserInfo*);
    /// Saves. The layout's own action closes the panel.
    void Button_HideSet(Sender, WidgetUserInfo*);
};
