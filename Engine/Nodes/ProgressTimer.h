// Shows a share of a sprite's picture, as a sector or as a bar. Anchored at its centre.
#pragma once

#include "Engine/Nodes/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type {
        Radial, ///< Sweeps clockwise about the midpoint, from straight above it.
        Bar,    ///< Grows outwards from the midpoint.
    };

    /// The sprite only lends its picture and size. With a null sprite nothing is shown.
    static ProgressTimer* create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);

    Sprite* sprite() const { return m_sprite; }

    /// Kept between 0 and 100.
    float percentage() const { return m_percentage; }
    void setPercentage(float percentage);

    Type type() const { return m_type; }
    void setType(Type type) { changeTo(m_type, type); }
    /// Whether a sector sweeps anticlockwise.
    bool isReversed() const { return m_reversed; }
    void setReversed(bool reversed) { changeTo(m_reversed, reversed); }
    /// In fractions of the picture, from its bottom left.
    Point midpoint() const { return m_midpoint; }
    void setMidpoint(Point midpoint);
    /// How much of each axis of a bar follows the percentage: (1, 0) grows in width alone.
    Point barChangeRate() const { return m_barChangeRate; }
    void setBarChangeRate(Point rate);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// The part that shows, as a fan of corners in fractions of the picture.
    std::vector<Point> sector() const;
    std::vector<Point> bar() const;

    Strong<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Point m_midpoint{0.5F, 0.5F};
    Point m_barChangeRate{1, 1};
    bool m_reversed = false;
};

namespace act {
/// From the percentage that the progress timer has. On another node it is a failed check.
Action* progressTo(float seconds, float percentage);
} // namespace act

} // namespace engine
