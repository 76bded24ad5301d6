/*
 * Maps a region of a texture onto the node's content rectangle and draws it as one quad. A new
 * image, texture or frame passes through setTexture(), which resets the region to the whole
 * texture; setTextureRect() and setFrame() then narrow it. When drawing, vertexAt() finds each
 * corner's place and texCoordAt() the matching texel.
 */
#include "Engine/Nodes/Sprite.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Texture* const texture = TextureCache::instance().load(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* const sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* const sprite = createWithTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchor({0.5F, 0.5F});
}

bool Sprite::setImage(const std::string& file) {
    setTexture(TextureCache::instance().load(file));
    return m_texture != nullptr;
}

const std::string& Sprite::imageName() const {
    static const std::string none;
    if (m_frame) return m_frame->name();
    return m_texture ? m_texture->file() : none;
}

void Sprite::setTexture(Texture* texture) {
    if (m_texture != texture) showChange();
    m_texture = texture;
    m_frame = nullptr;
    setTextureRect({{}, texture ? texture->size() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect) {
    changeTo(m_region, TextureRegion::untrimmed(rect));
    setContentSize(rect.size);
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Comes first, because setTexture() clears the frame and resets the region; the lines below
    // then put the frame's own in place.
    setTexture(frame->texture());
    m_frame = frame;
    changeTo(m_region, frame->region());
    setContentSize(m_region.fullSize);
}

Point Sprite::texCoordAt(Point fraction) const {
    const auto [origin, size] = m_region.rect;
    const Point along{fraction.x * size.width, fraction.y * size.height};
    // A rotated region lies on its side in the texture while its size stays upright: at origin
    // (10, 20) with size 30 by 40, fraction (1, 0) gives texel (10, 50). Otherwise only y turns
    // over, as texels count from the top.
    const Point texel = origin + (m_region.rotated ? Point{along.y, along.x} : Point{along.x, size.height - along.y});
    return {texel.x / m_texture->size().width, texel.y / m_texture->size().height};
}

Vertex Sprite::vertexAt(Point fraction, const Transform& toWorld, Rgba color) const {
    const Size full = m_region.fullSize;
    const Size part = m_region.rect.size;
    // Measured from the centre, so that flipping is a change of sign. With a full width of 100, a
    // part 40 wide and offset 10, fraction 0 gives (10 - 20) / 100 = -0.1: 0.4 of the content
    // width, or 0.6 when flipped.
    const Point inPicture{(m_region.offset.x + (fraction.x - 0.5F) * part.width) / full.width,
                          (m_region.offset.y + (fraction.y - 0.5F) * part.height) / full.height};
    const Size size = contentSize();
    const Point place{(0.5F + (m_flippedX ? -inPicture.x : inPicture.x)) * size.width,
                      (0.5F + (m_flippedY ? -inPicture.y : inPicture.y)) * size.height};
    return {toWorld.apply(place), texCoordAt(fraction), color};
}

void Sprite::listPictures(std::vector<Texture*>& pictures) const {
    if (hasPicture()) pictures.push_back(m_texture);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    // Also keeps vertexAt() from dividing by an empty size and texCoordAt() from reading a null
    // texture.
    if (!hasPicture()) return;
    const Rgba color = withAlpha(displayedColor(), displayedOpacity());
    renderer.drawQuad({m_texture, m_shading.program ? &m_shading : nullptr},
                      {vertexAt({0, 0}, toWorld, color), vertexAt({1, 0}, toWorld, color),
                       vertexAt({0, 1}, toWorld, color), vertexAt({1, 1}, toWorld, color)});
}

} // namespace engine
