/*
 * Turns one-line driver commands into steps that return a value or throw. The steps go through
 * run, which passes the command to the subclass's answer and strips the ok; a refusal ends in
 * fail, which adds the end of the client's log. Waiting rests on runUntil, which advances the
 * client frame by frame.
 */
#include "Tests/Support/SteeredClient.h"

#include "Tests/Support/LogCapture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

void SteeredClient::fail(const std::string& what) const {
    throw std::runtime_error(what + endOfLog("the client", clientLog()));
}

std::string SteeredClient::run(const std::string& command) {
    // The blank belongs to the prefix: "ok 12" gives "12", while a bare "ok" gives an empty
    // string.
    constexpr std::string_view kOkWithValue = "ok ";
    const std::string line = answer(command);
    if (line.starts_with(kOkWithValue)) return line.substr(kOkWithValue.size());
    if (line != "ok") fail(command + ": " + line);
    return {};
}

bool SteeredClient::runUntil(const std::function<bool()>& condition, float seconds) {
    constexpr std::chrono::duration<float> kFrameTime(1.0F / 60);
    // Half a second gives 30 frames. The condition comes before the budget, so it is tested once
    // more after the last frame, and once even for zero seconds.
    for (auto framesLeft = std::lround(seconds / kFrameTime.count()); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        const auto start = std::chrono::steady_clock::now();
        run("frames 1");
        // Sleeps only for what the command left of the frame; a negative rest returns at once.
        std::this_thread::sleep_for(kFrameTime - (std::chrono::steady_clock::now() - start));
    }
    return true;
}

bool SteeredClient::comesToRead(const std::string& name, const std::string& expected) {
    // text throws on a refusal, so shows has to be asked first.
    return runUntil([&] { return shows(name) && text(name) == expected; });
}

void SteeredClient::signIn() {
    // The screen shows no sign of that last answer, which would undo a room entered before it.
    const auto isLastAnswer = [](const std::string& line) {
        return line.find("CGUserInGameServerInfo:onEventTCPSocketRead") != std::string::npos;
    };
    run("wait Button_WeiXinLogon");
    run("tap Button_WeiXinLogon");
    if (!runUntil([&] { return std::ranges::any_of(clientLog(), isLastAnswer); })) fail("the sign-in did not end");
}

void SteeredClient::createRoom(int playCountButton, int ruleButton) {
    run("tap Button_Show_Create_Private");
    run("tap Button_PrivatePlayCout" + std::to_string(playCountButton));
    run("tap Button_GameRule" + std::to_string(ruleButton));
    run("tap Button_XZCreateRoom");
    run("wait GameBrelMJPlane 30");
}

void SteeredClient::joinRoom(const std::string& number) {
    run("tap Button_Show_Join_Private");
    // "407" taps Idex=4, Idex=0 and Idex=7, in that order.
    for (const char digit : number)
        run(std::string("tap JoinRoomPlane:Button_JoinNum Idex=") + digit);
}
