#include "Engine/Nodes/Label.h"

#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinDensity = 0.25F;
constexpr float kMaxDensity = 4;
/// Densities closer than this look the same.
constexpr float kSameDensity = 0.002F;
/// How far a label that is still growing is magnified before it is painted again.
constexpr float kMaxMagnification = 1.4F;

} // namespace

Label* Label::create(std::string text, std::string fontName, float fontSize) {
    auto* const label = make<Label>(std::move(text));
    label->setFontName(std::move(fontName));
    label->setFontSize(fontSize);
    return label;
}

Label::Label(std::string text, TextStyle style) : m_text(std::move(text)), m_style(std::move(style)) {
    setAnchor({0.5F, 0.5F});
}

void Label::setOutline(Rgba color, float width) {
    change(m_style.outlineColor, color);
    change(m_style.outlineWidth, width);
}

const TextLayout& Label::layout() const {
    if (!m_layout) m_layout.emplace(m_text, m_style);
    return *m_layout;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const float scale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
    if (layout().lines().empty() || !(scale > 0)) return;

    const float density = std::clamp(scale * renderer.pixelsPerPoint(), kMinDensity, kMaxDensity);
    if (needsPainting(density)) paint(density);
    m_lastDensity = density;
    // Painted roughly while its scale was changing. The next frame paints it for good if the scale has come to rest,
    // and a screen on which nothing else changes has to draw that frame.
    if (std::abs(density - m_paintedDensity) > kSameDensity) showChange();

    const Size pixels = m_texture->size();
    const Rgba color = withAlpha(displayedColor(), displayedOpacity());
    renderer.drawQuad({m_texture}, makeQuad(toWorld, m_paintedArea, {{}, pixels}, pixels, color));
}

// Text is crisp only when painted for the pixels it lands on. While its scale is changing, roughly is enough.
bool Label::needsPainting(float density) const {
    if (!m_texture || density > m_paintedDensity * kMaxMagnification) return true;
    const bool settled = std::abs(density - m_lastDensity) < kSameDensity / 10;
    return settled && std::abs(density - m_paintedDensity) > kSameDensity;
}

void Label::paint(float density) {
    m_paintedDensity = density;
    // A very long text loses detail rather than outgrow a texture.
    constexpr float kUsableSide = Image::kMaxSide - 2;
    const PixelRect natural = layout().paintedPixels(1);
    density = std::min(density, kUsableSide / std::max({natural.width, natural.height, 1}));

    const auto [x, y, width, height] = layout().paintedPixels(density);
    m_paintedArea = {{x / density, y / density}, {width / density, height / density}};
    m_texture = make<Texture>(PixelSize{width, height}, [text = layout(), density] { return text.paint(density); });
}

} // namespace engine
