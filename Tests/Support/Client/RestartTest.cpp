/*
 * Sets up the servers and their config file once per test, then starts, kills and restarts client
 * processes against them while the room lives on.
 */
#include "Tests/Support/Client/RestartTest.h"

#include "StandIn/ConfigWriter.h"
#include "StandIn/Games.h"

#include <gmock/gmock.h>

RestartTest::RestartTest() : servers({.seed = GetParam(), .pace = {}, .games = standin::allGames()}) {
    standin::writeConfig(servers.deployment(), config);
}

void RestartTest::startClient() {
    client = std::make_unique<ClientProgram>(servers, config, profile.path());
    client->signIn();
}

std::chrono::steady_clock::time_point RestartTest::restartClient(standin::Chair chair) {
    EXPECT_THAT(client->errors(), testing::IsEmpty()) << "before the kill";
    client->kill();
    // Taken before the wait, so a time measured from it includes the room's noticing.
    const auto killed = std::chrono::steady_clock::now();
    EXPECT_TRUE(eventually([&] {
        // The servers run in this process, so the wait must poll their loop for the room to notice
        // the broken link.
        servers.loop().poll();
        return !room->isLinked(chair);
    })) << "the room did not see the client go";
    startClient();
    return killed;
}

std::string secondsSince(std::chrono::steady_clock::time_point then) {
    return std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - then).count()) + " s";
}
