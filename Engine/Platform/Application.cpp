#include "Engine/Platform/Application.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Base/SharedLibrary.h"
#include "Engine/Platform/WindowEvents.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// How often the window's events are looked at while the animation is stopped.
constexpr Seconds kIdleInterval{0.1F};

Application* currentApplication = nullptr;

/// Set by a hang-up, as when the terminal that started the program goes. SDL turns only SIGINT and SIGTERM into its
/// quit event; this one ends the program as they do, at the next frame.
volatile std::sig_atomic_t hungUp = 0;

void onHangUp(int /*signal*/) {
    hungUp = 1;
}

/// Holds the handler for as long as it exists.
class HangUpHandler {
public:
    HangUpHandler() {
        struct sigaction action {};
        action.sa_handler = onHangUp;
        sigemptyset(&action.sa_mask);
        sigaction(SIGHUP, &action, &m_previous);
    }
    HangUpHandler(const HangUpHandler&) = delete;
    HangUpHandler& operator=(const HangUpHandler&) = delete;
    ~HangUpHandler() { sigaction(SIGHUP, &m_previous, nullptr); }

private:
    struct sigaction m_previous {};
};

/// Runs each frame's work after the director's.
void runFrames(Application& application, Clock::time_point end = Clock::time_point::max(),
               const std::function<void()>& afterEachFrame = nullptr) {
    Director& director = Director::instance();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!director.hasEnded() && previous < end) {
        dispatchWindowEvents(application);
        if (hungUp) director.end();

        const Clock::time_point now = Clock::now();
        director.advance(Seconds(now - std::exchange(previous, now)).count());
        // A frame in which nothing changed is not drawn, and the loop sleeps until the next one.
        if (director.isAnimating()) director.drawFrameIfNeeded();
        if (afterEachFrame) afterEachFrame();

        // Frames that are late are not made up for.
        const Seconds interval = director.isAnimating() ? Seconds(director.frameInterval()) : kIdleInterval;
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace

Application* Application::current() {
    return currentApplication;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) currentApplication = nullptr;
}

bool Application::launch() {
    return applicationDidFinishLaunching() && Director::instance().glView();
}

int Application::run() {
    const HangUpHandler hangUps;
    if (!launch()) {
        close();
        return EXIT_FAILURE;
    }
    // The first screen waits for no library that only later ones need: they load on a worker once it is up. The sound
    // output opens in the first frame that finds the mixer loaded, so no frame waits for the mixer either.
    bool loadingAhead = false;
    bool soundTried = false;
    runFrames(*this, Clock::time_point::max(), [&] {
        if (!std::exchange(loadingAhead, true)) SharedLibrary::loadEveryOneAhead();
        if (soundTried || Director::instance().hasEnded() || !Audio::opensDeviceAtOnce()) return;
        soundTried = true;
        Audio::instance().openDevice();
    });
    return close() && !Director::instance().hasFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Application::close() {
    Audio::instance().closeDevice();
    Director& director = Director::instance();
    const bool opened = !director.glView() || !director.glView()->hasFailed();
    director.setGLView(nullptr);
    return opened;
}

void Application::runFor(std::chrono::duration<float> period) {
    runFrames(*this, Clock::now() + std::chrono::duration_cast<Clock::duration>(period));
}

void Application::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    Director::instance().input().cancelAllTouches();
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (std::exchange(m_inBackground, false)) applicationWillEnterForeground();
}

} // namespace engine
