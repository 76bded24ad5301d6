// How a list moves along one axis: with the finger, on by inertia, and back from beyond its ends.
#pragma once

namespace engine {

class ScrollAxis {
public:
    /// From 0 to the range, and beyond either while it bounces.
    float offset() const { return m_offset; }
    bool isGliding() const;

    void setRange(float range);
    void setBounces(bool bounces) { m_bounces = bounces; }
    void rewind();

    void grab();
    void drag(float distance);
    void letGo() { m_held = false; }

    void update(float dt);

private:
    /// How far the offset lies outside the range; negative before its start.
    float overshoot() const;
    void stopAtEnds();

    float m_offset = 0;
    float m_range = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_held = false;
    bool m_bounces = false;
};

} // namespace engine
