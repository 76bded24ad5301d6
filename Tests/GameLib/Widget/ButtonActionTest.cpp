#include "Engine/Nodes/Label.h"
#include "Engine/Ui/Button.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Widget/Nodes/SliderMenu.h"
#include "Tests/Support/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ButtonActionTest : public WidgetTest {
protected:
    ButtonActionTest() {
        loadSkin(R"(
            <WidgetButton Name="Button" NomalTexture="large.png" PressTexture="AutoPress">
                <Property Key="Pos" Value="100 100"/>
            </WidgetButton>
            <WidgetSkinChild SkinTempName="Button" Name="Target">
                <Property Key="Pos" Value="500 500"/>
                <UserInfo Key="OutPos" Value="10 0"/> <UserInfo Key="InPos" Value="20 0"/>
                <UserInfo Key="MoveTime" Value="0.5"/>
                <SetScale Name="ActionStart" SaveAction="1" Scale="2"/>
                <SetScale Name="ActionEnd" SaveAction="1" Scale="3"/>
                <SetRota Name="Turn" SaveAction="1" Rota="45"/>
            </WidgetSkinChild>)");
    }

    /// A fresh scene with the widgets "Go", which has the actions, and "Target".
    void build(const std::vector<stringKeyValue>& actions = {}) {
        std::string elements;
        for (const auto& [key, value] : actions)
            elements += "<Action Key='" + key + "' Value='" + value + "'/>";
        root->removeAllChildren();
        loadScene("<Widget Name='Go' SkinTempName='Button'>" + elements +
                  "</Widget><Widget Name='Target' SkinTempName='Target'/>");
    }

    Button& press(const std::vector<stringKeyValue>& actions) {
        build(actions);
        tapWidget("Go");
        runSeconds(0.6F);
        return widget<Button>("Target");
    }

    ButtonHandler note(const std::string& what) {
        return [this, what](RefCounted*, WidgetUserInfo*) { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_F(ButtonActionTest, HandlersRunByNameInOrderAndBeforeTheActions) {
    struct Screen {
        void onGo(RefCounted* sender, WidgetUserInfo* info) {
            EXPECT_EQ(info, WidgetFun::getUserInfo(castNode<Node>(sender)));
            sawTarget = WidgetFun::isWidgetVisble(WidgetManager::getBaseNode(castNode<Node>(sender)), "Target");
        }
        bool sawTarget = false;
    } screen;
    build({{"Hide", "Target"}});
    WidgetManager::addButtonCB("Go", note("first"));
    WidgetManager::addButtonCB("Target", note("other"));
    WidgetManager::addButtonCB("Go", &screen, &Screen::onGo);
    WidgetManager::addButtonCB("Go", note("second"));
    WidgetManager::addButtonCBBegin("Go", note("began"));

    drag({100, 100}, {300, 300});
    EXPECT_THAT(calls, ElementsAre("began"));

    tapWidget("Go");
    EXPECT_THAT(calls, ElementsAre("began", "began", "first", "second"));
    EXPECT_TRUE(screen.sawTarget);
    EXPECT_FALSE(widget("Target").isVisible());
}

TEST_F(ButtonActionTest, AHandlerMayDestroyTheSceneAndBindFurtherHandlers) {
    build({{"AutoShow", "Target"}, {"AutoMove", "Target"}});
    runFrames(1);
    WidgetManager::addButtonCB("Go", [this, mark = std::string(64, 'x')](RefCounted* sender, WidgetUserInfo*) {
        castNode<Node>(sender)->setUserObject(nullptr);
        root->removeAllChildren();
        drainReleasePool();
        for (int i = 0; i < 100; ++i)
            WidgetManager::addButtonCB("Go", note("late"));
        calls.push_back(mark);
    });

    WidgetManager::ButtonRelease(find("Go"));
    EXPECT_EQ(calls.size(), 101U);
}

TEST_F(ButtonActionTest, ActionsChangeTheirTarget) {
    EXPECT_FALSE(press({{"Hide", "Target"}}).isVisible());
    EXPECT_TRUE(press({{"Hide", "Target"}, {"Show", "Target"}}).isVisible());
    EXPECT_FALSE(press({{"AutoShow", "Target"}}).isVisible());
    EXPECT_TRUE(press({{"Hide", "Target"}, {"AutoShow", "Target"}}).isVisible());
    EXPECT_FALSE(press({{"Disable", "Target"}}).isEnabled());
    EXPECT_TRUE(press({{"Disable", "Target"}, {"Able", "Target"}}).isTouchEnabled());
    EXPECT_EQ(press({{"CallAction", "Target:Turn"}}).rotation(), 45);
    EXPECT_EQ(press({{"ActionStart", "Target"}}).scaleX(), 2);
    EXPECT_EQ(press({{"ActionEnd", "Target"}}).scaleX(), 3);
    EXPECT_EQ(press({{"SetPos", "Target:7 8"}}).position(), (Point{7, 8}));
    EXPECT_NEAR(press({{"StartMove", "Target"}}).position().x, 10, 0.01);
    EXPECT_NEAR(press({{"BackMove", "Target"}}).position().x, 20, 0.01);
    EXPECT_NEAR(press({{"StartMove", "Target"}, {"Move", "Target:70 80:0.2"}}).position().x, 70, 0.01);
    EXPECT_EQ(press({{"SetOder", "Target:-4"}}).zOrder(), -4);
    EXPECT_EQ(WidgetFun::getWidgetUserInfo(&press({{"SetUserInfo", "Target:InPos:1 1"}}), "InPos"), "1 1");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ButtonActionTest, MalformedActionsAndMissingTargetsChangeNothing) {
    const Button& target = press({{"Move", "Target:1 1"},
                                  {"SetPos", "Target"},
                                  {"CallAction", "Target"},
                                  {"SetOder", "Target"},
                                  {"SetUserInfo", "Target:K"},
                                  {"Dance", "Target"},
                                  {"AutoShow", "Nobody"},
                                  {"StartMove", "Nobody"},
                                  {"SetPos", "Nobody:1 1"},
                                  {"ButtonProgress", ""}});
    EXPECT_EQ(target.position(), (Point{500, 500}));
    EXPECT_EQ(log.failedChecks(), 4);
}

TEST_F(ButtonActionTest, AutoMoveAlternatesBetweenOutAndIn) {
    build({{"AutoMove", "Target"}});
    for (const bool out : {true, false, true}) {
        tapWidget("Go");
        runSeconds(0.6F);
        EXPECT_NEAR(widget("Target").position().x, out ? 10 : 20, 0.01);
        EXPECT_EQ(WidgetFun::getWidgetUserInfo(root, "Go", "MoveState"), out ? "true" : "false");
    }
}

TEST_F(ButtonActionTest, ASoundActionReplacesTheClick) {
    loadPackagedScripts();
    SoundFun::Instance()->setPlayButton(true);
    press({});
    EXPECT_EQ(audio.effects().size(), 1U);

    audio.clear();
    press({{"Sound", ""}});
    press({{"Sound", "ding.mp3"}});
    EXPECT_THAT(audio.effects(), ElementsAre(HasSubstr("ding.mp3")));
}

TEST_F(ButtonActionTest, CheckBoxesAndTouchableLayoutsActAsButtons) {
    loadSkin(R"(
        <WidgetNode Name="Form">
            <WidgetLayout Name="Backdrop">
                <Property Key="Size" Value="1280 720"/> <Property Key="TouchEnable" Value="true"/>
            </WidgetLayout>
            <WidgetCheckBox Name="Box" UnSelectTexture="other.png" SelectTexture="large.png">
                <Property Key="Pos" Value="100 100"/>
            </WidgetCheckBox>
        </WidgetNode>)");
    WidgetManager::createWidget("Form", root);
    WidgetManager::addButtonCB("Backdrop", note("backdrop"));
    WidgetManager::addButtonCB("Box", [this](RefCounted* sender, WidgetUserInfo*) {
        calls.emplace_back(WidgetFun::isChecked(castNode<Node>(sender)) ? "on" : "off");
    });

    tapWidget("Box");
    tapWidget("Box");
    WidgetFun::setChecked(root, "Box", true);
    tapWidget("Backdrop");
    EXPECT_THAT(calls, ElementsAre("on", "off", "backdrop"));
}

TEST_F(ButtonActionTest, ADraggedSliderReportsEachMoveAndFillsItsBar) {
    loadSkin(R"(
        <WidgetProgressBar Name="Bar" BackTexture="other.png" BarTexture="large.png" FontSize="20">
            <Property Key="Pos" Value="100 100"/>
            <WidgetSider Name="Slider" NomalTexture="small.png" MaxValue="10" MaxPosY="200" MoveByX="true">
                <Action Key="ButtonProgress"/>
            </WidgetSider>
        </WidgetProgressBar>)");
    WidgetManager::createWidget("Bar", root);
    std::vector<float> values;
    WidgetManager::addButtonCB("Slider", [&](RefCounted* sender, WidgetUserInfo*) {
        values.push_back(castNode<SliderMenu>(sender)->getValue());
    });

    drag({100, 100}, {500, 100});
    EXPECT_THAT(values, ElementsAre(5, 10, 10, 10));
    EXPECT_EQ(widget("Slider:Button").position(), (Point{200, 0}));
    EXPECT_EQ(castNode<Label>(widget("Bar").children()[2])->string(), "10/10");
}

} // namespace
