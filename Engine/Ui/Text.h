// A text as a widget.
#pragma once

#include "Engine/Ui/Widget.h"

#include <string>

namespace engine {

class Label;

/// Always as large as its label.
class Text : public Widget {
public:
    /// The empty font name means the default font.
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    Text(const std::string& text, const std::string& fontName, float fontSize);
    ~Text() override;

    const std::string& text() const;
    void setText(const std::string& text);

    /// For the font, the text colour, the outline, the area and the alignment.
    Label& label() const { return *m_label; }

    Size contentSize() const override;
    /// Sets the label's area.
    void setContentSize(Size size) override;

private:
    Strong<Label> m_label;
};

} // namespace engine
