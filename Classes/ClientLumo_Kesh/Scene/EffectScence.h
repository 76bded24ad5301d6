// A see-through layer over every screen, for effects that belong to none of them.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"

class EffectScence final : public YubSingleton<EffectScence>, public engine::Node {
public:
    EffectScence();

    /// A shower of coins, which removes itself. Each call starts one more.
    void ShowGoldEffect();
};
