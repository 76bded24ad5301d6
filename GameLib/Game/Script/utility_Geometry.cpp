// Distances, angles, locations, and the place of a node.
#include "Engine/Base/Check.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Scene/Node.h"
#include "GameLib/Game/Script/utility.h"

#include <cmath>

using engine::Point;

namespace {

/// Layouts and animations are tuned to this value.
constexpr float kRoughPi = 3.14F;
// Below this gap MoveTo counts as arrived, which also keeps it from dividing by a distance of
// zero.
constexpr float kArrivalDistance = 0.0001F;
constexpr float kShortestDistance = 0.001F;
constexpr double kNearbyDegrees = 0.0004166667;

/// Counter-clockwise from the x axis.
float angleOf(Point vector) {
    return std::atan2(vector.y, vector.x);
}

Point polar(float length, float radians) {
    return {length * std::cos(radians), length * std::sin(radians)};
}

// Turns a clockwise angle from straight up into a counter-clockwise one from the x axis: 0 becomes
// half of kRoughPi, 90 becomes 0.
float radiansOfBearing(float degreesFromUp) {
    return (90 - degreesFromUp) / 180 * kRoughPi;
}

} // namespace

// Takes two "number:number" texts and compares them as points on a flat plane. A text without
// exactly two fields is never near, while a field that is no number counts as 0.
bool utility::isGPS100In(std::string_view a, std::string_view b) {
    const auto first = split(a, ":");
    const auto second = split(b, ":");
    if (first.size() != 2 || second.size() != 2) return false;
    const Point offset{parseFloat(first[0]) - parseFloat(second[0]), parseFloat(first[1]) - parseFloat(second[1])};
    return offset.length() < kNearbyDegrees;
}

// Cuts the decimals into pairs: 10.375 gives 10, 37 and 50. For a negative value the remainders
// are negative too.
void utility::getGPSValue(std::string_view text, int& degrees, int& hundredths, int& tenThousandths) {
    const float value = parseFloat(text);
    degrees = engine::truncateTo(value);
    hundredths = engine::truncateTo(value * 100) % 100;
    tenThousandths = engine::truncateTo(value * 10'000) % 100;
}

// The sign of the step is ignored and the target is never passed: 8 going to 10 by 3 gives 10.
float utility::toDest(float value, float target, float step) {
    return value < target ? fMin(value + fAbs(step), target) : fMax(value - fAbs(step), target);
}

// On arrival out becomes exactly the destination, so no rounding error is left over. Both points
// are taken by value, so out may be the caller's own from variable.
bool utility::MoveTo(Point from, Point to, Point& out, float step) {
    const float distance = (to - from).length();
    const bool arrives = distance < kArrivalDistance || step >= distance;
    out = arrives ? to : from + (to - from) * (step / distance);
    return arrives;
}

float utility::getMoveTime(Point from, Point to, float speed) {
    return getMoveTime(0, (to - from).length(), speed);
}

float utility::getMoveTime(float from, float to, float speed) {
    return speed > 0 ? fAbs(to - from) / speed : 0;
}

// Negated because angleOf counts counter-clockwise: a target straight up gives about -90.
float utility::getRotation(Point from, Point to) {
    return -angleOf(to - from) * 180 / kRoughPi;
}

// A distance beyond the target carries on along the same line. A negative one gives back the
// start, not a point behind it.
Point utility::getDistancePos(Point from, Point target, float distance) {
    const float apart = (target - from).length();
    if (distance < kShortestDistance || apart < kShortestDistance) return from;
    return from + (target - from) * (distance / apart);
}

// The angle is subtracted, so positive radians turn the point clockwise around the center.
Point utility::getAnglePos(Point center, Point point, float radians) {
    const Point arm = point - center;
    return center + polar(arm.length(), angleOf(arm) - radians);
}

Point utility::getPosByDistanceAngle(float distance, float degrees) {
    return polar(distance, radiansOfBearing(degrees));
}

// Turns the vector clockwise by the degrees. The quarter turn inside radiansOfBearing is taken off
// again with the same rough pi, so 0 degrees leaves the direction as it was.
Point utility::getPosByAngle(Point vector, float degrees) {
    return polar(vector.length(), angleOf(vector) + radiansOfBearing(degrees) - kRoughPi / 2);
}

// The origin is taken as the middle of the rectangle and the border is outside: a width of 10
// accepts x offsets between -5 and 5.
bool utility::PtInRect(const engine::Rect& rect, Point point) {
    const Point offset = point - rect.origin;
    return fAbs(offset.x) < rect.size.width / 2 && fAbs(offset.y) < rect.size.height / 2;
}

Point utility::getOffectParentPos(const engine::Node* node, Point point) {
    return node->toParentTransform().apply(point);
}

// An axis on which the content has no extent keeps its scale, since there is nothing to divide by.
void utility::setSpriteScaleBySize(engine::Node* node, engine::Size size) {
    if (!node) return;
    const engine::Size content = node->contentSize();
    if (content.width > 0) node->setScaleX(size.width / content.width);
    if (content.height > 0) node->setScaleY(size.height / content.height);
}

bool utility::IsSpriteInTouch(Point world, const engine::Node* sprite) {
    return sprite && sprite->containsWorldPoint(world);
}

bool utility::isAllVisible(const engine::Node* node) {
    return node && node->isShown();
}

void utility::DelIntVectorByIdex(int index, std::vector<int>& list) {
    if (VERIFY(index >= 0 && index < std::ssize(list))) list.erase(list.begin() + index);
}
