// The stand-in with room servers for the games that a test names, and a user who is logged on at its plaza.
#pragma once

#include "Tests/Support/Net/RoomClient.h"
#include "Tests/Support/Net/RoomGuest.h"
#include "Tests/Support/Net/StandInTest.h"

class RoomTest : public StandInTest {
protected:
    /// The heartbeats keep time with the frames, so that the client's clock may run as fast as it likes.
    explicit RoomTest(const standin::Options& options);
    ~RoomTest() override;

    /// That of the game with this index in the options.
    standin::RoomServer& roomServer(std::size_t game = 0) { return *servers.roomServers().at(game); }
    /// The room in which the user holds a seat. Throws, which ends the test, when there is none.
    standin::Room& myRoom();

    standin::Account& me = addAccount("小明");
    RoomClient client{scene};

private:
    float m_sinceHeartbeat = 0;
};
