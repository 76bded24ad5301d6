// Text in several colours, written as "[Hello :255 255 255][world:255 0 0]". Line lengths count a one-byte character
// as 1 and any other as 2, so that Latin and Chinese text share one measure.
#pragma once

#include "Engine/Scene/Node.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
}

class ColorTxt : public engine::Node {
public:
    static ColorTxt* create();
    bool init() override;

    /// Replaces what is shown. Text outside the brackets is dropped, and an element without a colour is white.
    void setShowTxt(std::string_view markup);

    /// Elements are pending until reloadData(). An empty font name or a size of 0 means this node's own.
    void insertElement(std::string_view text, engine::Rgb color, const std::string& fontName = {}, float fontSize = 0);
    void insertElement(engine::Node* node, unsigned int length);
    /// Lays the pending elements out in place of those that are shown.
    void reloadData();
    void removeAllElements();

    engine::Label* makeAtlasLabelElement(const std::string& text, const std::string& fontName, float fontSize,
                                         engine::Rgb color) const;
    void pushAtlasLine() { m_lines.emplace_back(); }
    void pushAtlasElementAtLast(engine::Node* node);

    /// 0 for no wrapping.
    unsigned int getMaxLineLength() const { return m_uMaxLineLength; }
    void setMaxLineLength(unsigned int length);
    const std::string& getFontName() const { return m_fontName; }
    void setFontName(std::string name) { m_fontName = std::move(name); }
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size; }
    float getVerticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(float spacing) { m_verticalSpacing = spacing; }

private:
    using Line = std::vector<engine::Strong<engine::Node>>;

    void breakLine();
    /// Adds the elements side by side as children, and returns the room they take.
    engine::Size layOut(const Line& line, float bottom);

    float m_verticalSpacing = 0;
    std::size_t m_lineLength = 0;
    unsigned int m_uMaxLineLength = 0;
    std::string m_fontName = "Helvetica";
    float m_fontSize = 30;
    std::vector<Line> m_lines;
};
