/*
 * Feeds a scrolling list finger input and checks the item corners, scroll offset, pixel colours
 * and clicks that result. The fixture builds and fills the list before each test, and the button
 * handlers note their indices in one shared vector. The y axis points up, so a rising finger
 * raises the offset and brings later items into view.
 */
#include "Engine/Ui/ListView.h"

#include "Engine/Ui/Button.h"
#include "Tests/Engine/Ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The list covers 100 to 300 on both axes. Its twenty buttons lie 50 apart and leave 790 to scroll.
class ListViewTest : public UiTest {
protected:
    static constexpr float kRange = 790;

    ListViewTest() {
        list->setContentSize({200, 200});
        list->setItemMargin(10);
        fill(20);
    }

    void fill(int count) {
        list->removeAllItems();
        for (int i = 0; i < count; ++i) {
            Button* const button = Button::create("red.png");
            button->setTouchHandler([this, i](Widget*, TouchEvent event) {
                if (event == TouchEvent::Ended) clicked.push_back(i);
            });
            list->addChild(button);
        }
        // Positions must be right at once, since swipe touches the list before it runs a frame.
        list->layOutItems();
    }

    /// Moves the finger up by that much in each of five frames, and lifts it after resting.
    void swipe(float step, int restingFrames = 0) {
        Point finger{150, 180};
        input.touchBegan(0, finger);
        for (int i = 0; i < 5; ++i) {
            input.touchMoved(0, finger += {0, step});
            runFrames(1);
        }
        // With no resting frames the finger lifts while still moving, which is what starts a
        // glide.
        runFrames(restingFrames);
        input.touchEnded(0, finger);
    }

    // In the list's own coordinates, scrolling included. In the vertical list y is 160 - 50 * item
    // + offset, so item 19 ends at 160 - 950 + 790 = 0.
    Point cornerOf(std::size_t item) const { return list->children().at(item)->boundingBox().origin; }
    float offset() const { return list->scrollOffset().y; }

    ListView* const list = addAt({100, 100}, ListView::create());
    std::vector<int> clicked;
};

TEST_F(ListViewTest, ItemsLineUpByDirectionAndGravity) {
    using enum ListView::Direction;
    using enum ListView::Gravity;
    const struct {
        ListView::Direction direction;
        ListView::Gravity gravity;
        Point second;
    } cases[] = {
        {Vertical, Top, {0, 110}},     {Vertical, CentreHorizontal, {50, 110}}, {Vertical, Right, {100, 110}},
        {Horizontal, Top, {110, 160}}, {Horizontal, CentreVertical, {110, 80}}, {Horizontal, Bottom, {110, 0}},
    };
    for (const auto& each : cases) {
        list->setDirection(each.direction);
        list->setGravity(each.gravity);
        runFrames(1);
        EXPECT_EQ(cornerOf(1), each.second);
    }
}

TEST_F(ListViewTest, ADragThatStartsOnAButtonScrollsAndCancelsThePress) {
    // Button 2 spans y 160 to 200, so the finger lands on it, and five points of movement are too
    // few to scroll.
    drag({150, 180}, {150, 185});
    EXPECT_THAT(std::exchange(clicked, {}), ElementsAre(2)) << "a shaky tap is still a tap";

    drag({150, 180}, {150, 280});
    EXPECT_EQ(offset(), 100);
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_FALSE(dynamic_cast<Button&>(*list->children()[2]).isPressed());

    // At offset 100 the items stand two places higher, so the same point now hits button 4.
    tap(Point{150, 180});
    EXPECT_THAT(clicked, ElementsAre(4));
}

TEST_F(ListViewTest, WhatIsScrolledOutIsNeitherSeenNorTouched) {
    // At offset 20 the first button spans y 280 to 320 and crosses the list's edge at 300, so the
    // pixels at 298 and 302 fall on either side of it.
    drag({150, 180}, {150, 200});
    EXPECT_EQ(colorAt({150, 298}), kRed);
    EXPECT_EQ(colorAt({150, 302}), kBlack);
    tap(Point{150, 302});
    EXPECT_THAT(clicked, IsEmpty());

    list->setClipping(false);
    EXPECT_EQ(colorAt({150, 302}), kRed);
    EXPECT_EQ(colorAt({150, 50}), kRed);
}

TEST_F(ListViewTest, AFlingGlidesOnAndATouchStopsItWithoutClicking) {
    swipe(20, 30);
    runSeconds(1);
    EXPECT_EQ(offset(), 100) << "the finger had come to rest";

    swipe(20);
    runFrames(10);
    const float stopped = offset();
    EXPECT_GT(stopped, 300);
    input.touchBegan(0, list->children()[8]->worldBoundingBox().centre());
    input.touchEnded(0, list->children()[8]->worldBoundingBox().centre());
    runSeconds(1);
    EXPECT_EQ(offset(), stopped);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ListViewTest, TheEndsHoldOrSpringBack) {
    swipe(-20);
    EXPECT_EQ(offset(), 0);

    list->setBounces(true);
    swipe(-20);
    EXPECT_LT(offset(), -20);
    EXPECT_GT(offset(), -100);
    runSeconds(2);
    EXPECT_EQ(offset(), 0);

    swipe(100);
    runSeconds(3);
    EXPECT_EQ(offset(), kRange);
    EXPECT_EQ(cornerOf(19).y, 0);
}

TEST_F(ListViewTest, RefillingStartsFromTheTopEvenUnderAFinger) {
    swipe(20);
    input.touchBegan(0, {150, 180});
    // The finger is still down while the old buttons go. Two buttons take 90 of the list's 200, so
    // nothing is left to scroll and the first rests at 200 - 40 = 160.
    fill(2);
    runFrames(2);
    input.touchEnded(0, {150, 180});
    runSeconds(1);
    EXPECT_EQ(cornerOf(0).y, 160);
    EXPECT_THAT(clicked, IsEmpty());
}

} // namespace
