// Shows UTF-8 text in a TrueType font. Anchored at its centre.
#pragma once

#include "Engine/Graphics/TextLayout.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Changes cost nothing until the label is next measured or drawn. The node's colour tints text and outline alike.
class Label : public Node {
public:
    static constexpr float kDefaultOutlineWidth = 2;

    static Label* create(std::string text, std::string fontName, float fontSize);
    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& string() const { return m_text; }
    void setString(std::string text) { change(m_text, std::move(text)); }

    const TextStyle& style() const { return m_style; }
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size) { change(m_style.fontSize, size); }
    /// As Font::named() reads it.
    void setFontName(std::string name) { change(m_style.fontName, std::move(name)); }
    void setTextColor(Rgba color) { change(m_style.color, color); }
    /// A width of 0 removes the outline.
    void setOutline(Rgba color, float width = kDefaultOutlineWidth);
    void setHorizontalAlignment(HorizontalAlignment alignment) { change(m_style.horizontalAlignment, alignment); }
    void setVerticalAlignment(VerticalAlignment alignment) { change(m_style.verticalAlignment, alignment); }
    /// See TextStyle::area. Nothing is drawn beyond a fixed side.
    void setArea(Size area) { change(m_style.area, area); }

    const TextLayout& layout() const;
    Size contentSize() const override { return layout().size(); }
    /// The same as setArea().
    void setContentSize(Size size) override { setArea(size); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        m_layout.reset();
        m_texture = nullptr;
        showChange();
    }

    bool needsPainting(float density) const;
    void paint(float density);

    std::string m_text;
    TextStyle m_style;
    mutable std::optional<TextLayout> m_layout;
    Strong<Texture> m_texture;
    Rect m_paintedArea;
    float m_paintedDensity = 0; ///< Densities are pixels to a point of the label's own space.
    float m_lastDensity = 0;
};

} // namespace engine
