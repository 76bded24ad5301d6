// What the window shows is what a fresh drawing of the scene shows, once the scene has come to rest. The frames are run
// as the client's own loop runs them, which draws a frame only when something in it has changed, and the frame read
// back is the one that went to the window, not one drawn for the test.
#include "Engine/Platform/Application.h"
#include "Engine/Platform/GLView.h"
#include "Engine/Platform/WindowEvents.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "StandIn/State.h"
#include "Tests/Drive/WidgetQuery.h"
#include "Tests/Support/Client/ClientTest.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using engine::Director;
using engine::Image;
using engine::Point;

constexpr int kFramesPerSecond = 60;
/// Long enough for the slowest of the client's animations that end, such as a panel that pops in or a fading notice.
constexpr int kFramesToRest = 2 * kFramesPerSecond;
constexpr int kFinger = 0;

int differingPixels(const Image& a, const Image& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.at(x, y).rgb() == b.at(x, y).rgb() ? 0 : 1;
    }
    return count;
}

class ShownFrames : public ClientTest {
protected:
    ShownFrames() { director.keepShownFrames(true); }
    ~ShownFrames() override { director.keepShownFrames(false); }

    /// As the client's loop runs them: the window's events, the frame's time, and a drawing only when it is needed.
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::dispatchWindowEvents(*engine::Application::current());
            client.run("frames 1");
            director.drawFrameIfNeeded();
        }
    }

    Point centreOf(const std::string& name, std::size_t index = 0) {
        return client.tree().findAll(name).at(index).box.centre();
    }

    /// A finger that goes down on the widget and up again a few frames later, with every frame run by the loop.
    void tap(const std::string& name, std::size_t index = 0) {
        const Point place = centreOf(name, index);
        director.input().touchBegan(kFinger, place);
        runFrames(3);
        director.input().touchEnded(kFinger, place);
        runFrames(1);
    }

    /// Drags a finger from one place to another over half a second.
    void drag(Point from, Point to) {
        constexpr int kSteps = kFramesPerSecond / 2;
        director.input().touchBegan(kFinger, from);
        for (int step = 1; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps;
            director.input().touchMoved(kFinger, from + (to - from) * share);
            runFrames(1);
        }
        director.input().touchEnded(kFinger, to);
    }

    /// Lets the scene come to rest and compares the frame that the window shows with one drawn afresh. A frame that
    /// differs is kept in the working directory, with the fresh one beside it.
    void expectShownAsDrawn(const std::string& what) {
        runFrames(kFramesToRest);
        const std::optional<Image> shown = director.lastShownFrame();
        ASSERT_TRUE(shown) << what << ": no frame was shown";
        const std::optional<Image> drawn = director.snapshot();
        ASSERT_TRUE(drawn);
        const int differing = differingPixels(*shown, *drawn);
        if (differing == 0) return;
        std::string file = what;
        std::ranges::replace(file, ' ', '-');
        const std::string shownFile = std::filesystem::absolute(file + ".shown.png");
        shown->savePng(shownFile);
        drawn->savePng(std::filesystem::absolute(file + ".drawn.png"));
        ADD_FAILURE() << what << ": " << differing
                      << " pixels of the frame shown differ from a fresh drawing; it is in " << shownFile;
    }

    /// Rooms in the records, enough for the list to scroll.
    void addRecords(int rooms) {
        for (int room = 0; room < rooms; ++room) {
            tagPrivateRandTotalRecord record;
            record.iRoomNum = 100000 + room;
            record.kUserID = {static_cast<int>(me().userId)};
            record.kNickName = {standin::gbk("小明")};
            record.kScore = {room};
            record.kPlayTime = {2017, 1, 0, 1, 0, 0, 0, 0};
            state.addBattleRecord(record);
        }
    }

    Director& director = Director::instance();
};

TEST_F(ShownFrames, AfterEveryKindOfChangeTheWindowShowsTheSceneAsItStands) {
    client.run("wait Button_WeiXinLogon");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the login screen left still", [] {}},
        {"a panel popping in", [&] { tap("Button_LogonAgreement"); }},
        {"a button held down", [&] { director.input().touchBegan(kFinger, centreOf("Button_AgreementRead")); }},
        {"a panel closing", [&] { director.input().touchEnded(kFinger, centreOf("Button_AgreementRead")); }},
        {"a tick", [&] { tap("Button_UserXieYiCheak"); }},
        {"the home screen after signing in",
         [&] {
             tap("Button_UserXieYiCheak");
             client.signIn();
         }},
        {"a new picture in a shared page",
         [&] {
             const std::string path = engine::Files::instance().writableDirectory() + "900001Idex0.png";
             ASSERT_TRUE(Image({90, 70}, {200, 40, 40, engine::kOpaque}).savePng(path));
             WidgetFun::setImagic(findVisibleWidgets(director.scene(), "HeadImagic").at(0), path, true);
         }},
        {"the keys of a room's number", [&] { tap("Button_Show_Join_Private"); }},
        {"a text change",
         [&] {
             tap("Button_JoinNum", 3);
             tap("Button_JoinNum", 5);
         }},
        {"a notice",
         [&] {
             // No such room: a notice says so, and fades a while later.
             for (int key = 0; key < 4; ++key)
                 tap("Button_JoinNum", 1);
         }},
        {"a notice fading and a panel closing",
         [&] {
             runFrames(kFramesPerSecond);
             tap("Button_JoinClose");
         }},
        {"a list's rows",
         [&] {
             addRecords(12);
             tap("Button_zhanji");
             client.run("wait GameReocrdListItem");
         }},
        {"a scroll",
         [&] {
             const Point middle = centreOf("GameReocrdListItem", 1);
             drag(middle, middle + Point{0, 200});
         }},
        {"a lost context, which makes the shared pages anew", [&] { director.glView()->recreateContext(); }},
        {"a resize", [] { SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 640); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        expectShownAsDrawn(what);
    }
}

} // namespace
