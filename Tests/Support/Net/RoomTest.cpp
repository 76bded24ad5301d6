#include "Tests/Support/Net/RoomTest.h"

RoomTest::RoomTest(const standin::Options& options) : StandInTest(options) {
    // The last request of a logon asks where the user plays; a late answer would undo a room entered meanwhile.
    logOn(me);
    EXPECT_TRUE(runUntil([this] { return log.contains("CGUserInGameServerInfo:onEventTCPSocketRead"); }));
}
