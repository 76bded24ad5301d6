// A rectangle filled with the node's colour and opacity. Anchored at its bottom left.
#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(Rgba color, Size size);
    ColorLayer(Rgba color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
