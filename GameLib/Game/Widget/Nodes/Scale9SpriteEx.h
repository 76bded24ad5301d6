// The nine-slice sprite of the skins.
#pragma once

#include "Engine/Nodes/NineSlice.h"

class Scale9SpriteEx : public engine::NineSlice {
public:
    /// Null when the file does not load.
    static Scale9SpriteEx* create(const std::string& file) {
        auto* sprite = engine::make<Scale9SpriteEx>();
        return sprite->setImage(file) ? sprite : nullptr;
    }
};
