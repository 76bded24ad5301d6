/*
 * Checks the helpers for angles, steps, hit tests and lists, then the mapping from the design area
 * to the window. The window tests share one setup in which the horizontal factor is 1 and the
 * vertical factor is 2, so any mix-up of the axes shows in the numbers.
 */
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/WindowInfo.h"
#include "GameLib/Game/Script/utility.h"
#include "Tests/Support/SceneTest.h"

#include <gmock/gmock.h>

using engine::Node;
using engine::Point;

namespace {

MATCHER_P2(IsAbout, x, y, "") {
    return (arg - Point{static_cast<float>(x), static_cast<float>(y)}).length() < 0.02F;
}

/// A design of 1280 x 720 in a window twice as high.
class WindowInfoTest : public SceneTest {
protected:
    WindowInfoTest() {
        // Replaces the whole float table with the design size, so no other float values are
        // available in these tests.
        ScriptDataManager::S_LIST<float>() = {{"UseWidth", 1280}, {"UseHeight", 720}};
        engine::Director::instance().setWindowSize({1280, 1440});
    }

    static Node* square() {
        Node* node = Node::create();
        node->setContentSize({100, 100});
        return node;
    }
};

} // namespace

TEST(UtilityGeometry, AnglesRunClockwise) {
    // Here straight up reads as about -90, whereas getPosByDistanceAngle counts up as 0 and right
    // as 90.
    EXPECT_NEAR(utility::getRotation({0, 0}, {0, 10}), -90.05, 0.01);
    // This angle is in radians. The offset (0, 2) from the centre turns clockwise into (2, 0),
    // giving (3, 1). getPosByAngle below takes degrees.
    EXPECT_THAT(utility::getAnglePos({1, 1}, {1, 3}, 3.1416F / 2), IsAbout(3, 1));
    EXPECT_THAT(utility::getPosByDistanceAngle(10, 0), IsAbout(0, 10));
    EXPECT_THAT(utility::getPosByDistanceAngle(10, 90), IsAbout(10, 0));
    EXPECT_THAT(utility::getPosByAngle({10, 0}, 90), IsAbout(0, -10));
}

TEST(UtilityGeometry, StepsStopAtTheirTarget) {
    EXPECT_EQ(utility::getMoveTime(Point{0, 0}, Point{3, 4}, 2), 2.5F);
    // A speed of 0 gives a time of 0 instead of a division by zero.
    EXPECT_EQ(utility::getMoveTime(Point{0, 0}, Point{3, 4}, 0), 0);
    EXPECT_EQ(utility::toDest(5, 0, -2), 3);
    // 5 + 2 would pass the target, so the step stops at 6. The step carries its own sign, as the
    // call above shows.
    EXPECT_EQ(utility::toDest(5, 6, 2), 6);
    // Goes 10 units from the first point towards the second, past it if need be. Two equal points
    // give no direction, so the point itself is returned.
    EXPECT_THAT(utility::getDistancePos({0, 0}, {3, 4}, 10), IsAbout(6, 8));
    EXPECT_EQ(utility::getDistancePos({1, 1}, {1, 1}, 10), (Point{1, 1}));

    Point place;
    // The way is 10 long, so a step of 5 ends halfway and reports false. A step of 11 lands
    // exactly on the target and reports true.
    EXPECT_FALSE(utility::MoveTo({0, 0}, {6, 8}, place, 5));
    EXPECT_THAT(place, IsAbout(3, 4));
    EXPECT_TRUE(utility::MoveTo({0, 0}, {6, 8}, place, 11));
    EXPECT_EQ(place, (Point{6, 8}));
}

TEST(UtilityGeometry, LocationsAreNearOnlyWhenBothAreKnown) {
    EXPECT_TRUE(utility::isGPS100In("30.5000:104.0000", "30.5002:104.0002"));
    EXPECT_FALSE(utility::isGPS100In("30.5000:104.0000", "30.5003:104.0003"));
    // Two equal texts are not near if they hold no location; a location has exactly two fields.
    EXPECT_FALSE(utility::isGPS100In("", ""));
    EXPECT_FALSE(utility::isGPS100In("1:2", "1:2:3"));
}

TEST(UtilityGeometry, HitTestsAndScalingFollowTheNode) {
    Node* node = Node::create();
    utility::setSpriteScaleBySize(node, {40, 40});
    EXPECT_EQ(node->scaleX(), 1) << "a node without content cannot be scaled to a size";

    node->setContentSize({20, 10});
    // Scales by 40/20 = 2 across and 40/10 = 4 upwards, so the corner (20, 10) maps to (40, 40).
    // The corner still counts as a hit.
    utility::setSpriteScaleBySize(node, {40, 40});
    EXPECT_EQ(utility::getOffectParentPos(node, {20, 10}), (Point{40, 40}));
    EXPECT_TRUE(utility::IsSpriteInTouch({40, 40}, node));
    EXPECT_FALSE(utility::IsSpriteInTouch({41, 40}, node));
    // The rectangle's origin is its centre, so it spans -2 to 2 on both axes. Its edge is outside,
    // unlike the edge of a sprite.
    EXPECT_TRUE(utility::PtInRect({{0, 0}, {4, 4}}, {-1, 1}));
    EXPECT_FALSE(utility::PtInRect({{0, 0}, {4, 4}}, {2, 0}));
}

TEST(UtilityLists, RemovesOnlyWhatIsThere) {
    LogCapture log;
    std::vector<int> list{4, 4, 5, 6};
    utility::DelIntVectorByIdex(4, list);
    utility::DelIntVectorByIdex(-1, list);
    EXPECT_EQ(log.failedChecks(), 2);
    // Removes both fours, leaving 5 and 6. The two calls above were out of range and changed
    // nothing but the count of failed checks.
    utility::DelIntVectorByValue(4, list);
    EXPECT_TRUE(utility::haveInVector(list, 5));
    utility::DelIntVectorByIdex(0, list);
    EXPECT_THAT(list, testing::ElementsAre(6));
    EXPECT_EQ(utility::getVectorIdex(list, 5), -1);
}

TEST_F(WindowInfoTest, TheDesignAreaFillsTheWindow) {
    Node* root = Node::create();
    WindowInfo::Instance()->changWinSize(root);
    EXPECT_EQ(root->toWorldSpace({1280, 720}), (Point{1280, 1440}));
    EXPECT_EQ(WindowInfo::Instance()->getRealPos({640, 360}), (Point{640, 720}));

    Node* child = square();
    root->addChild(child);
    // Undoes the stretch inherited from the root, under which the child would be 100 x 200.
    WindowInfo::Instance()->BackWinSize(child);
    EXPECT_EQ(child->worldBoundingBox().size, (engine::Size{100, 100}));
}

TEST_F(WindowInfoTest, AWidgetUndoesTheDistortionAndMovesByItsMode) {
    // Each row is mode, upward shift, shift to the right. The X variant halves the height, losing
    // 50, and the Y variant doubles the width, gaining 100. Modes 1 and 2 move by half of that, 25
    // or 50, in opposite directions. Modes 20 and -20 move by a fifth, 10 or 20, while 0 and 10
    // leave the node in place.
    const std::tuple<int, float, float> cases[] = {{0, 0, 0},  {1, 25, -50},  {2, -25, 50},
                                                   {10, 0, 0}, {20, 10, -20}, {-20, -10, 20}};
    for (const auto& [mode, up, right] : cases) {
        Node* node = square();
        WindowInfo::Instance()->BackWinSizeX(node, mode);
        EXPECT_EQ(node->scaleY(), 0.5F);
        EXPECT_EQ(node->position(), (Point{0, up})) << mode;

        // A fresh node, because the call above has already changed the scale and position of the
        // first.
        node = square();
        WindowInfo::Instance()->BackWinSizeY(node, mode);
        EXPECT_EQ(node->scaleX(), 2);
        EXPECT_EQ(node->position(), (Point{right, 0})) << mode;
    }
}
