/*
 * Builds text of several colours and lines out of child nodes. The insert functions only collect
 * elements in m_lines, breaking lines by a count of character widths; nothing becomes a child
 * until reloadData() places the lines and sets the content size. That call also empties the
 * collection, so the next insert begins a new text.
 */
#include "GameLib/Game/Widget/Nodes/ColorTxt.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Nodes/Label.h"
#include "GameLib/Game/Script/utility.h"

#include <algorithm>

ColorTxt* ColorTxt::create() {
    return engine::makeInitialised<ColorTxt>();
}

bool ColorTxt::init() {
    setCascadesColor(true);
    setCascadesOpacity(true);
    return true;
}

// Each pair of brackets holds a text and, after a colon, an optional colour. "x[Hi]y[You]" shows
// "Hi" and "You" in white; whatever stands outside the brackets is dropped.
void ColorTxt::setShowTxt(std::string_view markup) {
    while (true) {
        const std::size_t open = markup.find('[');
        const std::size_t close = markup.find(']', open);
        if (close == std::string_view::npos) break;

        const auto fields = utility::split(markup.substr(open + 1, close - open - 1), ":");
        insertElement(fields.empty() ? std::string_view() : fields[0],
                      fields.size() > 1 ? utility::parseColour(fields[1]) : engine::kWhite);
        markup.remove_prefix(close + 1);
    }
    reloadData();
}

void ColorTxt::insertElement(std::string_view text, engine::Rgb color, const std::string& fontName, float fontSize) {
    VERIFY(!text.empty(), "should not null");
    const auto push = [&](const std::string& piece) {
        pushAtlasElementAtLast(makeAtlasLabelElement(piece, fontName, fontSize, color));
    };
    // A limit of 0 means none: the text stays in one label.
    if (m_uMaxLineLength == 0) {
        push(std::string(text));
        return;
    }

    // An earlier element may have filled the line exactly.
    if (m_lineLength == m_uMaxLineLength) breakLine();
    std::string piece;
    for (const std::string& character : utility::parseUTF8(text)) {
        const bool isLineFeed = character == "\n";
        // A character of several bytes counts as two. With a limit of 4, "abcé" reaches 3 after
        // the "c", and 3 + 2 is too much, so "abc" is pushed and "é" opens the next line.
        const std::size_t width = character.size() == 1 ? 1 : 2;
        if (isLineFeed || m_lineLength + width > m_uMaxLineLength) {
            push(std::exchange(piece, {}));
            breakLine();
        }
        if (!isLineFeed) piece += character;
        m_lineLength += width;
    }
    if (!piece.empty()) push(piece);
}

void ColorTxt::insertElement(engine::Node* node, unsigned int length) {
    if (!VERIFY(node, "should not null")) return;
    if (m_uMaxLineLength != 0) {
        VERIFY(length <= m_uMaxLineLength, "len should be less than m_uMaxLineLength");
        m_lineLength += length;
        if (m_lineLength > m_uMaxLineLength) breakLine();
    }
    // layOut() places elements by their left and bottom edges, so the anchor has to be that
    // corner.
    node->setAnchor({});
    pushAtlasElementAtLast(node);
}

void ColorTxt::breakLine() {
    pushAtlasLine();
    m_lineLength = 0;
}

void ColorTxt::reloadData() {
    VERIFY(!m_lines.empty(), "reload data was empty");
    // Taken out first, because removeAllElements() clears m_lines along with the old children.
    const std::vector<Line> lines = std::exchange(m_lines, {});
    removeAllElements();

    engine::Size size;
    // Goes from the last line up, since heights are added from the bottom. Three lines of height
    // 20 with a spacing of 2 start at 0, 22 and 44, and the total is 64.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line != lines.rbegin()) size.height += m_verticalSpacing;
        const engine::Size room = layOut(*line, size.height);
        size = {std::max(size.width, room.width), size.height + room.height};
    }
    setContentSize(size);
}

// Puts the elements side by side: widths of 30 and 20 give x positions 0 and 30 and a room 50
// wide, as high as the tallest.
engine::Size ColorTxt::layOut(const Line& line, float bottom) {
    engine::Size room;
    for (engine::Node* element : line) {
        element->setPosition({room.width, bottom});
        addChild(element);
        const engine::Size size = element->contentSize();
        room = {room.width + size.width, std::max(room.height, size.height)};
    }
    return room;
}

void ColorTxt::removeAllElements() {
    m_lines.clear();
    m_lineLength = 0;
    removeAllChildren();
}

engine::Label* ColorTxt::makeAtlasLabelElement(const std::string& text, const std::string& fontName, float fontSize,
                                               engine::Rgb color) const {
    // An empty font name, or a size that truncates to 0 such as 0.5, selects the defaults of this
    // text.
    auto* label = engine::Label::create(text, fontName.empty() ? m_fontName : fontName,
                                        engine::truncateTo(fontSize) == 0 ? m_fontSize : fontSize);
    label->setHorizontalAlignment(engine::HorizontalAlignment::Left);
    label->setVerticalAlignment(engine::VerticalAlignment::Top);
    label->setAnchor({});
    label->setColor(color);
    return label;
}

void ColorTxt::pushAtlasElementAtLast(engine::Node* node) {
    // The first element opens the first line; back() needs one to exist.
    if (m_lines.empty()) pushAtlasLine();
    m_lines.back().emplace_back(node);
}

void ColorTxt::setMaxLineLength(unsigned int length) {
    // A width of 1 could not hold a character that counts as two.
    VERIFY(length != 1, "len should bigger than 2");
    m_uMaxLineLength = length;
}
