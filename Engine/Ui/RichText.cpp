/*
 * Keeps a list of elements, each a text or a node, and lays all of them out again whenever one is
 * added or the size is set. arrange() empties the page and sends the elements through a Flow,
 * which cuts texts into labels and stacks the lines downwards from y = 0. Labels are made anew
 * each time, while appended nodes are held by their elements and put back.
 */
#include "Engine/Ui/RichText.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/Sprite.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

void applyStyle(const RichText::Style& style, Node& node) {
    node.setTag(style.tag);
    node.setColor(style.color);
    node.setOpacity(style.opacity);
}

} // namespace

/// Fills a page line by line, downwards from its origin.
class RichText::Flow {
public:
    Flow(Node& page, float width) : m_page(page), m_width(width) {}

    void add(Node* node) {
        const Size size = node->boundingBox().size;
        // The line must end before the node joins it, as endLine() places and forgets everything
        // in m_line.
        if (!fits(size.width)) endLine();
        m_page.addChild(node);
        m_line.push_back(node);
        m_lineSize = {m_lineSize.width + size.width, std::max(m_lineSize.height, size.height)};
    }

    void add(const TextElement& element) {
        Font& font = Font::named(element.fontName);
        const std::u32string characters = decodeUtf8(element.text);
        std::u32string_view rest = characters;
        while (!rest.empty()) {
            if (rest.front() == U'\n') {
                // Gives an empty line the height of its font; otherwise two line feeds in a row
                // would leave no gap.
                m_lineSize.height = std::max(m_lineSize.height, font.lineHeight(element.fontSize));
                endLine();
                rest.remove_prefix(1);
                continue;
            }
            // When not even the next character fits, the text starts on a fresh line and is cut to
            // the full width.
            if (!fits(font.advance(rest.front(), element.fontSize))) endLine();
            const std::size_t length = firstLineLength(rest, font, element.fontSize, m_width - m_lineSize.width);
            Label* const label = Label::create(encodeUtf8(rest.substr(0, length)), element.fontName, element.fontSize);
            applyStyle(element.style, *label);
            add(label);
            rest.remove_prefix(length);
            // What remains did not fit. Before a line feed the branch above ends the line; ending
            // it here too would add a blank one.
            if (!rest.empty() && rest.front() != U'\n') endLine();
        }
    }

    /// Returns the size of all the lines.
    Size finish() {
        // The last line has no line feed to end it, and until it is ended its nodes are neither
        // placed nor measured.
        endLine();
        return m_size;
    }

private:
    bool fits(float width) const {
        constexpr float kRounding = 1;
        // An empty line takes anything, so a node wider than the page gets a line of its own
        // instead of being put off forever. With a width of 100, a line of 60 still takes 41, but
        // not 42.
        return m_line.empty() || m_lineSize.width + width <= m_width + kRounding;
    }

    void endLine() {
        m_size = {std::max(m_size.width, m_lineSize.width), m_size.height + m_lineSize.height};
        Point pen{0, -m_size.height};
        for (Node* node : m_line) {
            const Rect box = node->boundingBox();
            // Puts the lower left corner of the box at the pen, wherever the node is anchored.
            node->setPosition(pen + (node->position() - box.origin));
            pen.x += box.size.width;
        }
        m_line.clear();
        m_lineSize = {};
    }

    Node& m_page;
    float m_width;
    std::vector<Node*> m_line;
    Size m_lineSize;
    Size m_size;
};

RichText* RichText::create() {
    return make<RichText>();
}

RichText::RichText() : m_page(Node::create()) {
    m_page->setCascadesColor(true);
    m_page->setCascadesOpacity(true);
    addPart(m_page);
}

void RichText::appendText(const Style& style, const std::string& text, const std::string& fontName, float fontSize) {
    m_elements.push_back({nullptr, {style, text, fontName, fontSize}});
    arrange();
}

void RichText::appendImage(const Style& style, const std::string& file) {
    if (Sprite* const image = Sprite::create(file)) appendNode(style, image);
}

void RichText::appendNode(const Style& style, Node* node) {
    if (!VERIFY(node && !node->parent(), "an element must exist and have no parent")) return;
    applyStyle(style, *node);
    m_elements.push_back({node, {}});
    arrange();
}

std::string RichText::text() const {
    std::string joined;
    // A node's element has an empty text and adds nothing.
    for (const Element& element : m_elements)
        joined += element.text.text;
    return joined;
}

void RichText::setContentSize(Size size) {
    m_givenSize = size;
    arrange();
}

void RichText::arrange() {
    // Detached and not removed, so that the actions of the caller's nodes go on.
    while (!m_page->children().empty())
        m_page->children().back()->detachFromParent();

    // A given width of 0 or less does not wrap, though the given size still becomes the content
    // size.
    const bool wraps = m_givenSize && m_givenSize->width > 0;
    Flow flow(*m_page, wraps ? m_givenSize->width : std::numeric_limits<float>::infinity());
    for (const Element& element : m_elements) {
        if (element.node)
            flow.add(element.node);
        else
            flow.add(element.text);
    }
    const Size filled = flow.finish();
    // Names the base class, because the override here would record the size as given and call
    // arrange() again without end.
    Widget::setContentSize(m_givenSize.value_or(filled));
    // The lines hang below the page's origin, so the origin goes to the top edge.
    m_page->setPosition({0, contentSize().height});
}

} // namespace engine
