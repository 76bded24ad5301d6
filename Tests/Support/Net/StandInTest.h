// The client against the stand-in servers, which run inside the test's frames, so the test may use their state.
#pragma once

#include "StandIn/Servers.h"
#include "Tests/Support/Net/NetTest.h"

/// Makes it the deployment of this process, with its script values.
void installDeployment(const Deployment& deployment);

/// The room in which the user holds a seat. Throws, which ends the test, when there is none.
standin::Room& roomOf(const standin::Servers& servers, const standin::Account& user);

/// The sockets of this process whose peers are the room servers: a client's ends of its links to the rooms.
std::vector<int> roomLinks(const standin::Servers& servers);

/// While it exists, the room servers' heartbeats keep time with the frames, so that the client's clock may run as fast
/// as it likes.
class FrameHeartbeats {
public:
    explicit FrameHeartbeats(const standin::Servers& servers);
    FrameHeartbeats(const FrameHeartbeats&) = delete;
    FrameHeartbeats& operator=(const FrameHeartbeats&) = delete;
    ~FrameHeartbeats();

private:
    float m_sinceLast = 0;
};

class StandInTest : public NetTest {
protected:
    /// By default the bots do not think, and the deals are always the same.
    explicit StandInTest(const standin::Options& options = {.seed = 1, .pace = {}});

    /// An account with the deployment's password. The first is the chief agent. The nickname is UTF-8.
    standin::Account& addAccount(const std::string& nickname);
    /// Runs a whole plaza logon. The requests that follow one are still under way when this returns.
    void logOn(const standin::Account& account);

    standin::Servers servers;
    standin::State& state = servers.state();

private:
    FramePoller m_poller{servers.loop()};
    int m_accounts = 0;
};
