// Breaks text into lines, places them in a box and paints them.
#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/Font.h"

namespace engine {

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

struct TextStyle {
    std::string fontName;
    float fontSize = 20;
    Rgba color;
    Rgba outlineColor{0, 0, 0, kOpaque};
    float outlineWidth = 0;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    /// A side of 0 follows the text. Lines wrap at a fixed width, and text that is too long for a fixed height
    /// shrinks a little and then ends in an ellipsis.
    Size area;
};

/// How many characters go on the first line of that width: none beyond a line feed, and otherwise at least one. Words
/// stay whole where they can, no line starts with closing punctuation and none ends with opening punctuation.
std::size_t firstLineLength(std::u32string_view text, Font& font, float fontSize, float width);

class TextLayout {
public:
    struct Line {
        std::u32string text;
        Point pen; ///< The start of the baseline, from the bottom left of the box.
        float width = 0;
    };

    /// What is not valid UTF-8 becomes replacement marks.
    TextLayout(std::string_view text, TextStyle style);

    /// The box, which includes the outline.
    Size size() const { return m_size; }
    const std::vector<Line>& lines() const { return m_lines; }
    /// The style's size, or less where the text had to shrink.
    float fontSize() const { return m_fontSize; }

    /// What paint() covers, counted from the box's bottom left with `density` pixels to a point.
    PixelRect paintedPixels(float density) const;
    Image paint(float density) const;

private:
    void fit(std::u32string_view text);
    /// False when the lines run out; the last one is then left too long.
    bool wrap(std::u32string_view text);
    void addLine(std::u32string_view text);
    void endInEllipsis(Line& line);
    void place();
    Size room() const;

    TextStyle m_style;
    Font* m_font;
    float m_fontSize;
    std::vector<Line> m_lines;
    Size m_size;
};

} // namespace engine
