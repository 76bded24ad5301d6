/*
 * Puts one label behind the widget interface: text, size and area go straight to the label, which
 * holds the only copy this class uses.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Nodes/Label.h"

namespace engine {

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return make<Text>(text, fontName, fontSize);
}

Text::Text(const std::string& text, const std::string& fontName, float fontSize)
    : m_label(Label::create(text, fontName, fontSize)) {
    // The label's anchor is zero, whereas the widget's own is its centre.
    m_label->setAnchor({});
    addPart(m_label);
}

Text::~Text() = default;

const std::string& Text::text() const {
    return m_label->string();
}

void Text::setText(const std::string& text) {
    m_label->setString(text);
}

Size Text::contentSize() const {
    return m_label->contentSize();
}

void Text::setContentSize(Size size) {
    m_label->setArea(size);
}

} // namespace engine
