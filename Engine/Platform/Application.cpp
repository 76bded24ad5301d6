#include "Engine/Platform/Application.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Platform/WindowEvents.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <chrono>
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

void runFrames(Application& application, Clock::time_point end = Clock::time_point::max(),
               std::function<void()> afterFirstFrame = nullptr) {
    Director& director = Director::instance();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!director.hasEnded() && previous < end) {
        dispatchWindowEvents(application);

        const Clock::time_point now = Clock::now();
        director.advance(Seconds(now - std::exchange(previous, now)).count());
        // A frame in which nothing changed is not drawn, and the loop sleeps until the next one.
        if (director.isAnimating()) director.drawFrameIfNeeded();
        if (afterFirstFrame) std::exchange(afterFirstFrame, nullptr)();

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
    if (!launch()) return EXIT_FAILURE;
    // The first screen does not wait for the sound output, which loads the mixer and may take a while to open. A run
    // that has ended by then has nothing to play.
    runFrames(*this, Clock::time_point::max(), [] {
        if (!Director::instance().hasEnded()) Audio::instance().openDevice();
    });
    return close() ? EXIT_SUCCESS : EXIT_FAILURE;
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
