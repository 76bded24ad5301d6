#include "Engine/Nodes/NineSlice.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

/// A stretch of one axis: where it starts and how long it is, in the picture and in the node.
struct Band {
    float sourceStart;
    float sourceLength;
    float start;
    float length;
};

/// The caps keep their length, unless the node is too small for the two of them.
std::array<Band, 3> bands(float picture, float centreStart, float centreLength, float side, bool mirrored) {
    const float first = std::clamp(centreStart, 0.0F, picture);
    const float middle = std::clamp(centreLength, 0.0F, picture - first);
    const float last = picture - first - middle;
    const float capScale = first + last > side ? side / (first + last) : 1;

    std::array<Band, 3> result{{{0, first, 0, first * capScale},
                                {first, middle, first * capScale, side - (first + last) * capScale},
                                {first + middle, last, side - last * capScale, last * capScale}}};
    // A stretched middle is sampled between the centres of its outer texels, or the caps would bleed into it.
    if (middle >= 1 && result[1].length > middle) {
        result[1].sourceStart += 0.5F;
        result[1].sourceLength -= 1;
    }
    if (mirrored) {
        for (Band& band : result)
            band = {band.sourceStart, band.sourceLength, side - band.start, -band.length};
    }
    return result;
}

Rect middleThird(Size picture) {
    const Point cap{std::floor(picture.width / 3), std::floor(picture.height / 3)};
    return {cap, {picture.width - 2 * cap.x, picture.height - 2 * cap.y}};
}

} // namespace

NineSlice* NineSlice::create() {
    return make<NineSlice>();
}

NineSlice* NineSlice::create(const std::string& file) {
    NineSlice* const slice = create();
    return slice->setImage(file) ? slice : nullptr;
}

NineSlice::NineSlice() {
    setAnchor({0.5F, 0.5F});
}

bool NineSlice::setImage(const std::string& file) {
    setTexture(TextureCache::instance().load(file));
    return m_texture != nullptr;
}

void NineSlice::setTexture(Texture* texture) {
    if (m_texture != texture) showChange();
    m_texture = texture;
    if (texture && contentSize() == Size{}) setContentSize(texture->size());
}

void NineSlice::listPictures(std::vector<Texture*>& pictures) const {
    if (m_texture) pictures.push_back(m_texture);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = contentSize();
    if (!m_texture || size.width <= 0 || size.height <= 0) return;
    const Size picture = m_texture->size();
    const Rect centre = m_centre.size == Size{} ? middleThird(picture) : m_centre;
    const Rgba color = withAlpha(displayedColor(), displayedOpacity());

    const auto columns = bands(picture.width, centre.origin.x, centre.size.width, size.width, m_flippedX);
    const auto rows = bands(picture.height, centre.origin.y, centre.size.height, size.height, m_flippedY);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // Rows count from the top.
            const Rect area{{column.start, size.height - row.start - row.length}, {column.length, row.length}};
            const Rect source{{column.sourceStart, row.sourceStart}, {column.sourceLength, row.sourceLength}};
            renderer.drawQuad({m_texture}, makeQuad(toWorld, area, source, picture, color));
        }
    }
}

} // namespace engine
