// How a laid-out text becomes pixels.
#include "Engine/Base/Numeric.h"
#include "Engine/Graphics/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a character may reach sideways beyond its advance, as a share of the font size.
constexpr float kOverhang = 0.125F;

/// How much of each pixel is covered, row by row from the top.
class Coverage {
public:
    explicit Coverage(PixelSize size) : m_size(size), m_values(size.width * size.height) {}

    // Reading outside gives 0, so callers can look at neighbours without checking the border.
    std::uint8_t at(int x, int y) const { return contains(x, y) ? m_values[y * m_size.width + x] : 0; }

    // Expects the glyph's rows packed without padding, since the pointer moves one value per
    // pixel. Where glyphs overlap, the greater coverage stays; they do not add up.
    void add(const Font::Glyph& glyph, int penX, int penY) {
        const std::uint8_t* value = glyph.coverage.data();
        for (int y = 0; y < glyph.size.height; ++y) {
            for (int x = 0; x < glyph.size.width; ++x, ++value) {
                if (*value) raise(penX + glyph.left + x, penY + glyph.top + y, *value);
            }
        }
    }

    /// The same shapes, grown by the radius on every side.
    Coverage grown(float radius) const {
        // Writes go to the copy while reads stay on the original, so the growth does not feed on
        // itself.
        Coverage result = *this;
        if (radius <= 0) return result;
        const std::vector<Reach> disc = discOf(radius);
        for (int y = 0; y < m_size.height; ++y) {
            for (int x = 0; x < m_size.width; ++x) {
                if (!isEdge(x, y)) continue;
                const int value = at(x, y);
                for (const Reach& reach : disc)
                    result.raise(x + reach.x, y + reach.y, std::clamp(value + reach.gain, 0, 255));
            }
        }
        return result;
    }

private:
    /// A pixel near another, and how much more than that one it is covered once the shape has grown.
    struct Reach {
        int x;
        int y;
        int gain;
    };

    // Pixels up to one beyond the radius take part, which softens the rim. For radius 2, a full
    // pixel gives 255 at distance 2, while at (2, 1), distance 2.24, the gain is -60 and leaves
    // 195.
    static std::vector<Reach> discOf(float radius) {
        std::vector<Reach> disc;
        const int extent = truncateTo(std::ceil(radius));
        for (int y = -extent; y <= extent; ++y) {
            for (int x = -extent; x <= extent; ++x) {
                const float inside = radius - std::hypot(static_cast<float>(x), static_cast<float>(y));
                if (inside > -1) disc.push_back({x, y, roundTo(inside * 255)});
            }
        }
        return disc;
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_size.width && y < m_size.height; }

    bool isEdge(int x, int y) const {
        // The four values joined by & give 255 only if each is 255. Covered pixels on the border
        // always count as edge, because outside reads as 0.
        return at(x, y) > 0 && (at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) != 255;
    }

    // Keeps the maximum, so the order of glyphs and discs does not matter, and drops what falls
    // outside.
    void raise(int x, int y, int value) {
        if (!contains(x, y)) return;
        std::uint8_t& current = m_values[y * m_size.width + x];
        if (value > current) current = value;
    }

    PixelSize m_size;
    std::vector<std::uint8_t> m_values;
};

Rgba covering(Rgba color, std::uint8_t coverage) {
    return withAlpha(color.rgb(), modulate(color.a, coverage));
}

// Blends colours with straight alpha, hence the division by the joint alpha. The early return also
// avoids dividing by zero when both are clear. White at alpha 128 with 127 left for black behind
// gives alpha 255 and channels of 255 * 128 / 255 = 128.
Rgba over(Rgba front, Rgba back) {
    const int behind = modulate(back.a, 255 - front.a);
    if (behind == 0) return front;
    const int alpha = front.a + behind;
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * front.a + b * behind) / alpha); };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), static_cast<std::uint8_t>(alpha)};
}

} // namespace

PixelRect TextLayout::paintedPixels(float density) const {
    if (m_lines.empty()) return {};
    const float outline = m_style.outlineWidth;
    const float margin = outline + m_fontSize * kOverhang;
    // All lines share one alignment, so the widest starts furthest left and ends furthest right,
    // and its stretch holds the others.
    const Line& widest = *std::ranges::max_element(m_lines, {}, &Line::width);
    const float ascent = m_font->ascent(m_fontSize);

    // The first pixel of a stretch and how many there are, kept within the side of the area if that is fixed.
    const auto pixels = [density](float from, float to, float fixedSide) {
        // Rounds outwards so that no partly touched pixel is lost: 1.3 to 4.2 points at density 2
        // is 2.6 to 8.4, so 7 pixels from 2 on.
        int first = truncateTo(std::floor(from * density));
        int last = truncateTo(std::ceil(to * density));
        if (fixedSide > 0) {
            first = std::max(first, 0);
            last = std::min(last, truncateTo(fixedSide * density));
        }
        return std::pair(first, std::max(last - first, 0));
    };
    const auto [x, width] = pixels(widest.pen.x - margin, widest.pen.x + widest.width + margin, m_style.area.width);
    const auto [y, height] = pixels(m_lines.back().pen.y + ascent - m_font->lineHeight(m_fontSize) - outline,
                                    m_lines.front().pen.y + ascent + outline, m_style.area.height);
    return {x, y, width, height};
}

Image TextLayout::paint(float density) const {
    const PixelRect area = paintedPixels(density);
    Image image({area.width, area.height});

    // The glyphs of all lines are gathered before the outline grows, so that no character's
    // outline is painted over its neighbour.
    Coverage text(image.size());
    for (const Line& line : m_lines) {
        // Turns y up into rows from the top: with area.y 0, a height of 40 and a pen at 10 points,
        // density 2 gives row 20.
        const int baseline = area.y + area.height - roundTo(line.pen.y * density);
        float penX = line.pen.x;
        for (const char32_t character : line.text) {
            // The pen advances in unrounded points and is rounded afresh for each character, so
            // errors do not pile up along the line and the spacing agrees with the layout's.
            text.add(m_font->rasterise(character, m_fontSize * density), roundTo(penX * density) - area.x, baseline);
            penX += m_font->advance(character, m_fontSize);
        }
    }

    const Coverage outline = text.grown(m_style.outlineWidth * density);
    const Rgba outlineColor = m_style.outlineWidth > 0 ? m_style.outlineColor : Rgba{0, 0, 0, 0};
    // Testing the outline alone misses no text, since grown() starts from the text's coverage and
    // only raises it. At width 0 it is a plain copy, and the clear outline colour leaves just the
    // text.
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (const std::uint8_t covered = outline.at(x, y))
                image.at(x, y) = over(covering(m_style.color, text.at(x, y)), covering(outlineColor, covered));
        }
    }
    return image;
}

} // namespace engine
