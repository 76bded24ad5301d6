// The client as a player starts it: how long it takes to show the login screen, how much memory it holds at the
// table, and how much of the processor it takes while nothing moves on its screen. A bare window is the floor of the
// first two. The programs run in processes of their own, against the stand-in of this one.
#include "StandIn/ConfigWriter.h"
#include "StandIn/Games.h"
#include "StandIn/Servers.h"
#include "Tests/Bench/BareWindow/BareWindow.h"
#include "Tests/Bench/Benchmarks.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

const ChildProcess::Environment kOffscreen{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

/// The stand-in that the programs talk to. It runs while they are waited for.
struct Servers {
    explicit Servers(int humans = 1)
        : servers({.seed = 1, .pace = {}, .humans = humans, .games = standin::allGames()}) {
        standin::writeConfig(servers.deployment(), config);
    }

    TempDirectory scratch;
    std::string config = scratch.path("config.json");
    standin::Servers servers;
};

Servers& processServers() {
    static Servers servers;
    return servers;
}

/// Where a second seat of every room is kept for a person, so that a table waits for another player.
Servers& serversWithASecondPlayer() {
    static Servers servers(2);
    return servers;
}

/// A client or a bare window, and the stand-in that it talks to.
struct Program {
    ChildProcess process;
    Servers& servers;
};

/// The next line that the program writes, with the stand-in served meanwhile. Throws when there is none in time.
std::string awaitLine(Program& program, std::chrono::seconds patience = ChildProcess::kPatience) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (auto line = program.process.readLine(std::chrono::milliseconds(1))) return *line;
        if (!program.process.isRunning()) break;
        program.servers.servers.loop().poll();
    }
    std::string log;
    for (const std::string& line : program.process.logLines())
        log += "\n    " + line;
    throw std::runtime_error("the program did not answer, status " + std::to_string(program.process.finish()) + log);
}

void ask(Program& program, const std::string& command) {
    program.process.writeLine(command);
    if (const std::string answer = awaitLine(program); answer != "ok")
        throw std::runtime_error(command + ": " + answer);
}

/// The client gets a profile and a player of its own for each run, as a new player would have: one who sat down
/// in an earlier run would be taken back to that room.
Program startProgram(bool client, const TempDirectory& profile, Servers& servers = processServers()) {
    static int players = 0;
    if (!client) return {ChildProcess("mahjong-bench-window", {}, kOffscreen), servers};
    return {ChildProcess(
                "mahjong-bench-client",
                {"--config", servers.config, "--profile", profile.path(), "--user", "小红" + std::to_string(++players)},
                kOffscreen),
            servers};
}

/// Milliseconds from starting the program to its first frame, or none when it does not start.
std::optional<double> firstFrame(bool client) {
    const TempDirectory profile;
    const auto start = Clock::now();
    Program program = startProgram(client, profile);
    const std::string line = awaitLine(program);
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    program.process.finish();
    return line == "ready" ? std::optional(elapsed) : std::nullopt;
}

/// The client and the bare window start in turn, so that a change in the machine's load weighs on both alike.
void firstFrames(benchmark::State& state) {
    processServers();
    double client = 0;
    double floor = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto clientTime = firstFrame(true);
        const auto floorTime = firstFrame(false);
        if (!clientTime || !floorTime) {
            state.SkipWithError("a program did not start");
            break;
        }
        client += *clientTime;
        floor += *floorTime;
        state.SetIterationTime(*clientTime / 1000);
    }
    state.counters["client_ms"] = benchmark::Counter(client, benchmark::Counter::kAvgIterations);
    state.counters["floor_ms"] = benchmark::Counter(floor, benchmark::Counter::kAvgIterations);
}

/// The client signs in and opens a room.
void openRoom(Program& client) {
    for (const char* command :
         {"tap Button_WeiXinLogon", "wait Button_Show_Create_Private 30", "tap Button_Show_Create_Private",
          "tap Button_PrivatePlayCout0", "tap Button_GameRule0", "tap Button_XZCreateRoom", "wait GameBrelMJPlane 30"})
        ask(client, command);
}

/// The client opens a room and draws its table for a second.
void reachTable(Program& client) {
    openRoom(client);
    const TempDirectory shots;
    for (int second = 0; second < 4; ++second) {
        ask(client, "frames 15");
        ask(client, "shot " + shots.path("table.png"));
    }
}

void residentMemory(benchmark::State& state, bool client) {
    processServers();
    for ([[maybe_unused]] const auto iteration : state) {
        const TempDirectory profile;
        Program program = startProgram(client, profile);
        if (awaitLine(program) != "ready") state.SkipWithError("the program did not start");
        if (client) reachTable(program);
        state.counters["resident_MB"] = static_cast<double>(residentKilobytes(program.process.id())) / 1024;
        program.process.finish();
    }
}

/// Where the player leaves the client alone.
enum class Screen {
    Login,
    Home,
    WaitingTable, ///< Where the player sits and waits for a second player to come.
    TableInPlay,  ///< Where the bots have sat down and the hand is dealt, and the player does not play.
};

/// The processor time of each second in which the client's own frame loop runs a screen that the player leaves
/// alone.
void idleScreen(benchmark::State& state, Screen screen) {
    constexpr int kSeconds = 5;
    Servers& servers = screen == Screen::WaitingTable ? serversWithASecondPlayer() : processServers();
    for ([[maybe_unused]] const auto iteration : state) {
        const TempDirectory profile;
        Program program = startProgram(true, profile, servers);
        if (awaitLine(program) != "ready") state.SkipWithError("the program did not start");
        if (screen == Screen::Home) {
            ask(program, "tap Button_WeiXinLogon");
            ask(program, "wait Button_Show_Create_Private 30");
        }
        if (screen == Screen::WaitingTable || screen == Screen::TableInPlay) openRoom(program);
        // What the screen does once, as it comes, is not what it costs while it stands.
        program.process.writeLine("idle 2");
        awaitLine(program);
        program.process.writeLine("idle " + std::to_string(kSeconds));
        const std::string answer = awaitLine(program);
        if (!answer.starts_with("ok ")) state.SkipWithError(answer.c_str());
        state.counters["cpu_s"] = std::atof(answer.c_str() + 3);
        program.process.finish();
    }
}

/// The screens whose openings are timed, as the program that opens them names them, and the test of it that does.
struct Opening {
    const char* screen;
    const char* what;
};
constexpr Opening kOpenings[] = {
    {"Home", "the home screen, after signing in"},
    {"CreatePanel", "the create panel"},
    {"JoinPanel", "the join panel"},
    {"SettingsPanel", "the settings panel"},
    {"Records", "the battle records"},
    {"Replay", "a replay"},
    {"BrelTable", "the Brel table, after 创建房间"},
    {"Settlement", "the settlement of a hand"},
    {"Totals", "the totals of a room"},
    {"XZDDTable", "the XZDD table"},
};
constexpr const char* kOpeningRuns[] = {"*OfTheLobbyAndTheBrelTable", "*OfTheXZDDTable"};

/// The longest frame of each screen's opening, each run of the program in a fresh process, as a player's client
/// opens them for the first time; and the first frame of a bare window, for comparison.
void openings(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        for (const char* run : kOpeningRuns) {
            ChildProcess program("mahjong-bench-openings", {"--gtest_filter=" + std::string(run)}, kOffscreen);
            constexpr std::string_view kPrefix = "opening ";
            while (const auto line = program.readLine()) {
                if (!line->starts_with(kPrefix)) continue;
                const std::string_view rest = std::string_view(*line).substr(kPrefix.size());
                const std::size_t blank = rest.find(' ');
                state.counters[std::string(rest.substr(0, blank)) + "_ms"] =
                    std::atof(std::string(rest.substr(blank + 1)).c_str());
            }
            if (program.finish() != 0) state.SkipWithError((std::string(run) + " did not reach every screen").c_str());
        }
        const TempDirectory profile;
        Program window = startProgram(false, profile);
        if (awaitLine(window) != "ready") state.SkipWithError("the bare window did not start");
        window.process.writeLine("first-frame");
        state.counters["BareWindow_ms"] = std::atof(awaitLine(window).c_str());
        window.process.finish();
    }
}

} // namespace

void addProcessBenchmarks() {
    using benchmark::kMillisecond;
    using Kind = Comparison::Kind;
    /// A figure reported beside the others, which no target bounds.
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    constexpr int kStarts = 10;

    benchmark::RegisterBenchmark("Start", firstFrames)
        ->UseManualTime()
        ->Iterations(kStarts)
        ->Unit(benchmark::kMillisecond);
    compare({"start to the login screen", "Start:client_ms", "Start:floor_ms", Kind::Ratio, 1.6, "ms"});

    benchmark::RegisterBenchmark("Memory/Client", [](benchmark::State& state) { residentMemory(state, true); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memory/BareWindow", [](benchmark::State& state) { residentMemory(state, false); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    compare({"resident memory at the table", "Memory/Client:resident_MB", "Memory/BareWindow:resident_MB",
             Kind::Difference, 40, "MB"});

    const std::pair<const char*, Screen> kIdleScreens[] = {
        {"Idle/LoginScreen", Screen::Login},
        {"Idle/HomeScreen", Screen::Home},
        {"Idle/WaitingTable", Screen::WaitingTable},
        {"Idle/TableInPlay", Screen::TableInPlay},
    };
    for (const auto& [name, screen] : kIdleScreens) {
        benchmark::RegisterBenchmark(name, [screen](benchmark::State& state) { idleScreen(state, screen); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    compare({"processor time a second, the login screen left alone", "Idle/LoginScreen:cpu_s", "", Kind::Absolute, 0.05,
             "s"});
    compare({"processor time a second, a table waiting for a player", "Idle/WaitingTable:cpu_s", "", Kind::Absolute,
             0.05, "s"});
    // Not still: the mascot floats on the one, and the turn's dial pulses on the other. No limit was set for them.
    compare({"processor time a second, the home screen left alone", "Idle/HomeScreen:cpu_s", "", Kind::Absolute,
             kNoLimit, "s"});
    compare({"processor time a second, a table in play left alone", "Idle/TableInPlay:cpu_s", "", Kind::Absolute,
             kNoLimit, "s"});

    benchmark::RegisterBenchmark("Opening", openings)->Iterations(1)->Unit(kMillisecond);
    for (const auto& [screen, what] : kOpenings) {
        compare({std::string("the longest frame opening ") + what, std::string("Opening:") + screen + "_ms",
                 "Opening:BareWindow_ms", Kind::Absolute, 50, "ms"});
    }
}

} // namespace bench
