/*
 * Lays a text out entirely in the constructor. fit() tries ever smaller font sizes, and for each
 * of them wrap() rebuilds the lines with firstLineLength(), until they fit or the last one is cut.
 * place() must come after that, because it derives the box and the pens from the final lines and
 * font size. Coordinates are in points with y up.
 */
#include "Engine/Graphics/TextLayout.h"

#include "Engine/Base/Utf8.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》〉」』】〕’”…～％,.;:?!)]}%";
constexpr std::u32string_view kOpeningMarks = U"（《〈「『【〔‘“([{";
constexpr char32_t kEllipsis = U'…';
// From here up a line may break on either side of a character without a blank, unless punctuation
// forbids it.
constexpr char32_t kFirstWideCharacter = 0x2E80;

/// The sizes that are tried, as shares of the style's, before a text is cut short.
constexpr std::array kShrinkSteps{1.0F, 0.93F, 0.86F, 0.8F};
constexpr float kMaxFontSize = 512;
constexpr float kMaxOutlineWidth = 16;
/// Forgives rounding, so that a text fits the width it was measured with.
constexpr float kSlack = 0.01F;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

bool isAmong(char32_t character, std::u32string_view marks) {
    return marks.find(character) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isAmong(after, kClosingMarks) || isAmong(before, kOpeningMarks)) return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// NaN counts as 0.
float limited(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

/// The share of the spare room that lies before the text.
float shareBefore(auto alignment) {
    // Relies on the order of the enumerators: the first gives 0, the centre 0.5 and the last 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

// With characters 10 wide and a width of 50, "ab cdef" overflows at "e" and goes back to the break
// before "c", giving 3. "abcdefg" has no break and is cut before "f", giving 5.
std::size_t firstLineLength(std::u32string_view text, Font& font, float fontSize, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        used += font.advance(text[i], fontSize);
        if (i == 0 || text[i] == U' ') continue; // Blanks may hang over the edge.
        if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        if (used > width + kSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLayout::TextLayout(std::string_view text, TextStyle style)
    : m_style(std::move(style)), m_font(&Font::named(m_style.fontName)),
      m_fontSize(limited(m_style.fontSize, kMaxFontSize)) {
    m_style.outlineWidth = limited(m_style.outlineWidth, kMaxOutlineWidth);
    if (!text.empty() && m_fontSize > 0) fit(decodeUtf8(text));
    place();
}

// What the area leaves for the characters themselves.
Size TextLayout::room() const {
    const auto inner = [this](float side) { return side > 0 ? side - 2 * m_style.outlineWidth : kUnbounded; };
    return {inner(m_style.area.width), inner(m_style.area.height)};
}

void TextLayout::fit(std::u32string_view text) {
    // Starting no larger than the room leaves height for at least one line: size 40 in a room 28
    // high starts at 28.
    const float fullSize = std::min({m_fontSize, room().width, room().height});
    if (fullSize <= 0) return;
    for (const float step : kShrinkSteps) {
        m_fontSize = fullSize * step;
        if (wrap(text)) return;
    }
    // There is a last line here, since wrap() adds one before it reports failure.
    endInEllipsis(m_lines.back());
}

// With a room 46 high, font size 20 and line height 25, this gives 1 + floor(26.01 / 25) = 2
// lines, though two full line heights would need 50. A free height makes it infinite, so no line
// is ever the last.
bool TextLayout::wrap(std::u32string_view text) {
    // The gap that parts two lines is not needed around the outer ones.
    const float maxLines = 1 + std::floor((room().height - m_fontSize + kSlack) / m_font->lineHeight(m_fontSize));
    m_lines.clear();
    while (!text.empty()) {
        const bool isLast = static_cast<float>(m_lines.size() + 1) >= maxLines;
        const std::size_t length = firstLineLength(text, *m_font, m_fontSize, room().width);
        // A line feed that ends the text does not count as left over: "ab" and a line feed fit on
        // one last line.
        if (isLast && length + text.ends_with(U'\n') < text.size()) {
            addLine(text.substr(0, text.find(U'\n')));
            return false;
        }
        std::u32string_view line = text.substr(0, length);
        text.remove_prefix(length);
        // Either a line feed is used up here or at least one character went before, so the loop
        // always advances. Blanks are trimmed only where the text wrapped.
        if (text.starts_with(U'\n'))
            text.remove_prefix(1);
        else if (!text.empty())
            line = line.substr(0, line.find_last_not_of(U' ') + 1);
        addLine(line);
    }
    return true;
}

void TextLayout::addLine(std::u32string_view text) {
    m_lines.push_back({std::u32string(text), {}, m_font->width(text, m_fontSize)});
}

// Counts the ellipsis first, so its place is reserved: in a room of 50, with every advance 10,
// four characters stay. If not even one fits, the ellipsis stands alone.
void TextLayout::endInEllipsis(Line& line) {
    line.width = m_font->advance(kEllipsis, m_fontSize);
    std::size_t kept = 0;
    for (; kept < line.text.size(); ++kept) {
        const float advance = m_font->advance(line.text[kept], m_fontSize);
        if (line.width + advance > room().width + kSlack) break;
        line.width += advance;
    }
    line.text.resize(kept);
    line.text += kEllipsis;
}

void TextLayout::place() {
    const float outline = m_style.outlineWidth;
    const float lineHeight = m_font->lineHeight(m_fontSize);
    Size block;
    if (!m_lines.empty()) {
        block.width = std::ranges::max_element(m_lines, {}, &Line::width)->width + 2 * outline;
        block.height = lineHeight * m_lines.size() + 2 * outline;
    }
    const auto side = [](float fixed, float needed) { return fixed > 0 ? fixed : std::ceil(needed); };
    m_size = {side(m_style.area.width, block.width), side(m_style.area.height, block.height)};

    const float spareHeight = m_size.height - block.height;
    // The block counts full line heights, which wrap() does not demand, so it can exceed a fixed
    // box. The excess is then split evenly: two lines of 25 in a height of 46 start 2 above the
    // box.
    const float above = spareHeight * (spareHeight < 0 ? 0.5F : shareBefore(m_style.verticalAlignment));
    float baseline = m_size.height - above - outline - m_font->ascent(m_fontSize);
    for (Line& line : m_lines) {
        // A line wider than the box starts at its left edge instead of being pushed out beyond it.
        const float spareWidth = std::max(m_size.width - 2 * outline - line.width, 0.0F);
        line.pen = {outline + spareWidth * shareBefore(m_style.horizontalAlignment), baseline};
        baseline -= lineHeight;
    }
}

} // namespace engine
