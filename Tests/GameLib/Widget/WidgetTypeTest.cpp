/*
 * Applies text properties to widgets of several types and checks the engine nodes that result. The
 * fixture loads one template per type; a helper creates a fresh widget from it and sets key and
 * value pairs in the given order. The tests then read size, colour, texture or children from the
 * node, and the log for values that were refused. Two tests also change the window's size, and the
 * last one builds a form whose parts partly fail.
 */
#include "Engine/Nodes/ClippingNode.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/ListView.h"
#include "Engine/Ui/RichText.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Script/WindowInfo.h"
#include "Tests/Support/WidgetTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class WidgetTypeTest : public WidgetTest {
protected:
    WidgetTypeTest() {
        loadSkin(R"(
            <WidgetNode Name="Node"><WidgetTxt Name="Caption" FontSize="20"/></WidgetNode>
            <WidgetImagic Name="Image" TextureInfo="large.png"/>
            <WidgetTxt Name="Text" ShowTxt="text" FontSize="20"/>
            <WidgetButton Name="Button" NomalTexture="large.png" PressTexture="AutoPress"/>
            <WidgetEdit Name="Edit" BackTexture="small.png" Size="200 40" ShowTxt="hint"/>
            <WidgetRichText Name="Rich"/>
            <WidgetList Name="List"/>
            <WidgetClipper Name="Clipper"><WidgetPanle Name="Hole" Size="10 10"/></WidgetClipper>)");
    }

    /// A fresh widget of the template, with the properties applied in order.
    template <class T = Node>
    T& with(const std::string& name, const std::vector<stringKeyValue>& properties) {
        // Removing the former widget lets the lookup by name find the new one. It also ends the
        // life of a reference returned earlier.
        root->removeAllChildren();
        Node* const node = WidgetManager::createWidget(name, root);
        for (const auto& [key, value] : properties)
            WidgetFun::setWidgetProperty(node, key, value);
        return widget<T>(name);
    }
};

TEST_F(WidgetTypeTest, CommonProperties) {
    root->setPosition({100, 50});
    EXPECT_EQ(with("Node", {{"ParentPos", ""}}).position(), (Point{100, 50}));
    // A comma instead of a space does not leave the earlier 5 5 in place; the position falls back
    // to zero.
    EXPECT_EQ(with("Node", {{"Pos", "5 5"}, {"Pos", "1,2"}}).position(), Point{});
    EXPECT_EQ(with("Node", {{"Oder", "-2"}}).zOrder(), -2);
    // ScaleX overrides one axis of the earlier Scale, so the box is 20 by 60. The anchor at the
    // middle of the top edge puts its corner at -10, -60.
    EXPECT_EQ(with("Node", {{"Size", "10 20"}, {"AnchorPos", "0.5 1"}, {"Scale", "3"}, {"ScaleX", "2"}}).boundingBox(),
              (Rect{{-10, -60}, {20, 60}}));
    EXPECT_EQ(with("Node", {{"AddMotion", "1:2:3:small.png"}}).children().size(), 2U);

    with("Node",
         {{"UserInfo", "K|a:b"}, {"UserInfo", "K|later"}, {"ChildProperty", "Caption:ShowTxt:hi"}, {"Card", "1"}})
        .setOpacity(10);
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(root, "Node", "K"), "a:b");
    EXPECT_EQ(textOf("Caption"), "hi");
    EXPECT_EQ(widget("Caption").displayedOpacity(), 10);
    EXPECT_THAT(log.errors(), IsEmpty());

    // Each of these values lacks its last part and fails one check.
    with("Node", {{"AddMotion", "1:2:3"}, {"UserInfo", "K"}, {"ChildProperty", "Caption:ShowTxt"}});
    EXPECT_EQ(log.failedChecks(), 3);
}

TEST_F(WidgetTypeTest, BackWinSizeUndistortsOnlyWhenAskedTo) {
    loadPackagedScripts();
    // This window is half as wide for its height as the undistorted 2560 by 1440, hence the factor
    // 0.5. Any text but a plain "true" leaves the scale at 1.
    Director::instance().setWindowSize({1280, 1440});
    EXPECT_EQ(with("Node", {{"BackWinSizeX", "true"}}).scaleY(), 0.5);
    for (const char* value : {"false", "true:1:1", ""})
        EXPECT_EQ(with("Node", {{"BackWinSizeX", value}}).scaleY(), 1) << value;
}

/// Either correction narrows the widget; the one that would widen it over its neighbours does nothing, so that a
/// widget naming both keeps its shape on a phone's window and on a tablet's.
TEST_F(WidgetTypeTest, BackWinSizeNeverWidensAWidget) {
    loadPackagedScripts();
    const std::vector<stringKeyValue> both = {{"BackWinSizeX", "true"}, {"BackWinSizeY", "true"}};
    // 2560 by 720 is twice as wide for its height as 2560 by 1440, which needs no correction, and
    // 1280 by 1440 is half as wide.
    const std::tuple<Size, float, float> windows[] = {
        {{2560, 720}, 0.5F, 1}, {{1280, 1440}, 1, 0.5F}, {{2560, 1440}, 1, 1}};
    for (const auto& [window, scaleX, scaleY] : windows) {
        // The shared instance belongs to the previous window, so it is dropped before the size
        // changes and its ratios are not used for the next one.
        delete WindowInfo::pInstance();
        Director::instance().setWindowSize(window);
        const Node& node = with("Node", both);
        EXPECT_EQ(node.scaleX(), scaleX) << window.width << "x" << window.height;
        EXPECT_EQ(node.scaleY(), scaleY) << window.width << "x" << window.height;
    }
}

TEST_F(WidgetTypeTest, OpacitiesKeepTheirLowBitsWhateverTheNumber) {
    EXPECT_EQ(with("Image", {{"Aple", "0.5"}}).opacity(), 127);
    // OPacity keeps the low byte, 300 - 256 = 44. Aple is clamped instead: the low byte of -3
    // times 255 would be 3, not 0.
    EXPECT_EQ(with("Image", {{"OPacity", "300"}}).opacity(), 44);
    EXPECT_EQ(with("Image", {{"Aple", "-3"}}).opacity(), 0);
    EXPECT_EQ(with("Image", {{"Aple", "3e38"}}).opacity(), 255);
}

TEST_F(WidgetTypeTest, ImageAndTextProperties) {
    // The numbers after the colon are x, y, width and height of the part of the picture to show.
    EXPECT_EQ(with<Sprite>("Image", {{"ImagicTexture", "small.png:1 2 3 4"}}).textureRect(), (Rect{{1, 2}, {3, 4}}));
    EXPECT_EQ(with("Image", {{"ImagicSize", "32 128"}}).boundingBox().size, (Size{32, 128}));
    // The unknown second value leaves the wrapping as the first one set it.
    EXPECT_EQ(with<Sprite>("Image", {{"UV", "GL_REPEAT"}, {"UV", "odd"}}).texture()->wrap(), TextureWrap::Repeat);

    // The percent sign must not be read as a format. Three colour numbers imply full alpha, and
    // the outline's width follows its colour after the colon. No alignment is given, so the check
    // for centred text covers the default.
    const auto& text = with<Text>(
        "Text", {{"ShowTxt", "100%s"}, {"Color", "1 2 3"}, {"Dimensions", "90 40"}, {"OutLine", "9 9 9 255:3"}});
    EXPECT_EQ(text.text(), "100%s");
    EXPECT_EQ(text.contentSize(), (Size{90, 40}));
    EXPECT_EQ(text.label().style().color, (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(text.label().style().outlineWidth, 3);
    EXPECT_EQ(text.label().style().horizontalAlignment, engine::HorizontalAlignment::Centre);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(WidgetTypeTest, AKeyOfAnotherTypeIsIgnoredButACommonOneApplies) {
    Node& node = with("Node", {});
    // The type named in the call decides which keys apply, and the node is not a button or an
    // image. Tag is common to the types and takes effect even under an unknown type name.
    WidgetManager::changePropertyByType(&node, "WidgetButton", "Aple", "0");
    WidgetManager::changePropertyByType(&node, "WidgetImagic", "Color", "1 2 3");
    WidgetManager::changePropertyByType(&node, "NoSuchType", "Tag", "4");
    EXPECT_EQ(node.opacity(), 255);
    EXPECT_EQ(node.color(), kWhite);
    EXPECT_EQ(node.tag(), 4);
    EXPECT_EQ(log.failedChecks(), 1);
}

TEST_F(WidgetTypeTest, ControlProperties) {
    const auto& button =
        with<Button>("Button", {{"PressTexture", "small.png"}, {"ShowTxt", "OK"}, {"Enable", "false"}});
    EXPECT_EQ(button.imageFile(Button::State::Pressed), "small.png");
    EXPECT_EQ(WidgetFun::getButtonTxt(root, "Button"), "OK");
    // Enable switches off all three states; the test fails if one of them stays on.
    EXPECT_FALSE(button.isBright() || button.isEnabled() || button.isTouchEnabled());

    auto& box = with<EditBox>("Edit", {{"Pos", "300 300"}, {"MaxCout", "3"}, {"TypeNumber", ""}, {"InputMode", "x"}});
    // The box takes typed text once it has been tapped. Letters are dropped before the limit of
    // three is applied: "1a2b34" gives "123", whereas cutting first would leave "12".
    tap(&box);
    box.onTextInput("1a2b34");
    EXPECT_EQ(WidgetFun::getEditeText(root, "Edit"), "123");
    EXPECT_EQ(box.placeholder(), "hint");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(WidgetTypeTest, ContainerProperties) {
    // The invalid direction 99 does not undo the horizontal 2 before it.
    auto& list = with<ListView>("List", {{"Size", "400 64"}, {"Direction", "2"}, {"Direction", "99"}, {"Margin", "6"}});
    const Node* first = WidgetManager::createWidget("Image", &list);
    const Node* second = WidgetManager::createWidget("Image", &list);
    // The list is laid out before the positions are read: a picture 64 wide and a margin of 6 put
    // the second one 70 further on.
    WidgetFun::setWidgetProperty(&list, "UpDate", "");
    EXPECT_EQ(second->position() - first->position(), (Point{70, 0}));

    // Neither an unknown name nor the clipper itself can serve as the stencil.
    EXPECT_EQ(with<ClippingNode>("Clipper", {{"Stencil", "Nobody"}, {"ClipperPos", "1 2"}}).stencil(), nullptr);
    EXPECT_EQ(with<ClippingNode>("Clipper", {{"Stencil", "Clipper"}}).stencil(), nullptr);
    // ClipperPos moves the stencil, so Stencil has to come first.
    with("Clipper", {{"Stencil", "Hole"}, {"ClipperPos", "1 2"}});
    EXPECT_EQ(widget("Hole").position(), (Point{1, 2}));

    const auto& rich = with<RichText>("Rich", {{"ElementImagic", "1:255:small.png"},
                                               {"ElementCustomNode", "2:255:Image"},
                                               {"ElementCustomNode", "3:255:Missing"},
                                               {"ElementText", "too:few"}});
    // Two elements remain, 16 and 64 wide, as tall as the larger. The unknown widget and the
    // incomplete text add nothing.
    EXPECT_EQ(rich.contentSize(), (Size{80, 64}));
}

TEST_F(WidgetTypeTest, AChildThatCannotBeMadeIsLeftOut) {
    loadSkin(R"(
        <WidgetNode Name="Form">
            <WidgetSwitch_Button Name="Switch"><WidgetNode Name="Unbuilt"/></WidgetSwitch_Button>
            <WidgetButton Name="Blank" NomalTexture="missing.png"/>
            <WidgetImagic Name="Picture" TextureInfo="missing.png"/>
            <Property Key="ChildProperty" Value="Picture:Tag:3"/>
        </WidgetNode>)");

    // The switch and the button without its picture are left out. The image is kept with an error
    // picture in place of the missing one, so the property aimed at it still finds it.
    EXPECT_EQ(WidgetManager::createWidget("Form", root)->children().size(), 1U);
    EXPECT_TRUE(log.contains("Switchcan't find"));
    EXPECT_EQ(widget<Sprite>("Picture").imageName(), "public/Error.png");
    EXPECT_EQ(widget("Picture").tag(), 3);
    EXPECT_EQ(WidgetManager::createWidget("Form", nullptr), nullptr);
}

} // namespace
