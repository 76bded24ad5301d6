/*
 * Reads the command line, starts the servers and runs their loop until a signal ends it. Both
 * output paths are checked before the servers are built, and the config is written by a task on
 * the running loop. An exception from any of these steps reaches main, which logs it and returns a
 * failure code.
 */
#include "Engine/Base/Log.h"
#include "StandIn/ConfigWriter.h"
#include "StandIn/Games.h"
#include "StandIn/PrivateFile.h"
#include "StandIn/Servers.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <random>

namespace {

constexpr double kSlowestPace = 60;

/// A range lets a NaN through, since every comparison with one is false.
const CLI::Validator kFiniteNumber(
    [](const std::string& text) {
        double value = 0;
        const char* const end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        // The whole text must be used up: "1.5s" stops at the s and is refused. from_chars itself
        // accepts "nan" and "inf", hence the last test.
        return result.ec == std::errc{} && result.ptr == end && std::isfinite(value) ? std::string()
                                                                                     : "must be a finite number";
    },
    "NUMBER");

void printStandingRooms(const standin::RoomServer& server) {
    const auto& rooms = server.game().standingRooms;
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        engine::logInfo("Room %u is open: %s", server.standingNumber(index), rooms[index].label.c_str());
    }
}

int serve(int argc, char** argv) {
    standin::Options options;
    // Set before parsing, so that --seed replaces it. The seed is logged below, which lets a run
    // with a random one be repeated.
    options.seed = std::random_device()();
    options.games = standin::allGames();
    double pace = options.pace.count();
    std::string configFile;

    CLI::App app("Local plaza, room and web servers for the mahjong client. They keep nothing from run to run.");
    app.add_option("--write-config", configFile, "Where to write the client's config file, once the servers listen")
        ->type_name("FILE")
        ->required();
    app.add_option("--seed", options.seed, "Makes the deals and the bots repeatable")->type_name("N");
    app.add_option("--pace", pace, "How long a bot thinks")
        ->type_name("SECONDS")
        ->check(kFiniteNumber)
        ->check(CLI::Range(0.0, kSlowestPace))
        ->capture_default_str();
    app.add_option("--humans", options.humans, "The seats of a room that are kept for people")
        ->type_name("N")
        ->check(CLI::Range(1, int{standin::kChairCount}))
        ->capture_default_str();
    // Returns from serve on a bad option or on --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    options.pace = standin::Seconds(pace);
    // Beside the config, so that whoever removes the one removes the other; a run that was killed leaves its
    // certificate there for the next run to replace.
    options.certificateFile = configFile + ".certificate.pem";
    standin::requireReplaceable(configFile);
    standin::requireReplaceable(options.certificateFile);

    standin::Servers servers(options);
    for (const auto& server : servers.roomServers())
        printStandingRooms(*server);
    // From inside the loop, so that whoever has seen the file can stop the servers cleanly.
    servers.loop().after({}, [&] {
        standin::writeConfig(servers.deployment(), configFile);
        engine::logInfo("The plaza listens on %s:%d; the seed is %u", standin::kLoopback, servers.plaza().port(),
                        options.seed);
    });
    // Blocks here, which keeps the locals alive that the task above captured by reference.
    servers.loop().runUntilSignal();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // Catching here makes sure that the stack unwinds and the servers are destroyed; an uncaught
    // exception need not do that.
    try {
        return serve(argc, argv);
    } catch (const std::exception& error) {
        engine::logError("%s", error.what());
        return EXIT_FAILURE;
    }
}
