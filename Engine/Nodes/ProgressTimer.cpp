/*
 * Turns a percentage into a polygon in fractions of the picture, either a sector or a rectangle,
 * and draws it as a triangle fan with the sprite's texture. The setters clamp their input, and the
 * geometry relies on those ranges. The action at the end animates the percentage through the same
 * setter.
 */
#include "Engine/Nodes/ProgressTimer.h"

#include "Engine/Action/Actions.h"
#include "Engine/Base/Check.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

Point withinUnitSquare(Point point) {
    return {std::clamp(point.x, 0.0F, 1.0F), std::clamp(point.y, 0.0F, 1.0F)};
}

/// Where a ray from inside the unit square leaves it. The angle is clockwise from straight up.
Point edgePoint(Point from, float radians) {
    const Point direction{std::sin(radians), std::cos(radians)};
    const auto distance = [](float start, float step) {
        // An axis the ray never moves along must not win the minimum below. From inside the
        // square, the other axis reaches its edge within 1.
        constexpr float kBeyondAnyEdge = 2;
        return step == 0 ? kBeyondAnyEdge : ((step > 0 ? 1.0F : 0.0F) - start) / step;
    };
    return from + direction * std::min(distance(from.x, direction.x), distance(from.y, direction.y));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return make<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer(Sprite* sprite) : m_sprite(sprite) {
    lend(sprite);
    setAnchor({0.5F, 0.5F});
    // The size is copied once, here.
    if (sprite) Node::setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Not-a-number fails the comparison and becomes 0.
    changeTo(m_percentage, percentage > 0 ? std::min(percentage, kFull) : 0);
}

void ProgressTimer::setMidpoint(Point midpoint) {
    changeTo(m_midpoint, withinUnitSquare(midpoint));
}

void ProgressTimer::setBarChangeRate(Point rate) {
    changeTo(m_barChangeRate, withinUnitSquare(rate));
}

std::vector<Point> ProgressTimer::sector() const {
    // An anticlockwise sector is the mirror image of a clockwise one.
    const auto mirrored = [this](Point point) { return m_reversed ? Point{1 - point.x, point.y} : point; };
    // The sweep is computed clockwise in mirrored space, and the finished fan is mirrored back.
    const Point centre = mirrored(m_midpoint);
    const float sweep = kFullTurn * m_percentage / kFull;

    // Starts with the centre and the point straight above it on the top edge.
    std::vector<Point> fan{centre, {centre.x, 1}};
    float reached = 0;
    for (const Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
        const float angle = std::atan2(corner.x - centre.x, corner.y - centre.y);
        // Corners come in clockwise order, but atan2 turns negative past half a turn. From the
        // middle they lie at 45, 135, 225 and 315 degrees; at 75 percent the first three are
        // passed and the fan ends at (0, 0.5).
        reached = angle < reached ? angle + kFullTurn : angle;
        if (reached < sweep) fan.push_back(corner);
    }
    fan.push_back(edgePoint(centre, sweep));
    std::ranges::transform(fan, fan.begin(), mirrored);
    return fan;
}

std::vector<Point> ProgressTimer::bar() const {
    // At 25 percent, a rate of (1, 0) gives a length of (0.25, 1).
    const Point length = Point{1, 1} - m_barChangeRate * (1 - m_percentage / kFull);
    // Centres the bar on the midpoint but keeps it inside the picture: a length of 0.25 starts at
    // 0.375 for a midpoint of 0.5, and at 0 for a midpoint of 0.
    const auto start = [](float middle, float extent) { return std::clamp(middle - extent / 2, 0.0F, 1 - extent); };
    const Point low{start(m_midpoint.x, length.x), start(m_midpoint.y, length.y)};
    const Point high = low + length;
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_sprite || !m_sprite->hasPicture()) return;
    const Rgba color = withAlpha(displayedColor(), displayedOpacity());
    const std::vector<Point> fan = m_type == Type::Radial ? sector() : bar();

    std::vector<Vertex> triangles;
    // Every triangle shares the first point, so six points give four triangles.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        for (const Point corner : {fan[0], fan[i - 1], fan[i]})
            triangles.push_back(m_sprite->vertexAt(corner, toWorld, color));
    }
    renderer.drawTriangles({m_sprite->texture()}, triangles);
}

Action* act::progressTo(float seconds, float percentage) {
    return tween(seconds, [percentage](Node& target) -> TweenStep {
        auto* const timer = dynamic_cast<ProgressTimer*>(&target);
        if (!VERIFY(timer, "progressTo needs a progress timer")) return {};
        // The start is read when a target is supplied, not when the action is created. A goal of
        // 150 from 0 is full after two thirds of the progress, because the setter clamps.
        return [timer, percentage, from = timer->percentage()](float progress) {
            timer->setPercentage(std::lerp(from, percentage, progress));
        };
    });
}

} // namespace engine
