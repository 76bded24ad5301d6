// A sprite that imitates a blur with a layer of faint, randomly shifted copies of its texture. The script values
// "SpriteCout", "SpriteOpacity", "SpriteWidth1" and "SpriteWidth2" tune it.
#pragma once

#include "Engine/Nodes/Sprite.h"

class SpriteBlur : public engine::Sprite {
public:
    static SpriteBlur* create();

    /// Each texture adds a layer of its own, at full strength. The other operations act on the newest.
    void setTexture(engine::Texture* texture) override;

    /// From 0 to 1.
    float getBlurRadius() const;
    void setBlurRadius(float radius);

    /// Shifts all copies anew.
    void SortPos();

private:
    engine::Node* addCopy();

    engine::Strong<engine::Node> m_blurLayer;
};
