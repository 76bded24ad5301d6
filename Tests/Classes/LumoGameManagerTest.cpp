#include "Classes/LumoGameManager.h"

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/Deployment.h"
#include "GameLib/Platform/PFDefine/datastream.h"
#include "StandIn/XZDD/XZDDRules.h"
#include "Tests/Support/Client/ClientTest.h"

#include <gmock/gmock.h>

namespace {

using KnownGames = ClientTest;

// Throws when no server runs the kind, so a wrong setup fails here by name. The reference is
// borrowed from the servers passed in.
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

    // He is told, and is not sat down on the server in a room that he would not see.
    EXPECT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("GameKindUnknown")));
    // The checks below are for things that must not happen, so a late connection gets 30 frames to
    // show itself.
    client.run("frames 30");
    EXPECT_TRUE(client.shows("Button_Show_Create_Private"));
    EXPECT_FALSE(log.contains("connectGameServer"));
}

TEST_F(KnownGames, TheReplayOfAGameTheClientCannotShowIsRefusedOnTheRecords) {
    Deployment::current().scriptValues.erase("XZDDKindID");
    client.signIn();
    tagPrivateRandTotalRecord room;
    room.iRoomNum = static_cast<int>(serverOf(servers, standin::xzdd::kKindId).standingNumber(0));
    room.kUserID = {static_cast<int>(me().userId)};
    // Six characters stand in for a recording, as the refusal is expected to rest on the game's
    // kind.
    room.kRecordChild.emplace_back().kRecordData = datastream("a hand", 6);
    state.addBattleRecord(room);

    client.run("tap Button_zhanji");
    client.run("wait Button_ShowTotal");
    client.run("tap Button_ShowTotal");
    client.run("wait Button_StartGameRecord");
    client.run("tap Button_StartGameRecord");
    EXPECT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("RecordGameUnknown")));
    EXPECT_TRUE(client.shows("RecordTotalPlane"));
    EXPECT_FALSE(client.shows("GameRecordControlPlane"));
}

TEST_F(KnownGames, ABrelReplayOfThreePlayersLeadsHomeAtOnce) {
    client.signIn();
    BrelMJGameRecord record;
    // Starting at 1 gives users 1, 2 and 3, one short of MAX_PLAYER.
    for (DWORD user = 1; user < MAX_PLAYER; ++user)
        record.kPlayers.push_back({user, "", "", {}});
    datastream stream;
    record.StreamValue(stream, true);
    LumoGameManager::Instance()->StartXZDDRecord(stream);
    client.run("frames 30");
    EXPECT_TRUE(client.shows("Button_Show_Create_Private"));
    EXPECT_FALSE(client.shows("GameRecordControlPlane"));
}
