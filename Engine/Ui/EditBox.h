// A line of text that the user types, by keyboard or input method.
#pragma once

#include "Engine/Ui/Widget.h"

#include <string>

namespace engine {

class ColorLayer;
class EditBox;
class Label;
class Layout;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    /// Not called for setText().
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The user has ended the editing with the return key.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// A tap starts the editing; the return key, the back key, a touch elsewhere or hiding the box ends it.
class EditBox : public Widget {
public:
    enum class InputMode { Any, Number };

    /// The background, which may be null, is stretched to the size of the box.
    static EditBox* create(Size size, Node* background);
    EditBox(Size size, Node* background);
    ~EditBox() override;

    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    std::string text() const;
    /// Takes the text as it is: the input mode and the maximum length limit only what is typed.
    void setText(const std::string& text);
    /// Shown while the box is empty.
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& placeholder);

    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(Rgb color);
    void setPlaceholderColor(Rgb color);

    /// In characters; 0 or less for no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    /// Whether a dot is shown for each character.
    void setPassword(bool password);

    bool isEditing() const { return m_editing; }
    void beginEditing();
    void endEditing();

    void setContentSize(Size size) override;
    void update(float dt) override;
    void onTextInput(std::string_view text) override;
    void onTextComposition(std::string_view text) override;
    void onTextFocusLost() override;
    void onKeyPressed(KeyCode key) override;

protected:
    void onExit() override;
    void onClicked() override { beginEditing(); }

private:
    bool admits(char32_t character) const;
    void replace(std::size_t from, std::size_t to, std::u32string_view replacement);
    void moveCaret(std::size_t place);
    void refresh();

    Strong<Node> m_background;
    Strong<Layout> m_viewport;
    Strong<Label> m_label;
    Strong<ColorLayer> m_caretMark;
    EditBoxDelegate* m_delegate = nullptr;

    std::u32string m_text;
    std::u32string m_composition; ///< What the input method holds and has not entered yet.
    std::string m_placeholder;
    std::size_t m_caret = 0;
    float m_blinkTime = 0;
    float m_scroll = 0; ///< How much of a long text lies left of the box.
    Rgb m_fontColor = kWhite;
    Rgb m_placeholderColor = kGray;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::Any;
    bool m_password = false;
    bool m_editing = false;
};

} // namespace engine
