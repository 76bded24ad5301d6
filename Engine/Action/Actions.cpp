/*
 * Builds the ready-made actions from two classes. A Tween calls its `begin` function when it
 * starts, which reads the node's values and returns the step to run for each progress. A Sequence
 * shares out its own progress among its children, starting each one when its turn comes. Moves go
 * through follow(), which keeps shifts made by others and sets the node on whole pixels. The steps
 * refer to the node directly and so rely on the target staying alive while the action runs.
 */
#include "Engine/Action/Actions.h"

#include "Engine/Base/Numeric.h"
#include "Engine/Platform/GLView.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

class Tween final : public Action {
public:
    Tween(float seconds, std::function<TweenStep(Node&)> begin) : Action(seconds), m_begin(std::move(begin)) {}

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        // A fresh step for each start, so an action that is run again begins from the values the
        // node has then.
        m_step = m_begin(*node);
    }

    void update(float progress) override {
        // The step may be empty: that is how delay() takes up time without doing anything.
        if (m_step) m_step(progress);
    }

private:
    // Kept after the start on purpose. The steps of callWithTarget() and splineTo() refer to
    // values captured inside this function and would be left dangling without it.
    std::function<TweenStep(Node&)> m_begin;
    TweenStep m_step;
};

class Sequence final : public Action {
public:
    explicit Sequence(const std::vector<Action*>& steps) : Action(totalDuration(steps)) {
        // Using each pointer as its own test drops the null steps.
        std::ranges::copy_if(steps, std::back_inserter(m_steps), std::identity{});
    }

    void startWithTarget(Node* node) override {
        Action::startWithTarget(node);
        m_next = 0;
        m_stepStart = 0;
    }

    void stop() override {
        Action::stop();
        stopCurrentStep();
    }

    void update(float progress) override {
        // With steps of 1 s, 0 s and 2 s, progress 0.5 gives 1.5 s. The first step is finished
        // with 1, the instant one gets its single update, and the third starts and gets (1.5 - 1)
        // / 2 = 0.25, all in one call.
        const float now = progress * duration();
        // Any step may stop the whole sequence, which clears the target.
        while (target() && (m_current || m_next < m_steps.size())) {
            if (!m_current) {
                m_current = m_steps[m_next++];
                m_current->startWithTarget(target());
                // Back to the loop's test, because starting a step may already have stopped the
                // sequence.
                continue;
            }
            const float length = m_current->duration();
            // At progress 1 the times are not compared, so rounding in the summed lengths cannot
            // leave a last step unfinished. A step of length 0 never reaches the division.
            if (progress < 1 && now < m_stepStart + length) {
                m_current->update((now - m_stepStart) / length);
                return;
            }
            m_current->update(1);
            m_stepStart += length;
            stopCurrentStep();
        }
    }

private:
    static float totalDuration(const std::vector<Action*>& steps) {
        float total = 0;
        for (const Action* step : steps)
            total += step ? step->duration() : 0;
        return total;
    }

    void stopCurrentStep() {
        // The pointer is cleared before stop() is called, so a step that stops the sequence from
        // within is not stopped twice.
        if (Action* step = std::exchange(m_current, nullptr)) step->stop();
    }

    std::vector<Strong<Action>> m_steps;
    // Points into m_steps, which owns the step. Null between two steps.
    Action* m_current = nullptr;
    std::size_t m_next = 0;
    float m_stepStart = 0;
};

/// Where a step of a move puts the node: a whole number of screen pixels away from where the move began, along each
/// axis of an upright parent. An upright picture is drawn on whole pixels, so a place between them would look as one of
/// them does; set on them, a slow move changes the node, and draws a frame, only as often as its pictures move, and the
/// node always stands where the screen shows it. Under a turned or flattened parent the step stays on its path.
Point onScreenPixels(const Node& node, Point start, Point place) {
    const GLView* const view = Director::instance().glView();
    if (!view) return place;
    const Transform toWorld = node.parent() ? node.parent()->toWorldTransform() : Transform{};
    const float pixelsPerPoint = view->renderer().pixelsPerPoint();
    const float pixelsPerX = std::abs(toWorld.xAxis.x) * pixelsPerPoint;
    const float pixelsPerY = std::abs(toWorld.yAxis.y) * pixelsPerPoint;
    // A turned parent has no axis that follows the pixels, and a scale of 0 would lead to a
    // division by zero.
    if (toWorld.xAxis.y != 0 || toWorld.yAxis.x != 0 || pixelsPerX <= 0 || pixelsPerY <= 0) return place;
    const Point apart = place - start;
    // At 1.5 pixels per point, 3.3 points are 4.95 pixels, rounded to 5, which puts the node 3.33
    // points from the start.
    return start + Point{std::round(apart.x * pixelsPerX) / pixelsPerX, std::round(apart.y * pixelsPerY) / pixelsPerY};
}

/// Moves the node along `path`, which gives a position for each progress, shifted by whatever else moves the node. Its
/// steps lie on whole pixels of the screen, and the last exactly at the path's end.
template <class Path>
TweenStep follow(Node& node, Path path) {
    return [&node, path, start = node.position(), placed = node.position(), drift = Point{}](float progress) mutable {
        // Whatever moved the node since the last step is added to the drift. If this action left
        // it at x = 10 and it now stands at 14, the drift grows by 4 and a path at 12 leads to 16.
        // Comparing with `placed`, the rounded place, keeps the rounding itself out of the drift.
        drift += node.position() - placed;
        const Point onPath = path(progress) + drift;
        placed = progress >= 1 ? onPath : onScreenPixels(node, start + drift, onPath);
        node.setPosition(placed);
    };
}

TweenStep followLine(Node& node, Point to) {
    return follow(node, [from = node.position(), to](float t) {
        return Point{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
    });
}

TweenStep followCurve(Node& node, const Bezier& curve) {
    return follow(node, [from = node.position(), curve](float t) {
        const float u = 1 - t;
        // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8.
        return from * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
               curve.end * (t * t * t);
    });
}

// Needs at least one point. With four points, progress 0.5 gives place 1.5: segment 1 and t = 0.5,
// halfway between the second and third points.
Point pointOnSpline(const std::vector<Point>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // An index beyond either end gives the end point. The tangents at the ends need this, and so
    // does progress 1, where `segment` is already the last point.
    const auto at = [&](int index) { return points[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    const auto tangent = [&](int index) { return (at(index + 1) - at(index - 1)) * ((1 - tension) / 2); };

    const float place = progress * static_cast<float>(last);
    const int segment = truncateTo(place);
    const float t = place - static_cast<float>(segment);
    const float u = 1 - t;
    return at(segment) * (u * u * (1 + 2 * t)) + tangent(segment) * (t * u * u) +
           at(segment + 1) * (t * t * (1 + 2 * u)) - tangent(segment + 1) * (t * t * u);
}

TweenStep turn(Node& node, float degrees) {
    // Set from the starting angle at each step, so unlike moves, two turns on one node do not add
    // up: the one stepped last decides.
    return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

} // namespace

Action* tween(float seconds, std::function<TweenStep(Node&)> begin) {
    return make<Tween>(seconds, std::move(begin));
}

Action* delay(float seconds) {
    return tween(seconds, [](Node&) { return TweenStep{}; });
}

Action* call(std::function<void()> function) {
    return callWithTarget([function = std::move(function)](Node*) { function(); });
}

Action* callWithTarget(std::function<void(Node*)> function) {
    return tween(0, [function = std::move(function)](Node& node) -> TweenStep {
        // An action without duration gets one update, so the function is called once for each run.
        return [&function, &node](float) { function(&node); };
    });
}

Action* removeSelf() {
    return callWithTarget(&Node::removeFromParent);
}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* moveTo(float seconds, Point destination) {
    return tween(seconds, [=](Node& node) { return followLine(node, destination); });
}

Action* moveBy(float seconds, Point offset) {
    // The destination is worked out at the start of the move, from where the node then stands.
    return tween(seconds, [=](Node& node) { return followLine(node, node.position() + offset); });
}

Action* bezierTo(float seconds, const Bezier& curve) {
    return tween(seconds, [=](Node& node) { return followCurve(node, curve); });
}

Action* bezierBy(float seconds, const Bezier& offsets) {
    return tween(seconds, [=](Node& node) {
        const Point from = node.position();
        return followCurve(node, {from + offsets.control1, from + offsets.control2, from + offsets.end});
    });
}

Action* splineTo(float seconds, std::vector<Point> points, float tension) {
    // pointOnSpline() needs a point, so an empty list just takes up the time, which keeps a
    // sequence around it in step.
    if (points.empty()) return delay(seconds);
    return tween(seconds, [points = std::move(points), tension](Node& node) {
        // At progress 0 the node is put on the first point, wherever it stood before.
        return follow(node, [&points, tension](float t) { return pointOnSpline(points, tension, t); });
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) -> TweenStep {
        return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
            node.setScaleX(std::lerp(fromX, scaleX, t));
            node.setScaleY(std::lerp(fromY, scaleY, t));
        };
    });
}

Action* rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees the difference of -340
    // becomes 20, so the node turns on to 370 instead of going back nearly a full circle.
    return tween(seconds, [=](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.0F)); });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) -> TweenStep {
        return [&node, from = static_cast<float>(node.opacity()), to = static_cast<float>(opacity)](float t) {
            // Fractions are cut off: halfway from 255 to 0 gives 127.
            node.setOpacity(truncateTo<std::uint8_t>(std::lerp(from, to, t)));
        };
    });
}

Action* fadeIn(float seconds) {
    // This does not make the node transparent first. One that is already opaque shows no change.
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

} // namespace engine::act
