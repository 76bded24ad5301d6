// The client at its busiest table: a frame drawn, a frame without drawing, and a game message from the socket to the
// table. The bare loop that draws the same quads is its floor.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Engine/Platform/GLView.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Kernel/network/CSocketMission.h"
#include "GameLib/Kernel/network/ISocketEngine.h"
#include "StandIn/Brel/BrelDealer.h"
#include "StandIn/Games.h"
#include "Tests/Bench/BareWindow/BareWindow.h"
#include "Tests/Bench/Benchmarks.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/FullestTable.h"
#include "Tests/Support/Client/HeldTable.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/ioctl.h>

#include <chrono>
#include <map>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Director;

constexpr int kFramesPerSecond = 60;
constexpr float kFrameTime = 1.0F / kFramesPerSecond;

/// The client in this process at the Brel table of a room that it has made, against the stand-in. The stand-in runs
/// only when told, so that none of its work counts as the client's.
class LiveTable {
public:
    LiveTable() {
        Deployment::current() = servers.deployment();
        engine::GLView::setOptions({.size = {1280, 720}, .offscreen = true});
        {
            FramePoller poller(servers.loop());
            FrameHeartbeats heartbeats(servers);
            client.signIn();
            client.createRoom();
            // The bots sit down once the room is open.
            client.runUntil([] { return false; }, 2);
        }
        room = &roomOf(servers, *servers.state().account(UserInfo::Instance()->getUserID()));
    }

    /// Lets the stand-in do what is due, and the kernel pass it on. The rooms send their heartbeats, without which
    /// the client would take its link for dead after a few seconds of frames.
    void serve() {
        for (const auto& server : servers.roomServers())
            server->sendHeartbeats();
        for (int round = 0; round < 3; ++round)
            servers.loop().poll();
    }

    TestFiles files;
    LogCapture log;
    standin::Servers servers{{.seed = 1, .pace = {}, .games = standin::allGames()}};
    host::DesktopNative native{"小明"};
    InProcessClient client{log};
    standin::Room* room = nullptr;
};

LiveTable& liveTable() {
    static LiveTable table;
    return table;
}

/// The corners of what the client draws at the fullest table, for the bare loop to draw the same.
std::vector<Corner> cornersOfFullestTable() {
    liveTable();
    showFullestTable();
    engine::Renderer& renderer = Director::instance().glView()->renderer();
    renderer.keepCorners(true);
    Director::instance().drawFrame();
    renderer.keepCorners(false);

    std::vector<Corner> corners;
    for (const engine::Vertex& vertex : renderer.keptCorners()) {
        const auto [r, g, b, a] = vertex.color;
        corners.push_back({vertex.position.x, vertex.position.y, vertex.texCoord.x, vertex.texCoord.y, {r, g, b, a}});
    }
    // A failed check would make the figures mean little.
    for (const std::string& line : liveTable().log.errors())
        std::fprintf(stderr, "%s\n", line.c_str());
    return corners;
}

const std::vector<Corner>& fullestTableCorners() {
    static const std::vector<Corner> corners = cornersOfFullestTable();
    return corners;
}

void clientFrame(benchmark::State& state) {
    const std::vector<Corner>& corners = fullestTableCorners();
    showFullestTable();
    for ([[maybe_unused]] const auto iteration : state) {
        Director::instance().drawFrame();
        glFinish();
    }
    state.counters["triangles"] = static_cast<double>(corners.size() / 3);
    state.counters["draw_calls"] = Director::instance().glView()->renderer().statistics().drawCalls;
}

void bareFrame(benchmark::State& state) {
    const std::vector<Corner>& corners = fullestTableCorners();
    SDL_Window* const clientWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext const clientContext = SDL_GL_GetCurrentContext();
    {
        BareWindow window(1280, 720);
        for ([[maybe_unused]] const auto iteration : state)
            window.drawFrame(corners);
        state.counters["triangles"] = static_cast<double>(corners.size() / 3);
    }
    SDL_GL_MakeCurrent(clientWindow, clientContext);
}

/// Links that are open and quiet, beside the room's own.
class IdleLinks : ISocketEngineSink {
public:
    explicit IdleLinks(int count) {
        for (int i = 0; i < count; ++i) {
            m_links.emplace_back(ISocketEngine::create());
            m_links.back()->setSocketEngineSink(this);
            m_links.back()->connect(plazaAddress().c_str(), plazaPort());
        }
    }

    int alive() const {
        return static_cast<int>(std::ranges::count_if(m_links, [](const auto& link) { return link->isAlive(); }));
    }

private:
    void onEventTCPSocketLink() override {}
    void onEventTCPSocketShut() override {}
    void onEventTCPSocketError(int /*code*/) override {}
    bool onEventTCPSocketRead(int /*main*/, int /*sub*/, const void* /*data*/, int /*size*/) override { return true; }

    std::vector<ISocketEngine::Owner> m_links;
};

void frameWithoutDrawing(benchmark::State& state) {
    constexpr int kOtherLinks = 2;
    liveTable();
    showFullestTable();
    IdleLinks links(kOtherLinks);
    for (int frame = 0; frame < 60 && links.alive() < kOtherLinks; ++frame) {
        liveTable().serve();
        Director::instance().advance(kFrameTime);
    }
    if (links.alive() != kOtherLinks) state.SkipWithError("the idle links did not open");

    // Once a second of frames, the stand-in runs and a heartbeat comes, as on a quiet table.
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (++frame % kFramesPerSecond == 0) liveTable().serve();
        const auto start = Clock::now();
        Director::instance().advance(kFrameTime);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["links"] = static_cast<double>(links.alive() + roomLinks(liveTable().servers).size());
}

/// Real hands, dealt by a dealer of the bench's own, whose messages reach the client through the room's link one at
/// a time. The bench makes the local player's moves as a bot would.
class HeldHands {
public:
    HeldHands() : m_held(*liveTable().room, [] { return TableTiles{}; }) {
        m_held.thinkingTime = {};
        m_held.ruleMask = liveTable().room->rules();
        m_dealer.startHand();
    }

    /// Plays on, message by message, until one of that kind has been sent. Any other is handled by the client before
    /// this returns.
    void sendNext(WORD sub) {
        for (;;) {
            if (m_held.holdsMessages()) {
                const WORD sent = m_held.passOnMessage().sub;
                liveTable().serve();
                if (sent == sub) return;
                Director::instance().advance(kFrameTime);
            } else if (m_dealer.awaits(0)) {
                const standin::Move move = m_dealer.botMove(0);
                m_dealer.onMessage(0, move.sub, move.payload);
            } else if (!m_held.runNextTimer()) {
                m_dealer.startHand();
                ++hands;
            }
        }
    }

    int hands = 0;

private:
    HeldTable m_held;
    standin::BrelDealer m_dealer{m_held};
};

/// What waits to be read on the client's ends of its links to the room servers.
int unreadFromRooms() {
    int unread = 0;
    for (const int link : roomLinks(liveTable().servers)) {
        int count = 0;
        if (::ioctl(link, FIONREAD, &count) == 0) unread += count;
    }
    return unread;
}

/// Times the frame in which a message has reached the client's socket, and checks that the frame took it whole.
void gameMessage(benchmark::State& state, WORD sub) {
    static HeldHands hands;
    for ([[maybe_unused]] const auto iteration : state) {
        hands.sendNext(sub);
        const auto patience = Clock::now() + std::chrono::seconds(1);
        while (unreadFromRooms() == 0 && Clock::now() < patience)
            liveTable().serve();
        if (unreadFromRooms() == 0) state.SkipWithError("the message did not reach the socket");

        const auto start = Clock::now();
        Director::instance().advance(kFrameTime);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (unreadFromRooms() != 0) state.SkipWithError("the frame left some of the message unread");
    }
}

} // namespace

void addTableBenchmarks() {
    using benchmark::kMillisecond;
    using Kind = Comparison::Kind;

    benchmark::RegisterBenchmark("Frame/Client", clientFrame)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Frame/BareLoop", bareFrame)->Unit(kMillisecond);
    compare({"a frame of the fullest table, 1280x720", "Frame/Client", "Frame/BareLoop", Kind::Ratio, 1.15, "ms"});
    compare({"draw calls of the fullest table's frame", "Frame/Client:draw_calls", "", Kind::Absolute, 20, ""});

    benchmark::RegisterBenchmark("Frame/WithoutDrawing", frameWithoutDrawing)->UseManualTime()->Unit(kMillisecond);
    compare(
        {"the same frame without drawing, three idle links", "Frame/WithoutDrawing", "", Kind::Absolute, 0.2, "ms"});

    const std::map<std::string, WORD> kinds{
        {"GameStart", SUB_S_GAME_START},         {"SendCard", SUB_S_SEND_CARD},           {"OutCard", SUB_S_OUT_CARD},
        {"OperateNotify", SUB_S_OPERATE_NOTIFY}, {"OperateResult", SUB_S_OPERATE_RESULT}, {"GameEnd", SUB_S_GAME_END}};
    for (const auto& [name, sub] : kinds) {
        const std::string benchmarkName = "Message/" + name;
        // A hand has one start and one end, and playing a hand through takes a while.
        const int iterations = sub == SUB_S_GAME_START || sub == SUB_S_GAME_END ? 100 : 1000;
        benchmark::RegisterBenchmark(benchmarkName.c_str(), [sub](benchmark::State& state) { gameMessage(state, sub); })
            ->UseManualTime()
            ->Iterations(iterations)
            ->Unit(kMillisecond);
        compare({"a game message, socket to table: " + name, benchmarkName, "", Kind::Absolute, 1, "ms"});
    }
}

} // namespace bench
