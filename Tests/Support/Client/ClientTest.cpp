#include "Tests/Support/Client/ClientTest.h"

#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Classes/StartHook.h"
#include "Engine/Platform/Application.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "StandIn/Games.h"
#include "Tests/Drive/Driver.h"

#include <gmock/gmock.h>

std::string InProcessClient::answer(const std::string& command) {
    if (!engine::Application::current()) {
        onLibraryLoaded();
        if (!engine::Application::current()->launch()) return "error the client did not start";
    }
    return Driver::execute(command);
}

ClientTest::ClientTest(const standin::Options& options, const std::string& user) : servers(options), m_native(user) {
    Deployment::current() = servers.deployment();
}

ClientTest::~ClientTest() {
    // The body of a destructor runs before the members are destroyed, so the log still exists
    // here.
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

standin::Options ClientTest::defaultOptions() {
    return {.seed = 1, .pace = {}, .games = standin::allGames()};
}

standin::Account& ClientTest::me() {
    // The client's own user id is the key, so this finds an account only after the sign-in has set
    // it.
    if (standin::Account* account = state.account(UserInfo::Instance()->getUserID())) return *account;
    throw std::logic_error("nobody has signed in");
}

standin::Room& ClientTest::myRoom() {
    return roomOf(servers, me());
}

void ClientTest::sitAtAFullBrelTable() {
    client.signIn();
    client.createRoom();
    // Ready only when every chair has a player, the local one included.
    ASSERT_TRUE(client.runUntil([] {
        for (WORD chair = 0; chair < MAX_PLAYER; ++chair) {
            if (!BrelMJGameScence::Instance()->getBasePlayerByChairID(chair)) return false;
        }
        return true;
    }));
}
