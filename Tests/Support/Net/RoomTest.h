// The stand-in with room servers for the games that a test names, and a user who is logged on at its plaza.
#pragma once

#include "Tests/Support/Net/RoomClient.h"
#include "Tests/Support/Net/RoomGuest.h"
#include "Tests/Support/Net/StandInTest.h"

class RoomTest : public StandInTest {
protected:
    explicit RoomTest(const standin::Options& options);

    /// That of the game with this index in the options.
    standin::RoomServer& roomServer(std::size_t game = 0) { return *servers.roomServers().at(game); }
    standin::Room& myRoom() { return roomOf(servers, me); }

    standin::Account& me = addAccount("小明");
    RoomClient client{scene};

private:
    FrameHeartbeats m_heartbeats{servers};
};
