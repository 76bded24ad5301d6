#include "Tests/Support/Net/RoomTest.h"

#include "Engine/Base/Scheduler.h"

RoomTest::RoomTest(const standin::Options& options) : StandInTest(options) {
    engine::Scheduler::instance().schedule("heartbeats", this, [this](float dt) {
        m_sinceHeartbeat += dt;
        if (m_sinceHeartbeat < 1) return;
        m_sinceHeartbeat = 0;
        for (const auto& server : servers.roomServers())
            server->sendHeartbeats();
    });

    // The last request of a logon asks where the user plays; a late answer would undo a room entered meanwhile.
    logOn(me);
    EXPECT_TRUE(runUntil([this] { return log.contains("CGUserInGameServerInfo:onEventTCPSocketRead"); }));
}

RoomTest::~RoomTest() {
    engine::Scheduler::instance().unschedule("heartbeats", this);
}

standin::Room& RoomTest::myRoom() {
    for (const auto& server : servers.roomServers()) {
        if (standin::Room* room = server->roomOf(me.userId)) return *room;
    }
    throw std::logic_error("the user holds no seat");
}
