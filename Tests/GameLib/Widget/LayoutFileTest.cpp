#include "Engine/Nodes/Sprite.h"
#include "Tests/Support/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using SkinFileTest = WidgetTest;
using SceneFileTest = WidgetTest;

std::vector<std::string> childNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node* child : node.children())
        names.push_back(WidgetFun::getUserInfo(child)->name);
    return names;
}

TEST_F(SkinFileTest, TheFirstTemplateOfANameStaysAndTheOthersAreReadWithoutHarm) {
    loadSkin(R"(
        <Property Key="Tag" Value="9"/> <WaiteTime Time="1"><SetPos Pos="1 1"/></WaiteTime>
        <WidgetNode Name="A"><Group><WidgetNode Name="First"/></Group><Property Key="Tag" Value="1"/></WidgetNode>
        <WidgetNode Name="A"><WidgetNode Name="Second"/><Property Key="Tag" Value="2"/><SetPos Pos="1 1"/></WidgetNode>
        <WidgetNode><WidgetNode Name="Inner"/><UserInfo Key="K" Value="V"/></WidgetNode>)");

    EXPECT_EQ(WidgetManager::createWidget("A", root)->tag(), 1);
    EXPECT_THAT(childNames(widget("A")), ElementsAre("First"));
    EXPECT_FALSE(widget("A").hasRunningActions());
    EXPECT_THAT(log.errors(), IsEmpty());

    EXPECT_EQ(WidgetManager::createWidget("Inner", root), nullptr);
    EXPECT_TRUE(log.contains("Inner can'fin widget"));
    EXPECT_EQ(WidgetManager::createWidget("", root), nullptr);
}

TEST_F(SkinFileTest, ACopyExtendsItsSourceWithoutChangingIt) {
    loadSkin(R"(
        <WidgetTxt Name="Source" Oder="5" ShowTxt="hello" FontSize="20">
            <WidgetNode Name="Old"/> <Property Key="Tag" Value="1"/> <UserInfo Key="Kept" Value="source"/>
        </WidgetTxt>
        <WidgetSkinChild SkinTempName="Source" Name="Copy">
            <WidgetNode Name="New"/> <Property Key="Tag" Value="2"/>
            <UserInfo Key="Kept" Value="copy"/> <UserInfo Key="Added" Value="copy"/>
        </WidgetSkinChild>)");
    const Node* source = WidgetManager::createWidget("Source", root);
    const Node* copy = WidgetManager::createWidget("Copy", root);

    EXPECT_THAT(childNames(*source), ElementsAre("Old"));
    EXPECT_EQ(source->tag(), 1);
    EXPECT_EQ(source->zOrder(), 5);
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(source, "Added"), "Not Find");

    EXPECT_THAT(childNames(*copy), ElementsAre("Old", "New"));
    EXPECT_EQ(copy->tag(), 2);
    EXPECT_EQ(copy->zOrder(), 0);
    EXPECT_EQ(textOf("Copy"), "hello");
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(copy, "Kept"), "source");
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(copy, "Added"), "copy");
}

TEST_F(SkinFileTest, ACopyOfAnUnknownTemplateIsSkippedWithAllItHolds) {
    loadSkin(R"(
        <WidgetNode Name="Outer">
            <WidgetSkinChild SkinTempName="Missing" Name="Gone">
                <WidgetNode Name="AlsoGone"/> <Property Key="Tag" Value="1"/>
            </WidgetSkinChild>
            <WidgetNode Name="After"/>
        </WidgetNode>)");

    EXPECT_EQ(WidgetManager::createWidget("Outer", root)->tag(), Node::kNoTag);
    EXPECT_THAT(childNames(widget("Outer")), ElementsAre("After"));
    EXPECT_EQ(log.failedChecks(), 1);
}

TEST_F(SkinFileTest, ACycleOrABrokenFileCostsOneLineAndReadingGoesOn) {
    writeXml("Other.xml", R"(<LoadSkin Skin="TestSkin.xml"/> <WidgetNode Name="Loaded"/>)");
    files.write("Broken.xml", "<Root>\n<WidgetNode Name=");
    loadSkin(R"(<LoadSkin Skin="Other.xml"/> <LoadSkin Skin="Broken.xml"/>
                <WidgetSkinChild SkinTempName="Loaded" Name="Copy"/>)");

    EXPECT_NE(WidgetManager::createWidget("Copy", root), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("TestSkin.xml"), HasSubstr("Broken.xml, line 2")));
}

TEST_F(SkinFileTest, AReadIsWholeOnlyWhenEveryFileThatItNamesWasReadAndMayStopAtTheFirstThatWasNot) {
    writeXml("Good.xml", R"(<WidgetNode Name="Good"/>)");
    files.write("Broken.xml", "<Root>\n<WidgetNode Name=");
    writeXml("Middle.xml", R"(<LoadSkin Skin="Broken.xml"/> <WidgetNode Name="AfterBroken"/>)");
    writeXml("Top.xml", R"(<LoadSkin Skin="Middle.xml"/> <WidgetNode Name="Later"/>)");
    EXPECT_TRUE(WidgetSkinXMLparse("Good.xml").isWhole());
    EXPECT_FALSE(WidgetSkinXMLparse("Missing.xml").isWhole());
    EXPECT_FALSE(WidgetSkinXMLparse("Top.xml").isWhole());
    EXPECT_NE(WidgetManager::createWidget("Later", root), nullptr);

    WidgetManager::Instance()->clearWidgetSkin();
    constexpr bool kStopsAtFault = true;
    EXPECT_FALSE(WidgetSkinXMLparse("Top.xml", kStopsAtFault).isWhole());
    EXPECT_EQ(WidgetManager::createWidget("AfterBroken", root), nullptr);
    EXPECT_EQ(WidgetManager::createWidget("Later", root), nullptr);
    // The next read is not stopped by that one.
    EXPECT_TRUE(WidgetSkinXMLparse("Good.xml", kStopsAtFault).isWhole());

    writeXml("Part.xml", R"(<LoadSkin Skin="Broken.xml"/>)");
    EXPECT_FALSE(WidgetScenceXMLparse("Part.xml", root).isWhole());
    loadScene(R"(<ScenceXml File="Part.xml"/>)");
    EXPECT_FALSE(WidgetScenceXMLparse("TestScene.xml", root).isWhole());
    EXPECT_TRUE(WidgetScenceXMLparse("Good.xml", root).isWhole());
}

TEST_F(SkinFileTest, WidgetsKeepTheirScriptsWhenTheSkinsAreCleared) {
    loadSkin(R"(
        <WidgetNode Name="A">
            <WaiteTime Time="1"><SetPos Pos="1 2"/></WaiteTime> <SetScale Name="Grow" SaveAction="1" Scale="3"/>
        </WidgetNode>)");
    Node* node = WidgetManager::createWidget("A", root);
    const std::weak_ptr<const WidgetInfo> info = WidgetFun::getUserInfo(node)->widgetInfo;

    WidgetManager::Instance()->clearWidgetSkin();
    WidgetFun::CallAction(node, "Grow");
    runSeconds(1.1F);
    EXPECT_EQ(node->position(), (Point{1, 2}));
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(WidgetManager::createWidget("A", root), nullptr);

    node->removeFromParent();
    runFrames(1);
    EXPECT_TRUE(info.expired());
}

TEST_F(SceneFileTest, InstancesNestAndOverrideTheirTemplate) {
    writeXml("Skin.xml", R"(
        <WidgetNode Name="Box" Oder="3">
            <WidgetTxt Name="Caption" FontSize="20"/>
            <Property Key="Pos" Value="1 1"/> <UserInfo Key="K" Value="skin"/>
        </WidgetNode>)");
    loadScene(R"(
        <LoadSkin Skin="Skin.xml"/> <ReloadSound SoundName="ding.mp3"/>
        <Widget Name="Outer" SkinTempName="Box">
            <Widget Name="Inner" SkinTempName="Box"><ChildProperty Name="Caption" Key="ShowTxt" Value="a:b"/></Widget>
            <Property Key="Pos" Value="5 6"/> <UserInfo Key="K" Value="scene"/>
        </Widget>
        <MoveWidget Name="Inner:Caption"><Widget Name="Late" SkinTempName="Box"/></MoveWidget>
        <Widget Name="Last" SkinTempName="Box"/>)");

    EXPECT_THAT(childNames(*root), ElementsAre("Outer", "Last"));
    EXPECT_THAT(childNames(widget("Outer")), ElementsAre("Caption", "Inner"));
    EXPECT_THAT(childNames(widget("Inner:Caption")), ElementsAre("Late"));
    EXPECT_EQ(widget("Outer").position(), (Point{5, 6}));
    EXPECT_EQ(widget("Inner").position(), (Point{1, 1}));
    EXPECT_EQ(widget("Inner").zOrder(), 3);
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(root, "Outer", "K"), "scene");
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(root, "Inner", "K"), "skin");
    EXPECT_EQ(WidgetFun::getText(find("Inner"), "Caption"), "a:b");
    EXPECT_EQ(WidgetManager::getBaseNode(find("Late")), root);
    EXPECT_THAT(audio.preloads(), ElementsAre(HasSubstr("ding.mp3")));
    EXPECT_THAT(audio.effects(), IsEmpty());
    EXPECT_EQ(log.failedChecks(), 0);
}

TEST_F(SceneFileTest, AnUnknownTemplateBecomesTheErrorWidgetOrIsSkipped) {
    const std::string layout = R"(
        <Widget Name="Odd" SkinTempName="Missing"><Widget Name="Held" SkinTempName="Box"/></Widget>
        <MoveWidget Name="Nobody"><Widget Name="Lost" SkinTempName="Box"/></MoveWidget>
        <Widget Name="Next" SkinTempName="Box"/>)";
    loadSkin(R"(<WidgetNode Name="Box"/>)");
    loadScene(layout);
    EXPECT_THAT(childNames(*root), ElementsAre("Next"));

    root->removeAllChildren();
    loadSkin(R"(<WidgetImagic Name="Error" TextureInfo="public/Error.png"/>)");
    loadScene(layout);
    EXPECT_THAT(childNames(*root), ElementsAre("Odd", "Next"));
    EXPECT_THAT(childNames(widget<Sprite>("Odd")), ElementsAre("Held"));
    EXPECT_EQ(WidgetFun::getUserInfo(find("Odd"))->skinTempName, "Missing");
}

TEST_F(SceneFileTest, OutsideAWidgetOnlyPropertiesAreDropped) {
    loadSkin(R"(<WidgetNode Name="Box"/>)");
    loadScene(R"(
        <Widget Name="A" SkinTempName="Box"/>
        <MoveWidget Name="A">
            <Property Key="Tag" Value="4"/> <UserInfo Key="K" Value="V"/> <Action Key="Hide" Value="A"/>
        </MoveWidget>)");

    EXPECT_EQ(widget("A").tag(), Node::kNoTag);
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(root, "A", "K"), "V");
    EXPECT_EQ(WidgetFun::getUserInfo(find("A"))->actions.size(), 1U);
    EXPECT_EQ(log.count("m_pAddNodes"), 3);
}

TEST_F(SceneFileTest, AnIncludedFileHasItsOwnRootAndMayRepeatButNotRecur) {
    loadSkin(R"(<WidgetNode Name="Box"/>)");
    writeXml("Part.xml", R"(<Widget Name="Inside" SkinTempName="Box"/> <ScenceXml File="TestScene.xml"/>)");
    loadScene(R"(<Widget Name="Host" SkinTempName="Box"><ScenceXml File="Part.xml"/></Widget>
                 <ScenceXml File="Part.xml"/>)");

    EXPECT_THAT(childNames(*root), ElementsAre("", "Inside"));
    Node* const host = root->children().front();
    EXPECT_EQ(WidgetManager::getBaseNode(WidgetFun::getChildWidget(host, "Inside")), host);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("TestScene.xml"), HasSubstr("TestScene.xml")));
}

} // namespace
