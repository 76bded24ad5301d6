/*
 * Drives the widgets as a user would, with touches at fixed points, and checks what their handlers
 * hear and what colour appears on the screen. Plain one-colour pictures stand for the states of a
 * control, so reading one pixel tells which is shown. A touch belongs to the widget it began on,
 * and most tests follow one from its beginning through moves to its end or cancellation. The later
 * tests turn to layout and to the menu, where a touch may pass from item to item.
 */
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CheckBox.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/RichText.h"
#include "Engine/Ui/Text.h"
#include "Tests/Engine/Ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum TouchEvent;

namespace {

// The pictures used are 100 by 40, so a button centred on one of these points is well clear of the
// other.
constexpr Point kOn{200, 200};
constexpr Point kBeside{400, 200};

class ControlTest : public UiTest {
protected:
    Button* addButton(std::vector<TouchEvent>& heard) {
        Button* const button = addAt(kOn, Button::create("red.png"));
        // The handler keeps a reference to the list, which must therefore outlive the button.
        button->setTouchHandler([&heard](Widget*, TouchEvent event) { heard.push_back(event); });
        return button;
    }

    std::vector<TouchEvent> events;
};

TEST_F(ControlTest, OnlyAReleaseOnTheButtonIsAClick) {
    addButton(events);
    input.touchBegan(0, kOn);
    input.touchMoved(0, kBeside);
    input.touchMoved(0, kOn);
    input.touchEnded(0, kOn);
    // Moves are reported both off the button and back on it; where the finger is lifted decides
    // between Ended and Cancelled. The exchange also empties the list for the next gesture.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Began, Moved, Moved, Ended));

    drag(kOn, kBeside);
    EXPECT_EQ(std::exchange(events, {}).back(), Cancelled);

    // A touch that began elsewhere is not taken over by the button it slides onto.
    drag(kBeside, kOn);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ControlTest, AButtonThatIsHiddenOrDisabledUnderTheFingerIsNotClicked) {
    Button* const button = addButton(events);
    input.touchBegan(0, kOn);
    button->setVisible(false);
    input.touchEnded(0, kOn);

    button->setVisible(true);
    input.touchBegan(0, kOn);
    button->setEnabled(false);
    input.touchEnded(0, kOn);
    // Both presses end in Cancelled although the finger was lifted on the button, so code that
    // waits for the end of a press is still told.
    EXPECT_THAT(events, ElementsAre(Began, Cancelled, Began, Cancelled));
}

TEST_F(ControlTest, TheFrontWidgetSwallowsUnlessItIsDisabledOrTakesNoTouches) {
    addButton(events);
    Layout* const cover = add(Layout::create());
    cover->setContentSize(scene->contentSize());
    const auto reachesTheButton = [&] {
        tap(kOn);
        // Takes the events out as it looks, so that one tap does not count for the next question.
        return !std::exchange(events, {}).empty();
    };

    EXPECT_TRUE(reachesTheButton());
    cover->setTouchEnabled(true);
    EXPECT_FALSE(reachesTheButton());
    cover->setEnabled(false);
    EXPECT_TRUE(reachesTheButton());
}

TEST_F(ControlTest, AHandlerMayRemoveItsWidgetAndReplaceItself) {
    for (const TouchEvent moment : {Began, Moved, Ended}) {
        const Weak<Button> button = addAt(kOn, Button::create("red.png"));
        // The handler clears itself, removes its widget and drains the pool while it is still
        // running, then uses its captures. The widget must keep the running function alive until
        // it returns, or the write through state would touch freed memory.
        button->setTouchHandler(
            [this, moment, state = std::make_shared<TouchEvent>()](Widget* sender, TouchEvent event) {
                if (event != moment) return;
                sender->setTouchHandler({});
                sender->removeFromParent();
                drainReleasePool();
                events.push_back(*state = event);
            });
        drag(kOn, kOn + Point{1, 1});
        runFrames(1);
        // The weak pointer is empty once nothing holds the button, so this also shows that the
        // touch in progress does not keep it.
        EXPECT_FALSE(button);
    }
    EXPECT_THAT(events, ElementsAre(Began, Moved, Ended));
}

TEST_F(ControlTest, AButtonShowsItsState) {
    Button* const button = addAt(kOn, Button::create("red.png", "green.png", "blue.png"));
    EXPECT_EQ(colorAt(kOn), kRed);
    input.touchBegan(0, kOn);
    EXPECT_EQ(colorAt(kOn), kGreen);

    button->setImage(Button::State::Pressed, "");
    button->setPressedTint({150, 150, 150});
    // Without a pressed picture the normal one is tinted: red 255 * 150 / 255 = 150.
    EXPECT_THAT(colorAt(kOn), isAbout({150, 0, 0}));
    input.touchMoved(0, kBeside);
    EXPECT_EQ(colorAt(kOn), kRed);

    button->setBright(false);
    EXPECT_EQ(colorAt(kOn), kBlue);
    // The parts that a button is drawn with do not appear among its children.
    EXPECT_THAT(button->children(), IsEmpty());
}

TEST_F(ControlTest, AButtonFillsTheSizeItIsGivenAndZoomsWithoutGrowingItsTouchArea) {
    Button* const button = addAt(kOn, Button::create("red.png"));
    button->setContentSize({200, 100});
    // Changing the picture after the size was set must not bring back the picture's own size.
    button->setImage(Button::State::Normal, "green.png");
    for (const bool sliced : {false, true}) {
        button->setNineSliced(sliced);
        // Half the size is 100 by 50, so the first point is just inside the corner and the second
        // just outside the right edge.
        EXPECT_EQ(colorAt(kOn + Point{98, 48}), kGreen);
        EXPECT_EQ(colorAt(kOn + Point{103, 0}), kBlack);
    }

    button->setZoomsOnPress(true);
    input.touchBegan(0, kOn);
    runSeconds(0.2F);
    // The zoom has carried the drawing past the old edge, while the bounding box still has the
    // size that was given.
    EXPECT_EQ(colorAt(kOn + Point{103, 0}), kGreen);
    EXPECT_EQ(button->boundingBox().size, (Size{200, 100}));
    input.touchEnded(0, kOn);
    EXPECT_EQ(colorAt(kOn + Point{103, 0}), kBlack);
}

TEST_F(ControlTest, AMissingImageIsOneLineAndChangesNothing) {
    EXPECT_EQ(Button::create("none.png"), nullptr);
    Button* const button = Button::create("red.png");
    EXPECT_FALSE(button->setImage(Button::State::Normal, "none.png"));
    EXPECT_EQ(button->imageFile(Button::State::Normal), "red.png");
    // Two attempts to load the same missing file leave a single line.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("none.png")));
}

TEST_F(ControlTest, ACheckBoxReportsOnlyWhatTheUserChanges) {
    CheckBox* const box = addAt(kOn, CheckBox::create("red.png", "green.png"));
    std::vector<bool> changes;
    box->setCheckHandler([&](CheckBox*, bool checked) { changes.push_back(checked); });

    tap(box);
    EXPECT_EQ(colorAt(kOn), kGreen);
    // Lifting the finger off the box changes nothing, so the next tap unchecks it.
    drag(kOn, kBeside);
    tap(box);
    EXPECT_EQ(colorAt(kOn), kRed);
    // Setting the state in code does not call the handler, which is why the list ends at two
    // entries.
    box->setChecked(true);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlTest, ATextStaysOnItsAnchorAsItGrows) {
    Text* const text = addAt(kOn, Text::create("東", "", 30));
    const float oneCharacter = text->contentSize().width;
    text->setText("東南西北");
    EXPECT_NEAR(text->contentSize().width, 4 * oneCharacter, 4);
    EXPECT_EQ(text->label().worldBoundingBox().centre(), kOn);
}

TEST_F(ControlTest, RichTextWrapsItsElementsAtTheWidthItIsGiven) {
    RichText* const rich = add(RichText::create());
    rich->setAnchor({});
    Sprite* const picture = Sprite::create("red.png");
    rich->appendText({}, "一二三四五六七", "", 20);
    rich->appendNode({}, picture);
    // Seven characters of 20 put the picture at x = 140, and its own 100 by 40 makes the whole 240
    // by 40.
    EXPECT_EQ(picture->worldBoundingBox(), (Rect{{140, 0}, {100, 40}}));
    EXPECT_EQ(rich->contentSize(), (Size{240, 40}));

    // Six characters fill the first line; the seventh and the picture share the second.
    rich->setContentSize({125, 300});
    const float lineHeight = Label::create("一", "", 20)->contentSize().height;
    // The second line is 20 + 100 = 120 wide and fits in 125. It is as high as the picture, 40,
    // and lies under one line of text.
    EXPECT_EQ(picture->worldBoundingBox(), (Rect{{20, 300 - lineHeight - 40}, {100, 40}}));

    // Nothing fits in a width of 1, so each character gets a line of its own and the picture comes
    // below the seven.
    rich->setContentSize({1, 300});
    EXPECT_EQ(picture->worldBoundingBox().top(), 300 - 7 * lineHeight);
}

TEST_F(ControlTest, AMenuActivatesTheItemOnWhichTheTouchEnds) {
    std::string chosen;
    const auto item = [&](Point place, char name) {
        MenuItem* const made = MenuItem::create("red.png", "green.png");
        made->setPosition(place);
        // The name is captured by value because it is a parameter that ends with the call, and the
        // string by reference because all the items add to it.
        made->setHandler([&chosen, name](MenuItem*) { chosen += name; });
        return made;
    };
    MenuItem* const second = item(kBeside, 'b');
    add(Menu::create({item(kOn, 'a'), second}));

    input.touchBegan(0, kOn);
    input.touchMoved(0, kBeside);
    EXPECT_EQ(colorAt(kOn), kRed);
    EXPECT_EQ(colorAt(kBeside), kGreen);
    input.touchEnded(0, kBeside);

    drag(kOn, {0, 0});
    drag({0, 0}, kOn);
    second->setEnabled(false);
    tap(kBeside);
    tap(kOn);
    // The b comes from sliding onto the second item. Ending on empty space, beginning there and
    // tapping the disabled item add nothing, and the last tap adds the a.
    EXPECT_EQ(chosen, "ba");
}

} // namespace
