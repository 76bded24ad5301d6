/*
 * Builds a panel out of two parts, a colour fill that starts hidden and an image kept at the
 * centre, and refits both when the panel's size changes. Drawing passes through drawContent(),
 * which a subclass can override without dealing with the clipping.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"

namespace engine {

Layout* Layout::create() {
    return make<Layout>();
}

Layout::Layout() : m_fill(ColorLayer::create({}, {})), m_image(Sprite::create()) {
    setAnchor({});
    m_fill->setVisible(false);
    addPart(m_fill);
    addPart(m_image);
}

Layout::~Layout() = default;

void Layout::setBackgroundColor(Rgb color) {
    m_fill->setColor(color);
}

void Layout::setFillsBackground(bool fills) {
    m_fill->setVisible(fills);
}

bool Layout::setBackgroundImage(const std::string& file) {
    Texture* const texture = TextureCache::instance().load(file);
    if (texture) m_image->setTexture(texture);
    return texture != nullptr;
}

void Layout::setContentSize(Size size) {
    Widget::setContentSize(size);
    m_fill->setContentSize(size);
    // Only the position follows the size; the image is never stretched.
    m_image->setPosition(size.centre());
}

void Layout::drawSubtree(Renderer& renderer, const Transform& toWorld) {
    // The lambda runs inside the clip, so an override of drawContent() such as ListView's is
    // clipped as well.
    if (m_clipping)
        renderer.clipToRect(toWorld.bounds({{}, contentSize()}), [&] { drawContent(renderer, toWorld); });
    else
        drawContent(renderer, toWorld);
}

void Layout::drawContent(Renderer& renderer, const Transform& toWorld) {
    Widget::drawSubtree(renderer, toWorld);
}

} // namespace engine
