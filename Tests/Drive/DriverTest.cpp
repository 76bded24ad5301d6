/*
 * Drives small hand-built scenes through Driver::execute and checks both the answers and what the
 * widgets noticed. named gives a node the user object by which the driver finds it, and addKey
 * builds on it a touchable square that adds its mark to clicked when a touch ends on it. The order
 * of the marks thus shows which widget each command really hit. The tests cover the choice of
 * widgets, refusals, game time, the frame observer, text and the tree.
 */
#include "Tests/Drive/Driver.h"

#include "Engine/Action/Actions.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Widget/WidgetUserInfo.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/WidgetTree.h"

#include <gmock/gmock.h>

#include <chrono>
#include <vector>

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class DriverTest : public SceneTest {
protected:
    // Returns the node with its own type, so that calls can be chained on it. The name lives in a
    // WidgetUserInfo, the only place where the driver looks for one.
    template <class T>
    T* named(Node* parent, const std::string& name, T* node) {
        node->setUserObject(make<WidgetUserInfo>(name));
        parent->addChild(node);
        return node;
    }

    /// A square whose mark is its user-info value "Id", and is noted when it is clicked.
    Widget* addKey(Node* parent, const std::string& name, float x, char mark) {
        Widget* const key = named(parent, name, Widget::create());
        dynamic_cast<WidgetUserInfo&>(*key->userObject()).userInfo["Id"] = mark;
        key->setPosition({x, 100});
        key->setContentSize({50, 50});
        key->setTouchEnabled(true);
        key->setTouchHandler([this, mark](Widget*, TouchEvent event) {
            if (event == TouchEvent::Ended) clicked += mark;
        });
        return key;
    }

    std::string clicked;
};

// The marks, in order: "tap Key" hits a, index 2 is c, Id=b is b, Panel:Key is b and its index 1
// is c. Under gives o, because the touch goes to the cover on the same spot. The tap at a point
// and the hold give a, and the drag within one key gives c. The last drag leaves its key before
// the release and adds nothing.
TEST_F(DriverTest, TapChoosesAmongTheVisibleWidgetsAndHitsWhatCoversThem) {
    Node* const hidden = named(scene, "Panel", Node::create());
    hidden->setVisible(false);
    addKey(hidden, "Key", 100, 'h');
    addKey(scene, "Key", 200, 'a');
    // An empty panel before the filled one: the search for Panel:Key must go on past the first
    // Panel.
    named(scene, "Panel", Node::create());
    Node* const panel = named(scene, "Panel", Node::create());
    addKey(panel, "Key", 300, 'b');
    addKey(panel, "Key", 400, 'c');
    addKey(scene, "Under", 500, 'u');
    addKey(scene, "Cover", 500, 'o');

    for (const char* command : {"tap Key", "tap Key 2", "tap Key Id=b", "tap Panel:Key", "tap Panel:Key 1", "tap Under",
                                "tap-at 200 100", "hold Key 0.5", "drag 390 100 410 100", "drag 200 100 300 100"})
        EXPECT_EQ(Driver::execute(command), "ok") << command;
    EXPECT_EQ(clicked, "acbbcoaac");
}

// Among the less obvious: "tap Key:Key" fails because a widget is not inside itself, "hold Key
// nan" because a time must be finite, and "type no focus" because no edit box has been tapped.
TEST_F(DriverTest, AMistakeIsAnsweredAndDoesNothing) {
    addKey(scene, "Key", 200, 'a');
    for (const char* command : {"", "jump", "tap", "tap None", "tap Key 1", "tap Key -1", "tap Key Id=z", "tap Key 0 0",
                                "tap Key:Key", "hold Key nan", "hold Key -1", "tap-at 200", "tap-at 200 y",
                                "frames 1.5", "type no focus", "text Key", "tree None", "wait None 0.05", "back now"})
        EXPECT_THAT(Driver::execute(command), StartsWith("error ")) << command;
    EXPECT_EQ(clicked, "");
}

TEST_F(DriverTest, TimePassesOnlyAsFarAsACommandNeeds) {
    Node* const late = named(scene, "Late", Node::create());
    late->setVisible(false);
    // Late shows itself after 60 s, near frame 3600, and removes itself 0.1 s or about 6 frames
    // later. After 3590 frames it is still hidden, so waiting 0 s fails. The default wait reaches
    // it, and must stop at once for it to be in the scene still.
    late->runAction(act::sequence(
        {act::delay(60), act::call([late] { late->setVisible(true); }), act::delay(0.1F), act::removeSelf()}));
    EXPECT_EQ(Driver::execute("frames 3590"), "ok");
    EXPECT_THAT(Driver::execute("wait Late 0"), StartsWith("error "));
    EXPECT_EQ(Driver::execute("wait Late"), "ok");
    EXPECT_TRUE(late->isInScene());
}

TEST_F(DriverTest, AnObserverHearsOfEachFrameFromTheTouchThatItAnswers) {
    using Clock = std::chrono::steady_clock;
    Widget* const key = addKey(scene, "Key", 200, 'a');
    Clock::time_point touched;
    key->setTouchHandler([&](Widget*, TouchEvent event) {
        if (event == TouchEvent::Began) touched = Clock::now();
    });
    std::vector<Clock::time_point> began;
    Driver::observeFrames([&](Clock::time_point at) { began.push_back(at); });
    const Clock::time_point before = Clock::now();
    EXPECT_EQ(Driver::execute("tap Key"), "ok");
    EXPECT_EQ(Driver::execute("frames 2"), "ok");
    // The observer refers to locals of this test but is kept in static state, so it has to go
    // before they do. The two frames after it must add nothing to the list.
    Driver::observeFrames(nullptr);
    EXPECT_EQ(Driver::execute("frames 2"), "ok");

    // The touch's press and its release, and the two frames.
    ASSERT_EQ(began.size(), 4U);
    // The driver notes the time before it passes the touch on, so the frame's beginning cannot lie
    // after the handler's own reading.
    EXPECT_LE(began[0], touched) << "the frame that answers the touch began with it";
    EXPECT_GE(began[0], before);
    // The first frame of "frames 2" has no input waiting and counts from its own start.
    EXPECT_GT(began[2], touched);
}

TEST_F(DriverTest, TypesAndReadsTextsOnOneLine) {
    named(scene, "Edit", EditBox::create({200, 50}, nullptr))->setPosition({300, 300});
    named(scene, "Note", Text::create("two\nlines", "", 20));
    Driver::execute("tap Edit");
    // The first blank ends the command's name and the second is typed, so reading the text back
    // shows two blanks after "ok".
    EXPECT_EQ(Driver::execute("type  發 財"), "ok");
    EXPECT_EQ(Driver::execute("text Edit"), "ok  發 財");
    EXPECT_EQ(Driver::execute("text Note"), R"(ok two\nlines)");
}

TEST_F(DriverTest, TheTreeHoldsWhatIsVisibleInWindowPoints) {
    Node* const panel = named(scene, "Panel", Node::create());
    panel->setScale(2);
    Node* const nameless = Node::create();
    panel->addChild(nameless);
    addKey(nameless, "Hidden", 100, 'h')->setVisible(false);
    Text* const text = named(nameless, "Note", Text::create("\"\xFF", "", 20));
    text->setContentSize({40, 30});
    text->setPosition({100, 50});

    // The scale of 2 puts the note's centre at (200, 100) and makes it 80x60, hence left 160 and
    // bottom 70. The nameless node is left out and its child moves up to Panel, Hidden is missing,
    // and the invalid byte becomes the replacement character.
    EXPECT_EQ(Driver::execute("tree Panel"), R"(ok {"name":"Panel","box":[0,0,0,0],"children":[)"
                                             R"({"name":"Note","text":"\"�","box":[160,70,80,60],"children":[]}]})");
}

/// A text drawn out of its shape says so, in its own axes however it is turned; one turned or scaled alike on both
/// axes does not.
TEST_F(DriverTest, TheTreeTellsAStretchedShape) {
    Node* const wide = named(scene, "Wide", Node::create());
    wide->setScaleX(1.25F);
    named(wide, "Stretched", Text::create("a", "", 20))->setRotation(90);
    Node* const even = named(scene, "Even", Node::create());
    even->setScale(3);
    named(even, "Turned", Text::create("a", "", 20))->setRotation(30);

    // Turned by 90 degrees, the text's height lies along the widened axis: 1 / 1.25 = 0.8.
    // substr(3) cuts off "ok ".
    EXPECT_FLOAT_EQ(WidgetTree::parse(Driver::execute("tree Stretched").substr(3)).stretch, 0.8F);
    EXPECT_THAT(Driver::execute("tree Turned"), Not(HasSubstr("stretch")));
}

} // namespace
