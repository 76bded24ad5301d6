/*
 * Edits a text held as UTF-32, so that the caret, the length limit and each deletion count code
 * points and not bytes. Typing and deleting go through replace() and caret moves through
 * moveCaret(); both end in refresh(), which redraws label, caret and scroll from the fields. An
 * unfinished composition is only drawn at the caret and is no part of m_text. Editing is tied to
 * the text focus: endEditing() gives the focus up, and onTextFocusLost() clears the state and
 * tells the delegate.
 */
#include "Engine/Ui/EditBox.h"

#include "Engine/Base/Utf8.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Layout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFontSize = 24;
constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr char32_t kPasswordDot = U'●';

InputDispatcher& input() {
    return Director::instance().input();
}

} // namespace

EditBox* EditBox::create(Size size, Node* background) {
    return make<EditBox>(size, background);
}

EditBox::EditBox(Size size, Node* background)
    : m_background(background), m_viewport(Layout::create()), m_label(Label::create("", "", kFontSize)),
      m_caretMark(ColorLayer::create({}, {})) {
    setTouchEnabled(true);
    if (background) {
        background->setAnchor({});
        background->setPosition({});
        addPart(background);
    }
    m_label->setAnchor({0, 0.5F});
    m_caretMark->setAnchor({0, 0.5F});
    m_viewport->setPosition({kPadding, 0});
    m_viewport->setClipping(true);
    m_viewport->setCascadesOpacity(true);
    m_viewport->addChild(m_label);
    m_viewport->addChild(m_caretMark);
    addPart(m_viewport);
    EditBox::setContentSize(size);
}

EditBox::~EditBox() = default;

std::string EditBox::text() const {
    return encodeUtf8(m_text);
}

void EditBox::setText(const std::string& text) {
    m_text = decodeUtf8(text);
    moveCaret(m_text.size());
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    m_placeholder = placeholder;
    refresh();
}

void EditBox::setFontName(const std::string& name) {
    m_label->setFontName(name);
    refresh();
}

void EditBox::setFontSize(float size) {
    m_label->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Rgb color) {
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceholderColor(Rgb color) {
    m_placeholderColor = color;
    refresh();
}

void EditBox::setPassword(bool password) {
    m_password = password;
    refresh();
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (m_background) m_background->setContentSize(size);
    // A box 200 wide leaves 176 for the text; one narrower than both paddings gets 0 and not a
    // negative width.
    m_viewport->setContentSize({std::max(size.width - 2 * kPadding, 0.0F), size.height});
    refresh();
}

void EditBox::beginEditing() {
    // A second call while editing changes nothing, so the caret stays put and the delegate hears
    // of one beginning.
    if (std::exchange(m_editing, true)) return;
    input().setTextFocus(this);
    setUpdatesEveryFrame(true);
    moveCaret(m_text.size());
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (m_editing) input().setTextFocus(nullptr);
}

void EditBox::onTextFocusLost() {
    m_editing = false;
    // Cleared before refresh(), so an unfinished composition vanishes from view without entering
    // the text.
    m_composition.clear();
    setUpdatesEveryFrame(false);
    refresh();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::onExit() {
    endEditing();
    Widget::onExit();
}

void EditBox::update(float dt) {
    m_blinkTime = std::fmod(m_blinkTime + dt, kBlinkPeriod);
    m_caretMark->setVisible(m_blinkTime < kBlinkPeriod / 2);
    if (!isShown()) endEditing();
}

bool EditBox::admits(char32_t character) const {
    // Digits alone: neither a sign nor a decimal point gets in.
    if (m_inputMode == InputMode::Number) return character >= U'0' && character <= U'9';
    return character >= U' ' && character != U'\x7F';
}

void EditBox::onTextInput(std::string_view text) {
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, [this](char32_t character) { return !admits(character); });
    if (m_maxLength > 0) {
        const auto limit = static_cast<std::size_t>(m_maxLength);
        // With a limit of 10 and 8 characters present, 5 typed ones are cut to 2. The inner min
        // keeps the unsigned subtraction from wrapping when setText(), which does not check the
        // limit, has put in more than 10.
        typed.resize(std::min(typed.size(), limit - std::min(limit, m_text.size())));
    }
    m_composition.clear();
    replace(m_caret, m_caret, typed);
}

void EditBox::onTextComposition(std::string_view text) {
    m_composition = decodeUtf8(text);
    moveCaret(m_caret);
}

void EditBox::onKeyPressed(KeyCode key) {
    if (!m_composition.empty()) return; // The keys belong to the input method.

    // Both places stop at the ends of the text, so Backspace at 0 becomes an empty replace(), of
    // which the delegate is not told.
    const std::size_t before = m_caret > 0 ? m_caret - 1 : 0;
    const std::size_t after = std::min(m_caret + 1, m_text.size());
    switch (key) {
    case KeyCode::Backspace: replace(before, m_caret, {}); break;
    case KeyCode::Delete: replace(m_caret, after, {}); break;
    case KeyCode::Left: moveCaret(before); break;
    case KeyCode::Right: moveCaret(after); break;
    case KeyCode::Home: moveCaret(0); break;
    case KeyCode::End: moveCaret(m_text.size()); break;
    case KeyCode::Back: endEditing(); break;
    case KeyCode::Enter:
        endEditing();
        if (m_delegate) m_delegate->editBoxReturn(this);
        break;
    case KeyCode::Other: break;
    }
}

void EditBox::replace(std::size_t from, std::size_t to, std::u32string_view replacement) {
    m_text.replace(from, to - from, replacement);
    moveCaret(from + replacement.size());
    if (m_delegate && (from != to || !replacement.empty())) m_delegate->editBoxTextChanged(this, text());
}

void EditBox::moveCaret(std::size_t place) {
    // Must not exceed the size of m_text: refresh() inserts the composition there, and a place
    // beyond the end throws. So m_text is changed first wherever both change.
    m_caret = place;
    m_blinkTime = 0;
    refresh();
}

void EditBox::refresh() {
    std::u32string shown = std::u32string(m_text).insert(m_caret, m_composition);
    if (m_password) shown.assign(shown.size(), kPasswordDot);
    m_label->setString(shown.empty() ? m_placeholder : encodeUtf8(shown));
    m_label->setColor(shown.empty() ? m_placeholderColor : m_fontColor);

    const float fontSize = m_label->fontSize();
    const Size room = m_viewport->contentSize();
    float caretX = 0;
    if (m_editing) {
        Font& font = Font::named(m_label->style().fontName);
        caretX = font.width(shown.substr(0, m_caret + m_composition.size()), fontSize);
        // As little scrolling as keeps the caret in sight and leaves no gap at the right.
        const float visibleWidth = room.width - kCaretWidth;
        // With 98 visible, a text 150 wide and the caret at its end, a scroll of 0 becomes 52,
        // which puts the caret at 98. Moving the caret to 30 then lowers the scroll to 30. For a
        // text shorter than the view the last term is negative, and the max brings the scroll back
        // to 0.
        m_scroll = std::min({m_scroll, caretX, font.width(shown, fontSize) - visibleWidth});
        m_scroll = std::max({m_scroll, caretX - visibleWidth, 0.0F});
    } else {
        m_scroll = 0;
    }

    m_label->setPosition({-m_scroll, room.height / 2});
    m_caretMark->setPosition({caretX - m_scroll, room.height / 2});
    m_caretMark->setContentSize({kCaretWidth, fontSize});
    m_caretMark->setColor(m_fontColor);
    m_caretMark->setVisible(m_editing);
}

} // namespace engine
