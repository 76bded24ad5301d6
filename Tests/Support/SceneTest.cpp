/*
 * Steps the director by hand and feeds touches to its input dispatcher. A fixture's scene runs
 * from its construction to its destruction. Taps and drags deliver all their touches at once, with
 * no frame in between, so what needs time to respond needs runFrames or runSeconds afterwards.
 */
#include "Tests/Support/SceneTest.h"

#include <cmath>

using namespace engine;

void runFrames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        Director::instance().advance(dt);
}

void runSeconds(float seconds) {
    // Rounds to the nearest frame, as a quotient just under 30 would otherwise lose one: 0.5 s is
    // 30 frames.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void tap(Point place) {
    Director::instance().input().touchBegan(0, place);
    Director::instance().input().touchEnded(0, place);
}

void tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->worldBoundingBox().centre());
}

void drag(Point from, Point to) {
    constexpr int kSteps = 4;
    InputDispatcher& input = Director::instance().input();
    input.touchBegan(0, from);
    // A drag from x = 0 to 100 moves to 25, 50, 75 and 100, so the last move is already where the
    // finger lifts.
    for (int step = 1; step <= kSteps; ++step)
        input.touchMoved(0, from + (to - from) * (static_cast<float>(step) / kSteps));
    input.touchEnded(0, to);
}

SceneTest::SceneTest() {
    Director::instance().runScene(scene);
}

SceneTest::~SceneTest() {
    Director::instance().runScene(nullptr);
    // The members are destroyed after this body, so the log is still there during this last frame.
    runFrames(1);
}

void engine::PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    PrintTo(rect.size, out);
    *out << " at ";
    PrintTo(rect.origin, out);
}
