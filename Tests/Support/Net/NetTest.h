// The base of the tests in which the client talks to a peer over real loopback sockets.
#pragma once

#include "StandIn/Net/EventLoop.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <functional>

/// Runs frames until the condition holds; false when it has not after a generous stretch of real time.
/// The frames' own time passes much faster than that, unless `dt` is 0.
[[nodiscard]] bool runUntil(const std::function<bool()>& condition, float dt = kFrame);

/// While it exists, every frame also polls the servers' loop. Client and servers share the test's thread.
class FramePoller {
public:
    explicit FramePoller(standin::EventLoop& loop);
    FramePoller(const FramePoller&) = delete;
    FramePoller& operator=(const FramePoller&) = delete;
    ~FramePoller();
};

class NetTest : public SceneTest {
protected:
    TestFiles files;
};
