#include "GameLib/Game/Game/UserInfo.h"

#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Script/GameScriptNet.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"
#include "Tests/Support/FakeJava.h"
#include "Tests/Support/Net/StandInTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class UserInfoTest : public StandInTest {
protected:
    static int storedServer() { return engine::Settings::instance().integer("InGameServerID"); }

    /// Logs on, and waits for the last of the answers that follow.
    void logOnAndSettle() {
        // A second logon would otherwise be satisfied by the lines the first one left.
        log.clear();
        logOn(account);
        ASSERT_TRUE(runUntil([&] {
            // Both connections have to close, in whichever order.
            return log.contains("CGUserInGameServerInfo:onEventTCPSocketShut") &&
                   log.contains("CGPIndividualMission:onEventTCPSocketShut");
        }));
    }

    // A reference to the server's own account, so what a test changes here is what the next answer
    // carries.
    standin::Account& account = addAccount("小明");
    UserInfo user;
};

TEST_F(UserInfoTest, CallbacksRunInOrderAndAreRegisteredOnce) {
    struct Screen {
        void changed() { calls += 'c'; }
        void first() { calls += '1'; }
        void second() { calls += '2'; }
        std::string calls;
    } screen;
    user.addLoginSucessCB(&screen, &Screen::first);
    user.addLoginSucessCB(&screen, &Screen::second);
    user.addUpPlayerInfoCB(&screen, &Screen::changed);
    EXPECT_EQ(log.failedChecks(), 0);
    // Already registered, so it fails a check and is not added.
    user.addLoginSucessCB(&screen, &Screen::first);
    // This list refuses a screen it already holds, even with another method, while the login list
    // above took two methods of one screen.
    user.addUpPlayerInfoCB(&screen, &Screen::second);
    EXPECT_EQ(log.failedChecks(), 2);

    logOnAndSettle();
    // The login callbacks run once each in the order of registration, between two updates of the
    // player's info.
    EXPECT_EQ(screen.calls, "c12c");
    EXPECT_EQ(user.getUserIP(), "127.0.0.1");
}

TEST_F(UserInfoTest, TheAccountIsAskedForAtOnceOrOnceAfterTheDelay) {
    logOnAndSettle();
    account.roomCards = 1;
    user.reqAccountInfo(0.005F);
    EXPECT_TRUE(runUntil([&] { return user.getUserInsure() == 1; }, 0));

    log.clear();
    account.roomCards = 2;
    user.reqAccountInfo(2);
    // Just short of the two seconds, so no connection may have been made yet.
    runSeconds(1.9F);
    EXPECT_FALSE(log.contains("Connect 127.0.0.1"));
    // Long enough for a repeating timer to fire again; the single connection counted below shows
    // that it fires once.
    runSeconds(5);
    EXPECT_TRUE(runUntil([&] { return user.getUserInsure() == 2; }, 0));
    EXPECT_EQ(log.count("Connect 127.0.0.1"), 1);
}

TEST_F(UserInfoTest, ALogonReturnsToTheListedServerThatHoldsTheUser) {
    struct Manager : GameManagerBase {
        IClientKernelSink* CreateGame(WORD /*kind*/) override { return nullptr; }
        void loadGameBaseData(WORD /*kind*/) override {}
    } manager;
    // Accepts connections and never answers, so the client can be sent to server 70 without a game
    // beginning there.
    const standin::Listener mute(servers.loop(), servers.deployment().cipher, [](standin::Connection&) {
        struct Mute : standin::Session {
            void onMessage(WORD, WORD, const standin::Payload&) override {}
        };
        return std::make_unique<Mute>();
    });
    state.addGameServer(999, 70, SERVER_TYPE_PRIVATE, mute.port(), "mute");

    // An id that is not in the list. The account sits on no server, and after the logon neither
    // the manager nor the settings name one.
    user.setPrivateInGameServerID(71);
    logOnAndSettle();
    EXPECT_EQ(manager.getActServerID(), -1);
    EXPECT_EQ(storedServer(), -1);

    // Now the server reports the listed id 70, which becomes the active server and is stored.
    account.serverId = 70;
    logOnAndSettle();
    EXPECT_EQ(manager.getActServerID(), 70);
    EXPECT_EQ(storedServer(), 70);
}

class GameScriptNetTest : public StandInTest {
protected:
    // The gate compares this with the ServerVersion of the notice.
    GameScriptNetTest() { ScriptDataManager::getInterface()->setValue<std::string>("ClientVersion", "1"); }

    FakeJava java;
    GameScriptNet scripts;
};

TEST_F(GameScriptNetTest, ALogonOverwritesScriptValuesAndRunsTheVersionGate) {
    ScriptDataManager::getInterface()->setValue<std::string>("Title", "packaged");
    // Split at each "&". "Title" replaces the packaged value and "Empty=" is stored as an empty
    // text, but "Bare" has no "=" and "Query" has two, so neither is stored.
    state.notices["GameScriptNotic"] = "Title=麻将&&Bare&Query=a?b=c&Empty=&ServerVersion=2&DownUrl=https://new";
    logOn(addAccount("小明"));
    ASSERT_TRUE(runUntil([&] { return !java.calls.empty(); }));

    // Version 2 differs from the client's 1, so the address in DownUrl is opened.
    EXPECT_THAT(java.calls, ElementsAre(R"(showWebView "https://new")"));
    EXPECT_EQ(utility::getScriptString("Title"), "麻将");
    const ScriptDataManager& values = *ScriptDataManager::getInterface();
    EXPECT_TRUE(values.haveValue<std::string>("Empty"));
    EXPECT_FALSE(values.haveValue<std::string>("Bare") || values.haveValue<std::string>("Query"));
}

TEST_F(GameScriptNetTest, TheGateStaysShutWithoutAnotherVersionInTheRightNotice) {
    // Each call lacks one thing: a notice at all, a result of 0, the right name, a version, and a
    // version other than 1.
    scripts.OnGetConfig();
    scripts.onGPPublicNoticeResult("GameScriptNotic", 1, "ServerVersion=2");
    scripts.onGPPublicNoticeResult("Other", 0, "ServerVersion=2");
    scripts.onGPPublicNoticeResult("GameScriptNotic", 0, "ServerVersion=");
    scripts.onGPPublicNoticeResult("GameScriptNotic", 0, "ServerVersion=1");
    EXPECT_THAT(java.calls, IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

} // namespace
