/*
 * Maps rectangles to their upright bounds and inverts affine maps.
 */
#include "Engine/Base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::bounds(const Rect& rect) const {
    // A rotation can make any corner the outermost, so all four are mapped.
    const Point a = apply({rect.left(), rect.bottom()});
    const Point b = apply({rect.right(), rect.bottom()});
    const Point c = apply({rect.left(), rect.top()});
    const Point d = apply({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return std::nullopt;

    Transform result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first. Scale 2 with origin (10, 0) has determinant 4 and gives axes
    // of 0.5 and origin (-5, 0).
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace engine
