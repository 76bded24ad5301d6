// Texts of different looks, images and other nodes, flowing one after another.
#pragma once

#include "Engine/Ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// As large as its elements until it is given a size; then they wrap at its width, starting from its top. A line feed
/// in a text always starts a new line. The elements of a line stand on its bottom.
class RichText : public Widget {
public:
    /// The tag goes to the nodes that show the element.
    struct Style {
        int tag = kNoTag;
        Rgb color = kWhite;
        std::uint8_t opacity = kOpaque;
    };

    static RichText* create();
    RichText();

    /// The empty font name means the default font.
    void appendText(const Style& style, const std::string& text, const std::string& fontName, float fontSize);
    /// Appends nothing when the file does not load.
    void appendImage(const Style& style, const std::string& file);
    /// Takes a node that has no parent.
    void appendNode(const Style& style, Node* node);

    /// All the texts, joined.
    std::string text() const;

    void setContentSize(Size size) override;

private:
    struct TextElement {
        Style style;
        std::string text;
        std::string fontName;
        float fontSize = 0;
    };
    /// Either a node or a text.
    struct Element {
        Strong<Node> node;
        TextElement text;
    };
    class Flow;

    void arrange();

    std::vector<Element> m_elements;
    Strong<Node> m_page; ///< Holds what is shown.
    std::optional<Size> m_givenSize;
};

} // namespace engine
