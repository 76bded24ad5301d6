/*
 * Fills the content size with a single quad that has no texture. The constructor splits its colour
 * into the node's colour and opacity, which drawing reads back as displayed.
 */
#include "Engine/Nodes/ColorLayer.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Rgba color, Size size) {
    return make<ColorLayer>(color, size);
}

ColorLayer::ColorLayer(Rgba color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    Layer::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const Rgba color = withAlpha(displayedColor(), displayedOpacity());
    renderer.drawQuad({}, makeQuad(toWorld, {{}, contentSize()}, {}, {1, 1}, color));
}

} // namespace engine
