/*
 * Drives the engine's run loop and its window event handling against a real SDL window, then reads
 * the results from journals, the log and frame counts. Helpers build an SDL event, put it on SDL's
 * queue and dispatch the queue at once, so a journal can be checked on the next line. Event tests
 * call launch() first and step the engine by hand, while loop tests call run() and need a
 * scheduled callback to end it. The environment variables that pick a display or sound driver have
 * to be set before launch() or run(), because SDL reads them as it opens.
 */
#include "Engine/Platform/Application.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Graphics/AtlasPage.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Platform/WindowEvents.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <vector>

using namespace engine;

namespace {

// The view is created in the launch callback, so there is no window until launch() or run() gets
// that far. This leaves a test free to change the environment first.
struct Delegate : Application {
    bool applicationDidFinishLaunching() override {
        Director::instance().setGLView(GLView::create("test"));
        return true;
    }
    void applicationDidEnterBackground() override { journal += "background "; }
    void applicationWillEnterForeground() override { journal += "foreground "; }

    std::string journal;
};

struct Listener : InputNode {
    Listener() {
        setTouchMode(TouchMode::OneByOne);
        setTakesKeys(true);
    }
    void note(const char* event, const Touch& touch) {
        // One entry looks like "down0(10, 90) ": event, touch id, location and a closing space.
        journal += event + std::to_string(touch.id) + testing::PrintToString(touch.location) + ' ';
    }
    bool onTouchBegan(const Touch& touch) override {
        note("down", touch);
        return true;
    }
    void onTouchEnded(const Touch& touch) override { note("up", touch); }
    void onTouchCancelled(const Touch&) override { journal += "cancel "; }
    void onKeyPressed(KeyCode key) override { journal += '+' + std::to_string(static_cast<int>(key)); }
    void onKeyReleased(KeyCode key) override { journal += '-' + std::to_string(static_cast<int>(key)); }
    void onTextInput(std::string_view text) override { journal += text; }
    void onTextFocusLost() override { journal += " lost"; }

    std::string journal;
};

/// A real window with its event queue, on SDL's offscreen driver.
class ApplicationTest : public SceneTest {
protected:
    // Runs after the members are built, which is early enough because the window opens at launch.
    // The last argument replaces a value inherited from the environment.
    ApplicationTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GLView::setOptions({.size = {200, 100}, .offscreen = false});
    }
    // The view goes while the application member still exists, since members are destroyed after
    // this body.
    ~ApplicationTest() override { Director::instance().setGLView(nullptr); }

    template <class Details>
    void send(Details SDL_Event::*member, Uint32 type, Details details) {
        SDL_Event event{};
        // SDL's event structures all begin with the type, so setting it here also sets the type of
        // the union that the structure is copied into.
        details.type = type;
        event.*member = details;
        SDL_PushEvent(&event);
        dispatchWindowEvents(application);
    }

    void mouse(Uint8 state, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_MouseButtonEvent event{};
        event.button = button;
        event.state = state;
        event.x = x;
        event.y = y;
        send(&SDL_Event::button, state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, event);
    }

    void key(Uint8 state, SDL_Keycode code, bool repeat = false) {
        SDL_KeyboardEvent event{};
        event.state = state;
        event.repeat = repeat;
        event.keysym.sym = code;
        send(&SDL_Event::key, state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP, event);
    }

    // A press, an automatic repeat and a release. The scene is expected to see "+6-6", without the
    // repeat, but a text focus "+7+7-7", so that holding backspace goes on deleting.
    void holdKey(SDL_Keycode code) {
        key(SDL_PRESSED, code);
        key(SDL_PRESSED, code, true);
        key(SDL_RELEASED, code);
    }

    void window(SDL_WindowEventID change) {
        SDL_WindowEvent event{};
        event.event = change;
        send(&SDL_Event::window, SDL_WINDOWEVENT, event);
    }

    Delegate application;
    Listener* const listener = add(make<Listener>());
};

TEST_F(ApplicationTest, TouchesLandInScenePointsInAResizedWindow) {
    ASSERT_TRUE(application.launch());
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 400); // Twice the size, between bars of 100.
    // Leaves no entry in the journal: the right button is not a touch.
    mouse(SDL_PRESSED, 0, 0, SDL_BUTTON_RIGHT);
    // Window pixels count down from the top and scene points up from the bottom. Here x is 20 / 2
    // = 10, and y is (120 - 100) / 2 = 10 below the top of the scene, so 100 - 10 = 90. The
    // release gives 400 / 2 = 200 and 100 - (300 - 100) / 2 = 0.
    mouse(SDL_PRESSED, 20, 120);
    mouse(SDL_RELEASED, 400, 300);

    SDL_TouchFingerEvent finger{};
    finger.fingerId = 3;
    // SDL gives fingers as fractions of the window: 0.25 * 400 = 100 pixels, or 50 points, and 0.5
    // * 400 = 200 pixels, which is 50 points below the top of the scene.
    finger.x = 0.25F;
    finger.y = 0.5F;
    send(&SDL_Event::tfinger, SDL_FINGERDOWN, finger);
    EXPECT_EQ(listener->journal, "down0(10, 90) up0(200, 0) down3(50, 50) ");
    EXPECT_EQ(Director::instance().windowSize(), (Size{200, 100}));
}

TEST_F(ApplicationTest, TypingGoesToTheTextFocusAndNotToTheScene) {
    ASSERT_TRUE(application.launch());
    holdKey(SDLK_ESCAPE);
    // Emptying the journal here lets the last check prove that nothing more reached the scene once
    // the box had the focus.
    EXPECT_EQ(std::exchange(listener->journal, ""), "+6-6");

    Listener* const box = add(make<Listener>());
    input.setTextFocus(box);
    // The zero type is a placeholder that send() overwrites.
    send(&SDL_Event::text, SDL_TEXTINPUT, SDL_TextInputEvent{0, 0, 0, "你好"});
    holdKey(SDLK_BACKSPACE);
    EXPECT_TRUE(SDL_IsTextInputActive());

    key(SDL_PRESSED, SDLK_ESCAPE);
    // Hidden between press and release, the box still gets the release of a key that it saw go
    // down, and hears of the lost focus after that.
    box->setVisible(false);
    key(SDL_RELEASED, SDLK_ESCAPE);
    EXPECT_EQ(box->journal, "你好+7+7-7+6-6 lost");
    EXPECT_EQ(listener->journal, "");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(ApplicationTest, MinimisingIsTheBackgroundAndCancelsTouches) {
    ASSERT_TRUE(application.launch());
    mouse(SDL_PRESSED, 0, 0);
    // The first restore and the second minimise change nothing, so the five events give one trip
    // to the background and one back.
    for (const auto change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                              SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        window(change);
    EXPECT_EQ(application.journal, "background foreground ");
    EXPECT_THAT(listener->journal, testing::EndsWith("cancel "));
}

TEST_F(ApplicationTest, AWindowThatIsUncoveredResizedOrRestoredIsDrawnAgain) {
    ASSERT_TRUE(application.launch());
    Director& director = Director::instance();
    const auto framesShownAfterEvent = [&](SDL_WindowEventID change) {
        // Uses up a redraw that is already due, so the difference counts what the event alone
        // caused.
        director.drawFrameIfNeeded();
        const std::uint64_t before = director.framesShown();
        if (change != SDL_WINDOWEVENT_NONE) window(change);
        director.drawFrameIfNeeded();
        return director.framesShown() - before;
    };
    EXPECT_EQ(framesShownAfterEvent(SDL_WINDOWEVENT_NONE), 0U);
    for (const auto change : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED})
        EXPECT_EQ(framesShownAfterEvent(change), 1U) << change;
    EXPECT_EQ(framesShownAfterEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 0U);
}

TEST_F(ApplicationTest, LowMemoryFreesThePicturesThatNothingShowsAndThePagesTheyLeaveEmpty) {
    ASSERT_TRUE(application.launch());
    const TestFiles files;
    // Four to a page: five take two.
    constexpr int kPictures = 5;
    // The largest size that still shares a page, which is what makes the page count predictable.
    const int side = AtlasPage::largestPicture();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = std::to_string(i) + ".png";
        ASSERT_TRUE(Image({side, side}, {255, 0, 0, kOpaque}).savePng(files.path(name)));
        sprites.push_back(add(Sprite::create(name)));
    }
    Director::instance().drawFrame();
    ASSERT_EQ(AtlasPage::pageCount(), 2U);

    const std::size_t cached = TextureCache::instance().size();
    for (Sprite* const sprite : sprites)
        sprite->removeFromParent();
    // Lets a frame pass without the sprites, to show that removal by itself does not empty the
    // cache.
    runFrames(1);
    EXPECT_EQ(TextureCache::instance().size(), cached) << "kept while memory is plentiful";
    SDL_Event lowMemory{};
    // This event has no details beyond its type, so it bypasses send().
    lowMemory.type = SDL_APP_LOWMEMORY;
    SDL_PushEvent(&lowMemory);
    dispatchWindowEvents(application);
    EXPECT_EQ(TextureCache::instance().size(), cached - kPictures);
    // One page is still counted although all five pictures are gone.
    EXPECT_EQ(AtlasPage::pageCount(), 1U);
}

TEST_F(ApplicationTest, TheLoopKeepsItsPaceSleepsBetweenFramesAndEndsOnASignalEvenInTheBackground) {
    using Seconds = std::chrono::duration<double>;
    Director& director = Director::instance();
    director.setFrameInterval(0.05F);
    int frames = 0;
    std::clock_t firstFrameWork = 0;
    auto firstFrame = std::chrono::steady_clock::now();
    // Starts at a value that fails the check, in case the sixth frame does not come.
    double busyShare = 1;
    Scheduler::instance().schedule("count", this, [&](float) {
        if (++frames == 1) {
            // Measured from the first frame, so the work of launching does not count. std::clock()
            // is processor time, which stands still while the process sleeps.
            firstFrameWork = std::clock();
            firstFrame = std::chrono::steady_clock::now();
        }
        if (frames < 6) return;
        const double work = static_cast<double>(std::clock() - firstFrameWork) / CLOCKS_PER_SEC;
        busyShare = work / Seconds(std::chrono::steady_clock::now() - firstFrame).count();
        // With the animation stopped there is no next frame to wake the loop, so the signal itself
        // has to end it. SIGTERM would kill the test process if run() had not arranged to handle
        // it.
        director.stopAnimation();
        std::raise(SIGTERM);
    });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(application.run(), EXIT_SUCCESS);
    // Six frames have five gaps of 0.05 s between them, 0.25 s in total.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(frames, 6);
    EXPECT_LT(busyShare, 0.5) << "the processor's time over that of the clock, from the first frame to the sixth";
}

TEST_F(ApplicationTest, TheMixerLoadsAfterTheFirstFrameAndTheSoundOutputOpensOnceItIsThere) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // RTLD_NOLOAD reports whether the library is already in the process without loading it, so
    // looking does not change the answer.
    const auto mixerIsLoaded = [] { return dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    struct Frame {
        bool mixerLoaded;
        bool soundOpen;
    };
    std::vector<Frame> frames;
    constexpr std::size_t kPatience = 300;
    Scheduler::instance().schedule("look", this, [&](float) {
        frames.push_back({mixerIsLoaded(), SDL_WasInit(SDL_INIT_AUDIO) != 0});
        // The limit on frames turns a sound output that does not open into a failed check instead
        // of an endless run.
        if (frames.back().soundOpen || frames.size() == kPatience) Director::instance().end();
    });
    EXPECT_EQ(application.run(), EXIT_SUCCESS);
    // The callback refers to the local vector, so it must be gone before the test returns.
    Scheduler::instance().unschedule("look", this);
    ASSERT_GE(frames.size(), 2U);
    EXPECT_FALSE(frames.front().mixerLoaded);
    EXPECT_FALSE(frames.front().soundOpen);
    EXPECT_TRUE(frames.back().soundOpen) << "not within " << kPatience << " frames";
}

TEST_F(ApplicationTest, NoDisplayIsOneLineAndAFailure) {
    // An empty folder in place of the runtime directory leaves no Wayland socket to find, and
    // unsetting the variables below removes the other ways to a display.
    const TempDirectory noSockets;
    setenv("XDG_RUNTIME_DIR", noSockets.path().c_str(), 1);
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(name);
    // Queued in advance so that run() would still return if a display did open, and the test would
    // fail rather than hang.
    Scheduler::instance().performOnMainThread([] { Director::instance().end(); });
    EXPECT_EQ(application.run(), EXIT_FAILURE);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("no display")));
}

TEST_F(ApplicationTest, TheWindowAndItsContextOpenAtLaunchOnTheThreadThatDraws) {
    ASSERT_TRUE(application.launch());
    const GLView& view = *Director::instance().glView();
    EXPECT_EQ(view.title(), "test");
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);

    // Covers x from 0 to 50 of a window 200 wide, so the sample at 10 is red and the one at 150
    // shows the background.
    add(ColorLayer::create({255, 0, 0, 255}, {50, 100}));
    const std::optional<Image> frame = Director::instance().snapshot();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->at(10, 50).rgb(), (Rgb{255, 0, 0}));
    EXPECT_EQ(frame->at(150, 50).rgb(), kBlack);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ApplicationTest, AWindowThatCannotOpenEndsTheRunAsAFailure) {
    setenv("SDL_VIDEODRIVER", "dummy", 1); // A display that has no GL.
    EXPECT_EQ(application.run(), EXIT_FAILURE);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("Cannot open a window with OpenGL ES 2.0")));
}

} // namespace
