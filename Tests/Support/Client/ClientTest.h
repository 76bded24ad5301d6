// The whole client and the stand-in inside the test's process. The test works the client as a player would, and may
// also look into both:
//
//     client.signIn();
//     client.createRoom();
//     EXPECT_EQ(myRoom().terms().hands, 4);
//
// Whatever a test asserts besides, it fails when an error is left in the log.
#pragma once

#include "Host/DesktopNative.h"
#include "Tests/Support/Net/StandInTest.h"
#include "Tests/Support/SteeredClient.h"

class InProcessClient final : public SteeredClient {
public:
    explicit InProcessClient(const LogCapture& log) : m_log(log) {}

    /// The first command starts the client, so a test may change the deployment or the files before that.
    std::string answer(const std::string& command) override;

private:
    std::vector<std::string> clientLog() const override { return m_log.lines(); }

    const LogCapture& m_log;
};

class ClientTest : public testing::Test {
protected:
    /// The user is who WeChat signs in.
    explicit ClientTest(const standin::Options& options = defaultOptions(), const std::string& user = "小明");
    ~ClientTest() override;

    /// The stand-in's own games, with bots that do not think and deals that are always the same.
    static standin::Options defaultOptions();

    // Both throw, which ends the test, when there is none.

    /// The account of the user who has signed in.
    standin::Account& me();
    /// The room in which that user holds a seat.
    standin::Room& myRoom();

    /// Signs in, creates a room of the first game and waits until the bots have taken the other seats; their heads are
    /// asked for as they sit down.
    void sitAtAFullBrelTable();

    TestFiles files;
    LogCapture log;
    standin::Servers servers;
    standin::State& state = servers.state();
    InProcessClient client{log};

private:
    host::DesktopNative m_native;
    FramePoller m_poller{servers.loop()};
    FrameHeartbeats m_heartbeats{servers};
};
