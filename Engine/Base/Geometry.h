// Points, sizes, rectangles and transforms of the plane. x runs right and y up; angles are degrees clockwise.
#pragma once

#include <cmath>
#include <optional>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: where the two unit vectors and the origin end up.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point applyToVector(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Point apply(Point point) const { return applyToVector(point) + origin; }

    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;

    /// None when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToVector(inner.xAxis), outer.applyToVector(inner.yAxis), outer.apply(inner.origin)};
    }
};

} // namespace engine
