#include "GameLib/Game/Widget/Nodes/ButtonEx.h"
#include "GameLib/Game/Widget/Nodes/EditBoxWidget.h"
#include "GameLib/Game/Widget/Nodes/SelectBox.h"
#include "GameLib/Game/Widget/Nodes/SliderMenu.h"
#include "Tests/GameLib/Widget/OwnNodeTest.h"

#include <limits>

using engine::Point;
using testing::ElementsAre;

namespace {

class OwnControls : public OwnNodeTest {
protected:
    template <class T>
    T* addAt(Point place, T* node) {
        node->setPosition(place);
        return add(node);
    }
};

class Slider : public OwnControls {
protected:
    Slider() {
        slider->setontrolItem(knob);
        slider->setMaxPosY(200);
        slider->setTarget([this](engine::RefCounted*) { reported.push_back(slider->getValue()); });
    }

    engine::MenuItem* knob = engine::MenuItem::create(picture("knob.png"), "");
    SliderMenu* slider = addAt({100, 100}, SliderMenu::create(knob));
    std::vector<float> reported;
};

} // namespace

TEST_F(OwnControls, ASelectBoxSwitchesWhereverItsTouchEnds) {
    auto* box = addAt({100, 100}, SelectBox::create(picture("off.png"), picture("on.png")));
    std::vector<bool> reported;
    box->addCallBack([&](engine::Node*, bool selected) { reported.push_back(selected); });

    box->setSelectStatus(true);
    box->setSelectStatus(true);
    EXPECT_EQ(box->imageFile(SelectBox::State::Normal), "on.png");
    drag({100, 100}, {500, 500});
    EXPECT_EQ(box->imageFile(SelectBox::State::Normal), "off.png");
    tap(box);
    tap(Point{500, 500});
    EXPECT_THAT(reported, ElementsAre(false, true));

    EXPECT_EQ(SelectBox::create("missing.png", "on.png"), nullptr);
}

TEST_F(OwnControls, TheTapThatEndsTheTypingPressesNoButton) {
    int presses = 0;
    auto* button = addAt({300, 240}, ButtonEx::create(picture("button.png")));
    button->setTouchHandler(
        [&](engine::Widget*, engine::TouchEvent event) { presses += event == engine::TouchEvent::Ended; });
    auto* box = addAt({400, 300}, EditBoxWidget::create({200, 40}, nullptr));
    int returns = 0;
    box->SetReturnAction([&] { ++returns; });

    tap(box);
    ASSERT_TRUE(box->isEditing());
    tap(button);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(presses, 0);
    tap(button);
    EXPECT_EQ(presses, 1);

    tap(box);
    input.keyPressed(engine::KeyCode::Enter);
    input.keyReleased(engine::KeyCode::Enter);
    EXPECT_EQ(returns, 1);
    tap(button);
    EXPECT_EQ(presses, 2);
}

TEST_F(Slider, ADragMustBeginOnTheTrackAndStopsAtTheEnds) {
    for (const Point beside : {Point{150, 200}, Point{100, 50}, Point{100, 330}})
        drag(beside, {100, 250});
    EXPECT_TRUE(reported.empty());

    input.touchBegan(0, {105, 110});
    for (const float y : {160.9F, 400.0F, 50.0F})
        input.touchMoved(0, {300, y});
    EXPECT_THAT(reported, ElementsAre(0.25F, 0.25F, 1, 1, 0, 0));
    EXPECT_EQ(knob->position(), Point{});
}

TEST_F(Slider, ATapOnTheTrackBringsTheKnobThere) {
    tap(Point{110, 250});
    EXPECT_EQ(knob->position(), (Point{0, 150}));
    EXPECT_EQ(slider->getValue(), 0.75F);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 0.75F);

    // From there the same touch drags it on, and a horizontal one goes the other way.
    drag({100, 310}, {100, 150});
    EXPECT_EQ(knob->position(), (Point{0, 50}));
    slider->setMoveByX(true);
    slider->setActValue(0);
    tap(Point{290, 95});
    EXPECT_EQ(knob->position(), (Point{190, 0}));
}

TEST_F(Slider, OnlyAVerticalOneReportsAValueSetByCode) {
    slider->setMaxValue(10);
    slider->setActValue(5);
    EXPECT_EQ(knob->position(), (Point{0, 100}));
    slider->AddPosY(20);

    slider->setMoveByX(true);
    slider->setActValue(5);
    EXPECT_EQ(knob->position(), (Point{100, 0}));
    input.touchBegan(0, {200, 100});
    input.touchMoved(0, {250, 100});
    EXPECT_THAT(reported, ElementsAre(5, 6, 7.5F));
}

TEST_F(Slider, SenselessNumbersLeaveTheKnobAtItsStart) {
    slider->setActValue(std::numeric_limits<float>::quiet_NaN());
    slider->setMaxValue(0);
    slider->setActValue(1);
    slider->setMaxPosY(0);
    slider->SetButtonPosY(50);
    EXPECT_THAT(reported, ElementsAre(0, 0, 0));
    EXPECT_EQ(knob->position(), Point{});
    EXPECT_EQ(log.failedChecks(), 2);
}
