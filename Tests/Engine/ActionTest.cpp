/*
 * Steps actions on a node through frames of chosen length, and checks where the node stands, what
 * still runs and what was called. start() spends a first frame in which no time passes, so the
 * times given to runFrames() afterwards count from the action's beginning. Most tests need no
 * window; the one about drawing sets an offscreen view and counts the frames shown.
 */
#include "Engine/Action/Actions.h"
#include "Engine/Platform/GLView.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace {

class ActionTest : public SceneTest {
protected:
    /// Starts the action and takes its first step, in which no time passes.
    void start(Action* action) {
        node->runAction(action);
        runFrames(1);
    }

    // Held weakly, so that it turns null once the node is gone, as the test of removeSelf()
    // expects.
    Weak<Node> node = add(Node::create());
};

TEST_F(ActionTest, PathsPassTheirMidpointAndEndExactly) {
    struct Case {
        const char* name;
        Strong<Action> action;
        Point half;
        Point end;
    };
    // The "By" forms count from the start at {10, 10}, so bezierBy takes the same path as
    // bezierTo. Halfway, a cubic curve weighs its points 1, 3, 3, 1 out of 8: x is (10 + 30 + 270
    // + 90) / 8 = 50.
    const Case cases[] = {
        {"moveTo", act::moveTo(1, {110, 50}), {60, 30}, {110, 50}},
        {"moveBy", act::moveBy(1, {100, 0}), {60, 10}, {110, 10}},
        {"bezierTo", act::bezierTo(1, {{10, 90}, {90, 90}, {90, 10}}), {50, 70}, {90, 10}},
        {"bezierBy", act::bezierBy(1, {{0, 80}, {80, 80}, {80, 0}}), {50, 70}, {90, 10}},
        {"splineTo", act::splineTo(1, {{0, 0}, {40, 80}, {100, 0}}, 0), {40, 80}, {100, 0}},
        {"empty spline", act::splineTo(1, {}, 0), {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition({10, 10});
        start(c.action);
        runFrames(2, 0.25F);
        EXPECT_EQ(node->position(), c.half);
        // Five seconds go far past the end of a one-second action, which must stop at its end and
        // not run on.
        runFrames(1, 5);
        EXPECT_EQ(node->position(), c.end);
        EXPECT_FALSE(node->hasRunningActions());
    }
}

TEST_F(ActionTest, ActionsOnOneNodeRunTogetherAndMovesAddUp) {
    // From 350 to 10 the short way is 20 degrees forward, so halfway reads 360 and not 180.
    node->setRotation(350);
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::moveBy(1, {0, 40}));
    node->runAction(act::scaleTo(1, 3, 1));
    node->runAction(act::rotateTo(1, 10));
    start(act::fadeOut(1));
    runFrames(1, 0.5F);

    EXPECT_EQ(node->position(), (Point{50, 20}));
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->rotation(), 360);
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(node->opacity(), 127);
}

TEST_F(ActionTest, ASlowMoveIsDrawnOnlyAsOftenAsItMovesAPixelAndEndsExactly) {
    struct Case {
        const char* name;
        Point offset;
        float pointsPerPixel; ///< Of the node's parent.
        int mostDrawnFrames;
    };
    // At most one frame is drawn for each pixel moved: 8 points make 8 pixels, or 4 where two
    // points share a pixel. 180 points in 120 frames are 1.5 pixels a frame, so each frame is
    // drawn.
    const Case cases[] = {
        {"eight points in two seconds", {0, 8}, 1, 8},
        {"the same, its parent halved", {0, 8}, 2, 4},
        {"more than a pixel a frame", {180, 0}, 1, 120},
    };
    GLView::setOptions({.size = {100, 100}, .offscreen = true});
    Director& director = Director::instance();
    director.setGLView(GLView::create("test"));
    for (const Case& c : cases) {
        Node* const parent = add(Node::create());
        parent->setScale(1 / c.pointsPerPixel);
        Node* const mover = Node::create();
        parent->addChild(mover);
        mover->runAction(act::moveBy(2, c.offset));
        runFrames(1);
        // The frame that first shows the new nodes is drawn before the count begins.
        director.drawFrameIfNeeded();
        const std::uint64_t before = director.framesShown();
        for (int frame = 0; frame < 120; ++frame) {
            runFrames(1);
            director.drawFrameIfNeeded();
        }
        const auto drawn = static_cast<int>(director.framesShown() - before);
        EXPECT_EQ(mover->position(), c.offset) << c.name;
        EXPECT_LE(drawn, c.mostDrawnFrames) << c.name;
        EXPECT_GE(drawn, c.mostDrawnFrames - 1) << c.name;
        parent->removeFromParent();
    }
    // The director is shared, so the view is taken away again for the tests that follow.
    director.setGLView(nullptr);
}

TEST_F(ActionTest, ALongFrameFinishesEveryStepItCoversOnce) {
    int calls = 0;
    start(act::sequence(
        {act::moveTo(1, {100, 0}), act::call([&] { ++calls; }), nullptr, act::delay(1), act::moveBy(2, {0, 100})}));
    // Three seconds cover the move, the call and the delay, and leave one of the last move's two
    // seconds: y is 50. The null step is skipped.
    runFrames(1, 3);
    EXPECT_EQ(node->position(), (Point{100, 50}));
    runFrames(2, 3);
    EXPECT_EQ(node->position(), (Point{100, 100}));
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ASecondTakesSixtyFrames) {
    start(act::delay(1));
    // Sixty steps of a sixtieth must add up to the second without falling short through rounding,
    // and 59 must not be enough.
    runFrames(59);
    EXPECT_TRUE(node->hasRunningActions());
    runFrames(1);
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(ActionTest, AStepMayStopItsOwnSequenceOrRemoveItsNode) {
    bool wentOn = false;
    // The sequence is stopped from within its own step, so it must notice that before it goes on
    // to the next call.
    start(act::sequence({act::call([&] { node->stopAllActions(); }), act::call([&] { wentOn = true; })}));
    start(act::sequence({act::removeSelf(), act::call([&] { wentOn = true; })}));
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(node);
}

TEST_F(ActionTest, StoppingByTagLeavesTheOthersAndRemovalStopsTheSubtree) {
    Action* tagged = act::moveBy(1, {100, 0});
    tagged->setTag(7);
    node->runAction(tagged);
    start(act::moveBy(1, {0, 100}));
    node->stopActionByTag(7);
    // Half of the untagged move alone: had the tagged one gone on, x would be 50.
    runFrames(1, 0.5F);
    EXPECT_EQ(node->position(), (Point{0, 50}));

    const Weak<Node> child = Node::create();
    node->addChild(child);
    child->runAction(act::delay(100));
    node->removeFromParent();
    // The child's action had nearly all of its 100 seconds left, so this shows that a running
    // action does not keep a removed node alive.
    runFrames(1);
    EXPECT_FALSE(child);
}

} // namespace
