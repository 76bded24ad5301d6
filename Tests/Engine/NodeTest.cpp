/*
 * Checks what nodes promise about geometry, drawing order, inherited colour, lifetime and updates,
 * and what the scheduler beneath them does when its callbacks change it. Objects that nothing
 * holds live until the end of the frame, so the lifetime tests run a frame at the points where
 * something should disappear.
 */
#include "Engine/Base/Scheduler.h"
#include "Tests/Support/SceneTest.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeTest = SceneTest;

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor) {
    Node* parent = add(Node::create());
    parent->setPosition({100, 0});
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({20, 10});
    node->setAnchor({0.5F, 0.5F});
    node->setPosition({0, 50});
    node->setScaleX(2);
    node->setRotation(90);

    // The point lies 10 to the right of the anchor at (10, 5). Doubling makes that 20 and the
    // clockwise quarter turn points it down, so it lands at (100, 50 - 20).
    const Point rightEdge = node->toWorldSpace({20, 5});
    EXPECT_NEAR(rightEdge.x, 100, 1e-3);
    EXPECT_NEAR(rightEdge.y, 30, 1e-3);
    // After the turn the node reaches 5 to either side of (100, 50) and 20 up and down: 4 across
    // is inside, 6 is not.
    EXPECT_TRUE(node->containsWorldPoint({104, 69}));
    EXPECT_FALSE(node->containsWorldPoint({106, 50}));

    // A scale of zero has no inverse, so the node contains nothing, not even the point onto which
    // it collapses.
    parent->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 0}));
}

TEST_F(NodeTest, ListsChildrenAsAddedAndDrawsThemByZOrder) {
    Node* high = add(Node::create(), 2);
    Node* first = add(Node::create());
    Node* low = add(Node::create(), -1);
    Node* second = add(Node::create());
    EXPECT_THAT(scene->drawOrder().behind, ElementsAre(low));
    EXPECT_THAT(scene->drawOrder().inFront, ElementsAre(first, second, high));

    // Equal z-orders fall back to the order of adding, which puts this node first. The list of
    // children never changes with the z-order.
    high->setZOrder(0);
    EXPECT_THAT(scene->drawOrder().inFront, ElementsAre(high, first, second));
    EXPECT_THAT(scene->children(), ElementsAre(high, first, low, second));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhenAsked) {
    Node* parent = add(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor(kGray);
    parent->setOpacity(51);
    child->setOpacity(100);
    EXPECT_EQ(child->displayedColor(), kWhite);
    EXPECT_EQ(child->displayedOpacity(), 100);

    parent->setCascadesColor(true);
    parent->setCascadesOpacity(true);
    EXPECT_EQ(child->displayedColor(), kGray);
    // 100 × 51 / 255 = 20.
    EXPECT_EQ(child->displayedOpacity(), 20);
}

TEST_F(NodeTest, LivesAsLongAsItIsHeldAndAtLeastToTheEndOfTheFrame) {
    const Weak<Node> unheld = Node::create();
    const Weak<Node> child = add(Node::create());
    Strong<Node> kept = Node::create();
    const Weak<Node> watched = kept.get();
    runFrames(1);
    EXPECT_FALSE(unheld);
    ASSERT_TRUE(child);

    child->removeFromParent();
    // Out of the scene, but kept until the frame ends, so code that is still using the node can
    // finish.
    EXPECT_TRUE(child);
    runFrames(1);
    EXPECT_FALSE(child);

    EXPECT_TRUE(watched);
    // The frame in which it was made is long over, so dropping the last strong reference destroys
    // it at once.
    kept = nullptr;
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, UpdatesOnlyInTheSceneAndMayRemoveItselfFromItsUpdate) {
    struct ShortLived : Node {
        void update(float) override {
            if (++updates == 2) removeFromParent();
        }
        int updates = 0;
    };
    // Held here so that the count can still be read after the node has removed itself.
    const Strong<ShortLived> node = make<ShortLived>();
    node->setUpdatesEveryFrame(true);
    runFrames(1);
    EXPECT_EQ(node->updates, 0);

    add(node.get());
    runFrames(5);
    EXPECT_EQ(node->updates, 2);
}

TEST(Scheduler, CallbacksMayUnscheduleAndScheduleWhileTheyRun) {
    Scheduler scheduler;
    std::string calls;
    scheduler.schedule("a", &calls, [&](float) {
        scheduler.unschedule("a", &calls);
        scheduler.unschedule("b", &calls);
        scheduler.schedule("c", &calls, [&](float) { calls += 'c'; });
        calls += 'a';
    });
    scheduler.schedule("b", &calls, [&](float) { calls += 'b'; });
    scheduler.scheduleOnce("once", &calls, 1, [&](float) { calls += '1'; });

    for (int frame = 0; frame < 3; ++frame) {
        scheduler.update(0.5F);
        calls += ' ';
    }
    // In the first frame b is unscheduled before its turn, and c, added during the update, has to
    // wait. Two steps of 0.5 make up the one second of the single call, which comes before c as it
    // was scheduled earlier.
    EXPECT_EQ(calls, "a 1c c ");
}

TEST(Scheduler, TellsSelectorsApartAndRunsPostedTasksOnItsOwnThread) {
    struct Target {
        void first(float) { calls += '1'; }
        void second(float) { calls += '2'; }
        std::string calls;
    } target;
    Scheduler scheduler;
    scheduler.schedule(&Target::first, &target);
    scheduler.schedule(&Target::second, &target);
    // Scheduling the same method again does not make it run twice: the result is a single 2.
    scheduler.schedule(&Target::second, &target);
    scheduler.unschedule(&Target::first, &target);

    std::thread::id ranOn;
    // The join makes sure that the task is posted before the update that has to run it.
    std::thread([&] { scheduler.performOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    scheduler.update(kFrame);
    EXPECT_EQ(target.calls, "2");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
