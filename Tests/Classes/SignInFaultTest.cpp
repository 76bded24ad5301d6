// Sign-ins whose plaza link runs through a relay that breaks it at one of its steps. A broken sign-in leaves the player
// on the login screen with the network banner, with nothing of it on show, and the next press of the button gets him
// in, to a home screen on which a room can be created.
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"
#include "StandIn/Brel/BrelDealer.h"
#include "StandIn/ConfigWriter.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/RestartTest.h"
#include "Tests/Support/Net/FaultyRelay.h"

#include <gmock/gmock.h>

#include <chrono>
#include <iostream>

namespace {

using MessageFault = FaultyRelay::MessageFault;
using Clock = std::chrono::steady_clock;

struct BrokenStep {
    const char* name;
    WORD main;
    WORD sub;
    MessageFault fault;
};

/// Zero for a logon that is never answered.
constexpr WORD kUnanswered = 0;

const BrokenStep kSteps[] = {
    {"Unanswered", kUnanswered, kUnanswered, MessageFault::CutAfter},
    {"CutAfterTheLogon", MDM_GP_LOGON, SUB_GP_LOGON_SUCCESS, MessageFault::CutAfter},
    {"StalledAfterTheLogon", MDM_GP_LOGON, SUB_GP_LOGON_SUCCESS, MessageFault::StallAfter},
    {"SpoiledKinds", MDM_GP_SERVER_LIST, SUB_GP_LIST_KIND, MessageFault::Spoiled},
    {"ServerListOfTheWrongSize", MDM_GP_SERVER_LIST, SUB_GP_LIST_SERVER, MessageFault::OneByteLonger},
    {"CutBeforeTheFinish", MDM_GP_SERVER_LIST, SUB_GP_LIST_FINISH, MessageFault::CutAfter},
};

/// The packaged text of "NetError", for a client in a process of its own.
const char* const kNetworkBanner = "网络连接失败，请检查网络后重试";

/// What the engine says as it closes a link over what came on it.
const char* const kClosingLine = "closing the link to the server over";

double secondsFrom(Clock::time_point then) {
    return std::chrono::duration<double>(Clock::now() - then).count();
}

class SignInFaults : public ClientTest, public testing::WithParamInterface<BrokenStep> {
protected:
    SignInFaults() { Deployment::current().scriptValues["Port"] = int{relay.port()}; }
    ~SignInFaults() override {
        EXPECT_THAT(log.errors(), testing::Each(testing::HasSubstr(kClosingLine)));
        log.clear();
    }

    bool hasFailed() const {
        return GetParam().main == kUnanswered ? relay.ignoredConnections() == 1 : relay.hasFailedAt();
    }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, servers.plaza().port()};
};

TEST_P(SignInFaults, LeaveThePlayerOnTheLoginScreenToTryAgain) {
    const BrokenStep& step = GetParam();
    if (step.main == kUnanswered)
        relay.ignoreConnections(1);
    else
        relay.failAt(step.main, step.sub, step.fault);

    client.run("wait Button_WeiXinLogon");
    client.run("tap Button_WeiXinLogon");
    ASSERT_TRUE(client.runUntil([&] { return hasFailed(); }, 10)) << "the sign-in did not come to the broken step";
    const Clock::time_point failed = Clock::now();
    ASSERT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("NetError")));
    const double secondsToTell = secondsFrom(failed);
    EXPECT_TRUE(client.shows("Button_WeiXinLogon"));
    EXPECT_FALSE(client.shows("HomeID"));
    EXPECT_FALSE(client.shows("HomeGoldBack"));

    const Clock::time_point again = Clock::now();
    client.signIn();
    EXPECT_TRUE(client.shows("HomeID"));
    EXPECT_FALSE(client.shows("Button_WeiXinLogon"));
    client.createRoom();
    EXPECT_NO_THROW(myRoom());
    std::cout << "Sign-in " << step.name << ": told in " << secondsToTell << " s; in again and at a table "
              << secondsFrom(again) << " s later\n";
}

std::string nameOf(const testing::TestParamInfo<BrokenStep>& step) {
    return step.param.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, SignInFaults, testing::ValuesIn(kSteps), nameOf);

/// A player who was killed in a hand and starts again, with a sign-in that breaks after the server list.
class SignInAfterARestart : public RestartTest {
protected:
    SignInAfterARestart() {
        Deployment throughTheRelay = servers.deployment();
        throughTheRelay.scriptValues["Port"] = int{relay.port()};
        standin::writeConfig(throughTheRelay, config);
    }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, servers.plaza().port()};
};

TEST_P(SignInAfterARestart, TakesThePlayerBackToHisSeatOnlyOnceItIsComplete) {
    startClient();
    client->createRoom();
    client->run("wait RoomID");
    const DWORD number = std::stoul(client->text("RoomID"));
    for (const auto& server : servers.roomServers())
        room = room ? room : server->room(number);
    ASSERT_NE(room, nullptr);
    const DWORD me = room->player(0).userId;
    ASSERT_TRUE(client->runUntil([&] { return brelDealer(*room).isPlaying(); })) << "no hand was dealt";

    client->kill();
    ASSERT_TRUE(eventually([&] {
        servers.loop().poll();
        return !room->isLinked(0);
    })) << "the room did not see the client go";
    relay.failAt(MDM_GP_SERVER_LIST, SUB_GP_LIST_FINISH, MessageFault::CutAfter);
    client = std::make_unique<ClientProgram>(servers, config, profile.path());
    client->run("wait Button_WeiXinLogon");
    client->run("tap Button_WeiXinLogon");
    ASSERT_TRUE(client->comesToRead("TopMsg", kNetworkBanner));
    EXPECT_TRUE(relay.hasFailedAt());
    EXPECT_TRUE(client->shows("Button_WeiXinLogon"));
    EXPECT_FALSE(client->shows("HomeID"));
    EXPECT_FALSE(client->shows("GameBrelMJPlane"));
    // Nor does coming back from the background take him to the table unsigned.
    client->run("background");
    client->run("foreground");
    client->run("frames 120");
    EXPECT_FALSE(client->shows("GameBrelMJPlane"));
    EXPECT_FALSE(room->isLinked(0));

    const Clock::time_point again = Clock::now();
    client->run("tap Button_WeiXinLogon");
    client->run("wait GameBrelMJPlane 30");
    EXPECT_TRUE(client->runUntil([&] { return room->isLinked(0); }));
    EXPECT_EQ(room->chairOf(me), 0);
    std::cout << "Sign-in cut before its finish, with a kept seat: back at the table " << secondsFrom(again)
              << " s after the second press\n";
    EXPECT_THAT(client->errors(), testing::Each(testing::HasSubstr(kClosingLine)));
}

INSTANTIATE_TEST_SUITE_P(Seed, SignInAfterARestart, testing::Values(1));

} // namespace
