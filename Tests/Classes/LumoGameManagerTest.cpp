#include "GameLib/Platform/Deployment.h"
#include "StandIn/XZDD/XZDDRules.h"
#include "Tests/Support/Client/ClientTest.h"

#include <gmock/gmock.h>

namespace {

using KnownGames = ClientTest;

standin::RoomServer& serverOf(const standin::Servers& servers, WORD kind) {
    for (const auto& server : servers.roomServers())
        if (server->game().id == kind) return *server;
    throw std::logic_error("no server of that kind");
}

} // namespace

TEST_F(KnownGames, ARoomOfAGameTheClientCannotShowLeavesItInTheLobby) {
    // A deployment that does not tell the client the second game's kind.
    Deployment::current().scriptValues.erase("XZDDKindID");
    client.signIn();
    client.joinRoom(std::to_string(serverOf(servers, standin::xzdd::kKindId).standingNumber(0)));

    ASSERT_TRUE(client.runUntil([&] { return log.contains("GameManager::CreateKernel"); }, 10));
    client.run("frames 30");
    EXPECT_TRUE(client.shows("Button_Show_Create_Private"));
}
