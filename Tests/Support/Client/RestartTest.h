// A room of the stand-in, with the client in a process of its own that the test kills and starts again on the same
// profile, as the system does to an application whose memory it needs. The seed is the test's parameter.
#pragma once

#include "Tests/Support/Client/ClientProgram.h"

#include <gtest/gtest.h>

class RestartTest : public testing::TestWithParam<std::uint32_t> {
protected:
    RestartTest();

    /// Starts the client and signs in.
    void startClient();
    /// Kills the client as soon as the room has seen it go from that chair, starts it again and signs in. Returns
    /// when the kill was, to tell how long the client takes to come back.
    std::chrono::steady_clock::time_point restartClient(standin::Chair chair);

    TempDirectory files;
    TempDirectory profile;
    std::string config = files.path("config.json");
    standin::Servers servers;
    std::unique_ptr<ClientProgram> client;
    standin::Room* room = nullptr;
};

/// How long it has been, for a failure's message.
std::string secondsSince(std::chrono::steady_clock::time_point then);
