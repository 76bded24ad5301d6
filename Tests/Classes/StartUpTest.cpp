/*
 * Launches the client inside the test process and checks what stands in its scene, script values
 * and log afterwards. A test puts its window options, deployment values and files in place first,
 * then calls launch(), which hands back the root layer that the checks start from. The layout
 * tests do both in their fixture's constructor, so their bodies begin with a running client and
 * act on it by tapping two buttons.
 */
#include "Classes/StartHook.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Platform/Application.h"
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Platform/Deployment.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

using engine::Director;
using engine::Node;
using engine::Point;
using testing::IsEmpty;

namespace {

/// Notes whether frames were running each time it was told of the life cycle.
class WatchingManager : public GameManagerBase {
public:
    IClientKernelSink* CreateGame(WORD /*kind*/) override { return nullptr; }
    void loadGameBaseData(WORD /*kind*/) override {}
    void applicationDidEnterBackground() override { note("background"); }
    void applicationWillEnterForeground() override { note("foreground"); }

    std::vector<std::string> heard;

private:
    // The state is read at the moment of the call, so the text records order: a manager told
    // before the loop stopped would note "background, running".
    void note(const std::string& event) {
        heard.push_back(event + (Director::instance().isAnimating() ? ", running" : ", stopped"));
    }
};

class StartUp : public testing::Test {
protected:
    /// The root layer.
    static Node* launch() {
        onLibraryLoaded();
        EXPECT_TRUE(engine::Application::current()->launch());
        return Director::instance().scene()->children().at(0);
    }

    TestFiles files;
    LogCapture log;
};

class LayoutCheck : public StartUp {
protected:
    static constexpr Point kReloadButton{80, 150};
    static constexpr Point kMaskButton{80, 70};

    LayoutCheck() {
        // Both the values and the files must be there before launch(), which builds the scene from
        // them.
        Deployment::current().scriptValues = {{"UITest", "layout.xml"}, {"UITestMaskAple", 99}};
        writeLayout("First");
        root = launch();
    }

    void writeLayout(const std::string& widget) const {
        // The name goes into the skin and into the layout's reference to it, so the two files
        // still match after a rename.
        files.write("Script/LumoWidgetSkin.xml", "<Skin><WidgetNode Name='" + widget + "'/></Skin>");
        files.write("layout.xml", "<Scene><Widget Name='" + widget + "' SkinTempName='" + widget + "'/></Scene>");
    }

    // Looked up afresh from the root on each call, so no pointer to a node is held across a
    // reload.
    int maskOpacity() const { return root->childByTag(10000)->childByTag(11000)->opacity(); }

    Node* root = nullptr;
};

} // namespace

TEST_F(StartUp, FillsAnyWindowWithTheLoginBackground) {
    // Set ahead of launch(), and narrower than it is tall, so a background that kept a wide shape
    // would miss the expected box.
    engine::GLView::setOptions({.size = {640, 720}, .offscreen = true});
    const Node* root = launch();
    const auto* background = dynamic_cast<engine::Sprite*>(root->children().at(0)->children().at(0).get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->imageName(), "loginBg.png");
    EXPECT_EQ(background->worldBoundingBox(), (engine::Rect{{}, {640, 720}}));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(StartUp, TheWindowIsTitledWithTheGamesName) {
    launch();
    Director::instance().drawFrame();
    EXPECT_EQ(Director::instance().glView()->title(), "月满麻将");
}

TEST_F(StartUp, TheDeploymentsValuesWinOverThePackagedOnes) {
    // Only "address" is given in both places, so it alone shows which source wins.
    files.write("Script/LumoScriptValueSame.xml", R"(<Values><ReplaceStr Key="address" Value="packaged"/></Values>)");
    Deployment::current().scriptValues = {{"address", "10.0.0.1"}, {"Port", 8300}, {"UseWidth", 1000}};
    launch();
    EXPECT_EQ(ScriptData<std::string>("address").Value(), "10.0.0.1");
    EXPECT_EQ(ScriptData<int>("Port").Value(), 8300);
    EXPECT_EQ(ScriptData<float>("UseWidth").Value(), 1000);
}

TEST_F(StartUp, NoTimePassesInTheBackground) {
    launch();
    engine::Application::current()->enterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    engine::Application::current()->enterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(StartUp, TheGameManagerHearsOfTheLifeCycleAfterTheFrameLoop) {
    launch();
    // Made after the launch, so it hears just the two changes that follow.
    const WatchingManager& manager = *new WatchingManager;
    engine::Application::current()->enterBackground();
    engine::Application::current()->enterForeground();
    EXPECT_THAT(manager.heard, testing::ElementsAre("background, stopped", "foreground, running"));
}

TEST_F(LayoutCheck, ReloadingPicksUpEditedFiles) {
    EXPECT_NE(WidgetFun::getChildWidget(root, "First"), nullptr);
    writeLayout("Second");
    tap(kReloadButton);
    // The old widget must be gone too: a reload that merely added the new layout would leave both.
    EXPECT_EQ(WidgetFun::getChildWidget(root, "First"), nullptr);
    EXPECT_NE(WidgetFun::getChildWidget(root, "Second"), nullptr);
    EXPECT_FALSE(log.contains("have already Value"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(LayoutCheck, TheMaskFollowsItsSwitchAcrossReloads) {
    std::vector<int> opacities{maskOpacity()};
    for (const Point button : {kMaskButton, kReloadButton, kMaskButton, kReloadButton}) {
        tap(button);
        opacities.push_back(maskOpacity());
    }
    // In order: at launch 99, mask 99, reload 99, mask 0, reload 0. The first press leaves the
    // opacity as it was, the second clears it, and each reload keeps what the press before it
    // left.
    EXPECT_THAT(opacities, testing::ElementsAre(99, 99, 99, 0, 0));
}
