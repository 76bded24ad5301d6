// A fading ribbon along the way that this node has come across the window, by its own moves or its ancestors'.
#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Node.h"

#include <deque>

namespace engine {

class MotionStreak : public Node {
public:
    struct Shape {
        float fadeSeconds = 0;
        float minSegment = 0; ///< The shortest move that lengthens the ribbon.
        float width = 0;
    };

    /// The picture's width lies across the ribbon and its top at the tail. Null when the file does not load.
    static MotionStreak* create(const Shape& shape, const std::string& file);
    MotionStreak(const Shape& shape, Texture* texture);

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Joint {
        Point place;
        float secondsLeft;
    };

    /// The two sides of the ribbon at a joint.
    std::array<Vertex, 2> edgesAt(std::size_t index) const;

    Shape m_shape;
    Strong<Texture> m_texture;
    std::deque<Joint> m_joints; ///< Oldest first.
};

} // namespace engine
