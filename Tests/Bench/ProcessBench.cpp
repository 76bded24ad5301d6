// The client as a player starts it: how long it takes to show the login screen, and how much memory it holds at the
// table. A bare window is the floor of both. The programs run in processes of their own, against the stand-in of this
// one.
#include "StandIn/ConfigWriter.h"
#include "StandIn/Games.h"
#include "StandIn/Servers.h"
#include "Tests/Bench/BareWindow/BareWindow.h"
#include "Tests/Bench/Benchmarks.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

const ChildProcess::Environment kOffscreen{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

/// The stand-in that the programs talk to. It runs while they are waited for.
struct Servers {
    Servers() { standin::writeConfig(servers.deployment(), config); }

    TempDirectory scratch;
    std::string config = scratch.path("config.json");
    standin::Servers servers{{.seed = 1, .pace = {}, .games = standin::allGames()}};
};

Servers& processServers() {
    static Servers servers;
    return servers;
}

/// The next line that the program writes, with the stand-in served meanwhile. Throws when there is none in time.
std::string awaitLine(ChildProcess& program, std::chrono::seconds patience = ChildProcess::kPatience) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (auto line = program.readLine(std::chrono::milliseconds(1))) return *line;
        if (!program.isRunning()) break;
        processServers().servers.loop().poll();
    }
    std::string log;
    for (const std::string& line : program.logLines())
        log += "\n    " + line;
    throw std::runtime_error("the program did not answer, status " + std::to_string(program.finish()) + log);
}

void ask(ChildProcess& program, const std::string& command) {
    program.writeLine(command);
    if (const std::string answer = awaitLine(program); answer != "ok")
        throw std::runtime_error(command + ": " + answer);
}

/// The client gets a profile and a player of its own for each run, as a new player would have: one who sat down
/// in an earlier run would be taken back to that room.
ChildProcess startProgram(bool client, const TempDirectory& profile) {
    static int players = 0;
    if (!client) return ChildProcess("mahjong-bench-window", {}, kOffscreen);
    return ChildProcess("mahjong-bench-client",
                        {"--config", processServers().config, "--profile", profile.path(), "--user",
                         "小红" + std::to_string(++players)},
                        kOffscreen);
}

void firstFrame(benchmark::State& state, bool client) {
    processServers();
    for ([[maybe_unused]] const auto iteration : state) {
        const TempDirectory profile;
        const auto start = Clock::now();
        ChildProcess program = startProgram(client, profile);
        const std::string line = awaitLine(program);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (line != "ready") state.SkipWithError("the program did not start");
        program.finish();
    }
}

/// The client signs in, opens a room and draws its table for a second.
void reachTable(ChildProcess& client) {
    for (const char* command :
         {"tap Button_WeiXinLogon", "wait Button_Show_Create_Private 30", "tap Button_Show_Create_Private",
          "tap Button_PrivatePlayCout0", "tap Button_GameRule0", "tap Button_XZCreateRoom", "wait GameBrelMJPlane 30"})
        ask(client, command);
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
        ChildProcess program = startProgram(client, profile);
        if (awaitLine(program) != "ready") state.SkipWithError("the program did not start");
        if (client) reachTable(program);
        state.counters["resident_MB"] = static_cast<double>(residentKilobytes(program.id())) / 1024;
        program.finish();
    }
}

} // namespace

void addProcessBenchmarks() {
    using Kind = Comparison::Kind;
    constexpr int kStarts = 10;

    benchmark::RegisterBenchmark("Start/Client", [](benchmark::State& state) { firstFrame(state, true); })
        ->UseManualTime()
        ->Iterations(kStarts)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Start/BareWindow", [](benchmark::State& state) { firstFrame(state, false); })
        ->UseManualTime()
        ->Iterations(kStarts)
        ->Unit(benchmark::kMillisecond);
    compare({"start to the login screen", "Start/Client", "Start/BareWindow", Kind::Ratio, 2, "ms"});

    benchmark::RegisterBenchmark("Memory/Client", [](benchmark::State& state) { residentMemory(state, true); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memory/BareWindow", [](benchmark::State& state) { residentMemory(state, false); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    compare({"resident memory at the table", "Memory/Client:resident_MB", "Memory/BareWindow:resident_MB",
             Kind::Difference, 80, "MB"});
}

} // namespace bench
