// Opens the help panel. Its pages, and turning and closing them, are all in the layout.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"

struct WidgetUserInfo;

class LumoHelpScence final : public engine::Node, public YubSingleton<LumoHelpScence> {
public:
    LumoHelpScence();

    bool init() override;
    void hideAll();

private:
    void Button_BangZhu(engine::RefCounted*, WidgetUserInfo*);
};
