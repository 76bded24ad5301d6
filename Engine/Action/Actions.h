// The engine's ready-made actions:
//
//     banner->runAction(act::sequence({act::moveTo(0.5F, lowered), act::delay(3), act::fadeOut(0.5F)}));
//
// Each reads the values it starts from when its turn comes, not when it is made.
#pragma once

#include "Engine/Action/Action.h"
#include "Engine/Base/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::act {

Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* callWithTarget(std::function<void(Node*)> function);
Action* removeSelf();

/// One step after another; null steps are left out. Stopping the sequence from inside a step skips the rest.
Action* sequence(const std::vector<Action*>& steps);

/// Moves add up: several may run on one node, and what else moves the node meanwhile is kept.
Action* moveTo(float seconds, Point destination);
Action* moveBy(float seconds, Point offset);

/// A cubic Bézier curve from where the node stands.
struct Bezier {
    Point control1;
    Point control2;
    Point end;
};
Action* bezierTo(float seconds, const Bezier& curve);
Action* bezierBy(float seconds, const Bezier& offsets);

/// A cardinal spline from the first point to the last, with equal time between neighbours.
Action* splineTo(float seconds, std::vector<Point> points, float tension);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);

/// The shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// From the opacity the node has.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

/// What most of the above are made of: `begin` reads the target and returns what to do for each progress.
using TweenStep = std::function<void(float progress)>;
Action* tween(float seconds, std::function<TweenStep(Node& target)> begin);

} // namespace engine::act
