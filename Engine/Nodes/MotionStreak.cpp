/*
 * Records the node's world position as it moves and draws a textured ribbon through the recorded
 * joints. Each update ages the joints, drops the expired ones and may add a new one; drawing turns
 * neighbouring joints into triangles.
 */
#include "Engine/Nodes/MotionStreak.h"

#include "Engine/Base/Numeric.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"

#include <algorithm>

namespace engine {

MotionStreak* MotionStreak::create(const Shape& shape, const std::string& file) {
    Texture* const texture = TextureCache::instance().load(file);
    return texture ? make<MotionStreak>(shape, texture) : nullptr;
}

MotionStreak::MotionStreak(const Shape& shape, Texture* texture) : m_shape(shape), m_texture(texture) {
    setUpdatesEveryFrame(true);
}

void MotionStreak::update(float dt) {
    // A ribbon of two joints or more fades with every frame; a single joint shows nothing.
    const bool wasShown = m_joints.size() > 1;
    for (Joint& joint : m_joints)
        joint.secondsLeft -= dt;
    std::erase_if(m_joints, [](const Joint& joint) { return !(joint.secondsLeft > 0); });

    const Point place = toWorldSpace({});
    // Measured from the newest joint. The floor of 1 keeps a resting node from adding joints every
    // frame.
    if (m_joints.empty() || (place - m_joints.back().place).length() >= std::max(m_shape.minSegment, 1.0F))
        m_joints.push_back({place, m_shape.fadeSeconds});
    // The earlier state counts too, so that the frame in which the ribbon vanishes is also drawn.
    if (wasShown || m_joints.size() > 1) showChange();
}

// Needs at least two joints, as the last index is a divisor.
std::array<Vertex, 2> MotionStreak::edgesAt(std::size_t index) const {
    const std::size_t last = m_joints.size() - 1;
    // Runs from the joint before to the one after, or to the joint itself at either end. For
    // joints at x = 0, 10 and 20 and a width of 4, the middle one gets (20, 0), and so (0, 2)
    // across.
    const Point along = m_joints[std::min(index + 1, last)].place - m_joints[index > 0 ? index - 1 : 0].place;
    const Point across = along == Point{} ? Point{} : Point{-along.y, along.x} * (m_shape.width / 2 / along.length());

    const Joint& joint = m_joints[index];
    // With an opacity of 200 and half the time left, alpha is 100.
    const auto alpha = truncateTo<std::uint8_t>(displayedOpacity() * joint.secondsLeft / m_shape.fadeSeconds);
    const Rgba color = withAlpha(displayedColor(), alpha);
    const float down = static_cast<float>(index) / last;
    return {{{joint.place + across, {0, down}, color}, {joint.place - across, {1, down}, color}}};
}

// Joints are already in world space, so the transform is not applied again.
void MotionStreak::draw(Renderer& renderer, const Transform& /*toWorld*/) {
    std::vector<Vertex> triangles;
    for (std::size_t i = 1; i < m_joints.size(); ++i) {
        const auto from = edgesAt(i - 1);
        const auto to = edgesAt(i);
        // Two triangles share the diagonal from[1] to to[0]; three joints give twelve vertices.
        triangles.insert(triangles.end(), {from[0], from[1], to[0], to[0], from[1], to[1]});
    }
    renderer.drawTriangles({m_texture}, triangles);
}

} // namespace engine
