/*
 * Checks the helper functions that find widgets by name and change their text, picture, opacity,
 * visibility and user info. The fixture creates a small form under the root, and most tests
 * address its parts through the root and a name. The lookup test adds bare named nodes to that
 * tree instead. Failures are read from the log, since the helpers report them there and return
 * empty results.
 */
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Tests/Support/WidgetTest.h"

#include <climits>
#include <cmath>

using namespace engine;
using testing::IsEmpty;

namespace {

class WidgetFunTest : public WidgetTest {
protected:
    WidgetFunTest() {
        loadSkin(R"(
            <WidgetNode Name="Form">
                <WidgetTxt Name="Text" FontSize="20"><UserInfo Key="Txt" Value="#/#"/></WidgetTxt>
                <WidgetImagic Name="Image" TextureInfo="large.png"><UserInfo Key="On" Value="small.png"/></WidgetImagic>
                <WidgetButton Name="Button" NomalTexture="large.png"/>
            </WidgetNode>)");
        WidgetManager::createWidget("Form", root);
    }

    static Node* addNamed(Node* parent, std::string_view name) {
        Node* const node = Node::create();
        WidgetFun::setName(node, name);
        parent->addChild(node);
        return node;
    }
};

TEST_F(WidgetFunTest, LookupPrefersTheRootThenChildrenThenEarlierSubtrees) {
    Node* const first = addNamed(root, "Panel");
    Node* const second = addNamed(root, "Panel");
    Node* const unnamed = Node::create();
    first->addChild(unnamed);
    Node* const deep = addNamed(unnamed, "Btn");
    addNamed(second, "Btn");
    addNamed(second, "OnlyInSecond");
    Node* const colons = addNamed(second, "a:b:c");

    // The first panel's subtree is searched before the second's, and the unnamed node in between
    // does not block the way.
    EXPECT_EQ(WidgetFun::getChildWidget(root, "Btn"), deep);
    // A direct child wins over the deeper node found before, although it was added later.
    Node* const direct = addNamed(root, "Btn");
    EXPECT_EQ(WidgetFun::getChildWidget(root, "Btn"), direct);
    EXPECT_EQ(WidgetFun::getChildWidget(second, "Panel"), second);
    EXPECT_EQ(WidgetFun::getChildWidget(root, "Panel:Btn"), deep);
    // A path settles on the first Panel and does not go on to the second, where the name does
    // exist.
    EXPECT_EQ(WidgetFun::getChildWidget(root, "Panel:OnlyInSecond"), nullptr);
    // A node whose whole name contains colons is found as well, so a colon does not always mean a
    // path.
    EXPECT_EQ(WidgetFun::getChildWidget(root, "a:b:c"), colons);
    EXPECT_EQ(WidgetFun::getChildWidgetByName(root, "Panel:Btn"), nullptr);
    EXPECT_EQ(WidgetFun::getChildWidget(nullptr, "Btn"), nullptr);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(WidgetFunTest, UserInfoMakesARecordButLeavesAForeignObjectAlone) {
    WidgetFun::setWidgetUserInfo(root, "K", "old");
    WidgetFun::setWidgetUserInfo(root, "K", 12);
    EXPECT_EQ(WidgetFun::getUserInfoInt(WidgetFun::getUserInfo(root), "K"), 12);
    EXPECT_EQ(WidgetFun::getUserInfoInt(WidgetFun::getUserInfo(root), "Other"), 0);

    // With some other object in the record's place, setting a value must not replace it, and
    // reading gives the "Not Find" text.
    root->setUserObject(Node::create());
    WidgetFun::setWidgetUserInfo(root, "K", "V");
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(root, "K"), "Not Find");
}

TEST_F(WidgetFunTest, TextsTakeNumbersAndFillTheirWording) {
    // The smallest value has no positive counterpart, so it cannot be printed by negating it
    // first.
    WidgetFun::setText(root, "Text", LLONG_MIN);
    EXPECT_EQ(textOf("Text"), "-9223372036854775808");
    WidgetFun::setPlaceText(root, "Text", 3);
    EXPECT_EQ(textOf("Text"), "3/#");
    // The wording is filled from the stored "#/#", not from the "3/#" now shown; otherwise the
    // result would be "3/3".
    WidgetFun::setPlaceTextKey2(root, "Text", "Txt", 3, "4");
    EXPECT_EQ(textOf("Text"), "3/4");
}

TEST_F(WidgetFunTest, ANewImageKeepsTheShownSizeOnRequest) {
    auto& sprite = widget<Sprite>("Image");
    // Without the request to keep the size, the widget shrinks to the new picture's 16 by 16.
    WidgetFun::setPlaceImagicKey(root, "Image", "On");
    EXPECT_EQ(sprite.boundingBox().size, (Size{16, 16}));

    WidgetFun::setImagic(&sprite, "missing.png", true);
    EXPECT_EQ(log.failedChecks(), 1);
    // The picture changes but the shown 16 by 16 stays, even after the failed attempt before it.
    WidgetFun::setImagic(&sprite, "other.png", true);
    EXPECT_EQ(sprite.imageName(), "other.png");
    EXPECT_EQ(sprite.boundingBox().size, (Size{16, 16}));

    WidgetFun::setButtonImagic(root, "Button", "small.png", true);
    EXPECT_EQ(widget<Button>("Button").imageFile(Button::State::Pressed), "small.png");
    EXPECT_EQ(widget("Button").boundingBox().size, (Size{64, 64}));
}

TEST_F(WidgetFunTest, AlphaIsClamped) {
    // NaN fails every ordered comparison, so it needs its own thought in a clamp; here it must end
    // as 0. Values in range are cut down, so 127.5 becomes 127.
    for (const auto& [alpha, opacity] : {std::pair{1.5F, 255}, {-1.0F, 0}, {0.5F, 127}, {NAN, 0}}) {
        WidgetFun::setImagicAple(root, "Image", alpha);
        EXPECT_EQ(widget("Image").opacity(), opacity) << alpha;
    }
}

TEST_F(WidgetFunTest, ALaterTimedVisibilityReplacesTheOneWaiting) {
    // The hiding due at one second is dropped when the showing at half a second is asked for. The
    // image's timer is separate and still fires, which shows that a second was long enough.
    WidgetFun::setVisibleByTime(root, "Text", 1, false);
    WidgetFun::setVisibleByTime(root, "Text", 0.5F, true);
    WidgetFun::setVisibleByTime(root, "Image", 1, false);
    runSeconds(1.1F);
    EXPECT_TRUE(WidgetFun::isWidgetVisble(root, "Text"));
    EXPECT_FALSE(WidgetFun::isWidgetVisble(root, "Image"));
}

TEST_F(WidgetFunTest, AMissingWidgetOrOneOfTheWrongKindIsReportedOnce) {
    // The percent sign checks that a widget's name reaches the log as it is and is not taken for a
    // format.
    WidgetFun::setText(root, "Nobody%s", "x");
    WidgetFun::setVisible(root, "Nobody%s", true);
    EXPECT_EQ(log.count("Nobody%s"), 2);
    EXPECT_TRUE(log.contains("function:setTextStr"));

    WidgetFun::setEnable(root, "Text", false);
    WidgetFun::setProgress(root, "Text", 1, 2);
    EXPECT_FALSE(WidgetFun::isChecked(root, "Image"));
    EXPECT_EQ(WidgetFun::getEditeText(root, "Button"), "");
    EXPECT_EQ(WidgetFun::getListViewWidget(root, "Form"), nullptr);
    // Two calls for a missing widget and five for one of the wrong kind make seven.
    EXPECT_EQ(log.failedChecks(), 7);
}

} // namespace
