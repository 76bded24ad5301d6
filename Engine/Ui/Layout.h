// A panel: a rectangle with a background, which can clip its children.
#pragma once

#include "Engine/Ui/Widget.h"

#include <string>

namespace engine {

class ColorLayer;
class Sprite;

/// Anchored at its bottom left, and without a background at first.
class Layout : public Widget {
public:
    static Layout* create();
    Layout();
    ~Layout() override;

    /// The colour fills the panel only while setFillsBackground() is on.
    void setBackgroundColor(Rgb color);
    void setFillsBackground(bool fills);
    /// Shown in its own size at the centre. False, with nothing changed, when the file does not load.
    bool setBackgroundImage(const std::string& file);

    /// Whether what lies outside the panel is neither drawn nor touched.
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { changeTo(m_clipping, clipping); }

    void setContentSize(Size size) override;
    bool showsChildrenAt(Point world) const override { return !m_clipping || containsWorldPoint(world); }

protected:
    void drawSubtree(Renderer& renderer, const Transform& toWorld) override;
    /// Draws what the panel clips, if it clips.
    virtual void drawContent(Renderer& renderer, const Transform& toWorld);

private:
    Strong<ColorLayer> m_fill;
    Strong<Sprite> m_image;
    bool m_clipping = false;
};

} // namespace engine
