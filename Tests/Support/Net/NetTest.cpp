/*
 * Keeps client and servers moving on one thread: the frames that runUntil() runs also make the
 * poll that FramePoller has scheduled.
 */
#include "Tests/Support/Net/NetTest.h"

#include "Engine/Base/Scheduler.h"

#include <thread>

using namespace std::chrono_literals;

bool runUntil(const std::function<bool()>& condition, float dt) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runFrames(1, dt);
        std::this_thread::sleep_for(200us);
    }
    return true;
}

FramePoller::FramePoller(standin::EventLoop& loop) {
    engine::Scheduler::instance().schedule("poll", this, [&loop](float /*dt*/) { loop.poll(); });
}

FramePoller::~FramePoller() {
    // The task refers to the loop, so the poller must go before the loop does.
    engine::Scheduler::instance().unschedule("poll", this);
}
