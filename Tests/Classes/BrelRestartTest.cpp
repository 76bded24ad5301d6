// The client is killed at seeded points of a Brel room and started again on the same profile. Each time it signs in,
// finds its seat and shows the dealer's hands, melds and discards.
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "StandIn/ConfigWriter.h"
#include "StandIn/Games.h"
#include "StandIn/Servers.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/WidgetTree.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>

namespace {

constexpr int kRestartsPerRoom = 5;
constexpr int kEightHands = 1;
constexpr int kMostMovesBetweenRestarts = 12;
constexpr int kMostFramesOfAMove = 600;

/// `mahjong-drive` in a process of its own, against the stand-in of the test, which runs while it is waited for.
class ClientProgram : public SteeredClient {
public:
    ClientProgram(standin::Servers& servers, const std::string& config, const std::string& profile)
        : m_servers(servers), m_process("mahjong-drive", {"--config", config, "--profile", profile, "--user", "小明"},
                                        {{"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}) {}
    ~ClientProgram() override {
        m_process.signal(SIGKILL);
        m_process.finish();
    }

    std::string answer(const std::string& command) override {
        m_process.writeLine(command);
        const auto deadline = std::chrono::steady_clock::now() + ChildProcess::kPatience;
        while (std::chrono::steady_clock::now() < deadline && m_process.isRunning()) {
            m_servers.loop().poll();
            if (auto line = m_process.readLine(std::chrono::milliseconds(1))) return *line;
        }
        throw std::runtime_error(command + ": no answer" + endOfLog("the client", clientLog()));
    }

    /// As the system does to an application that it needs the memory of: at once, with no word to anyone.
    void kill() {
        m_process.signal(SIGKILL);
        m_process.finish();
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> lines = clientLog();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("E/"); });
        return lines;
    }

private:
    std::vector<std::string> clientLog() const override { return m_process.logLines(); }

    standin::Servers& m_servers;
    ChildProcess m_process;
};

/// A face's image is named by its colour, counted from 1, and its value.
BYTE faceOf(const std::string& image) {
    const std::string digits = image.substr(image.rfind('.') - 2, 2);
    if (!std::isdigit(digits[0]) || digits == "00") return kBack;
    return static_cast<BYTE>((digits[0] - '1') << 4 | (digits[1] - '0'));
}

TableTiles sortedForTheTree(TableTiles tiles);

/// What the driver's tree shows, to a player on chair 0. The tree does not tell the order in which discards were
/// laid, so they are sorted here; the dealer's have to be sorted too before they are compared.
TableTiles tilesInTree(const WidgetTree& tree) {
    TableTiles tiles;
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair) {
        const WidgetTree player = tree.find("Player" + std::to_string(MahjongTable::viewOf(chair, 0)));
        TableTiles::Seat& seat = tiles.seats[chair];
        for (const WidgetTree& area : player.findAll("CardNode1")) {
            for (const WidgetTree& tile : area.children) {
                if (tile.children.empty()) {
                    seat.hand.insert(faceOf(tile.image));
                    continue;
                }
                TableTiles::Meld meld{tile.children.size(), {}};
                for (const WidgetTree& part : tile.children)
                    meld.faces.insert(faceOf(part.image));
                meld.faces.erase(kBack);
                seat.melds.push_back(meld);
            }
        }
        for (const WidgetTree& area : player.findAll("CardNode2")) {
            for (const WidgetTree& tile : area.children)
                seat.discards.push_back(faceOf(tile.image));
        }
    }
    if (const auto counters = tree.findAll("LastCardCout"); !counters.empty())
        tiles.wall = std::stoi(counters.front().text);
    return sortedForTheTree(tiles);
}

TableTiles sortedForTheTree(TableTiles tiles) {
    for (TableTiles::Seat& seat : tiles.seats) {
        std::ranges::sort(seat.discards);
        std::ranges::sort(seat.melds, {}, [](const TableTiles::Meld& meld) { return *meld.faces.begin(); });
    }
    return tiles;
}

class BrelRestarts : public testing::TestWithParam<std::uint32_t> {
protected:
    BrelRestarts() { standin::writeConfig(servers.deployment(), config); }

    void startClient() { client = std::make_unique<ClientProgram>(servers, config, profile.path()); }

    standin::BrelDealer& dealer() const { return brelDealer(*room); }

    /// Runs the client's frames and makes the local player's moves at the room, as a bot would make them, until so
    /// many have been made and the next is awaited, or the hand has ended.
    void playMoves(int moves) {
        for (int frames = 0; dealer().isPlaying() && !(moves == 0 && dealer().awaits(0)); ++frames) {
            ASSERT_LT(frames, kMostFramesOfAMove * (moves + 1)) << "the hand stands still";
            if (dealer().awaits(0) && moves > 0) {
                const standin::Move move = dealer().botMove(0);
                room->play(0, move.sub, move.payload);
                --moves;
            }
            client->run("frames 1");
        }
    }

    /// Gets ready by whichever button the table shows, and waits for the deal.
    void startTheNextHand() {
        for (int frame = 0; !dealer().isPlaying(); ++frame) {
            ASSERT_LT(frame, kMostFramesOfAMove) << "no hand was dealt";
            if (client->shows("BrelMJButton_JieSuanStart")) client->run("tap BrelMJButton_JieSuanStart");
            if (client->shows("BrelMJButton_Ready")) client->run("tap BrelMJButton_Ready");
            client->run("frames 1");
        }
    }

    TempDirectory files;
    TempDirectory profile;
    std::string config = files.path("config.json");
    standin::Servers servers{{.seed = GetParam(), .pace = {}, .games = standin::allGames()}};
    std::unique_ptr<ClientProgram> client;
    standin::Room* room = nullptr;
};

TEST_P(BrelRestarts, EachRestartComesBackToTheSameSeatAndTiles) {
    startClient();
    client->signIn();
    client->createRoom(kEightHands, 1);
    client->run("wait RoomID");
    const std::string number = client->text("RoomID");
    for (const auto& server : servers.roomServers())
        room = room ? room : server->room(static_cast<DWORD>(std::stoul(number)));
    ASSERT_NE(room, nullptr);
    const DWORD me = room->player(0).userId;
    ASSERT_TRUE(client->runUntil([&] { return dealer().isPlaying(); })) << "the first hand was not dealt";

    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> movesBeforeTheKill(0, kMostMovesBetweenRestarts);
    for (int restart = 1; restart <= kRestartsPerRoom;) {
        if (!dealer().isPlaying()) {
            ASSERT_FALSE(room->isOver()) << "the room ended after " << restart - 1 << " restarts";
            startTheNextHand();
        }
        playMoves(movesBeforeTheKill(random));
        if (HasFatalFailure()) return;
        if (!dealer().isPlaying()) continue; // The kill falls in the next hand.
        EXPECT_THAT(client->errors(), testing::IsEmpty());
        client->kill();
        ASSERT_TRUE(eventually([&] {
            servers.loop().poll();
            return !room->isLinked(0);
        })) << "the room did not see the client go";

        const auto killed = std::chrono::steady_clock::now();
        startClient();
        client->signIn();
        client->run("wait GameBrelMJPlane 30");
        client->run("wait RoomID");
        // Should the hand have been played to its end in the meantime, the table shows every hand.
        const auto dealersTiles = [&] {
            const TableTiles tiles = TableTiles::of(dealer().seats(), dealer().wall().size());
            return sortedForTheTree(dealer().isPlaying() ? tiles.withOthersConcealed() : tiles);
        };
        ASSERT_TRUE(client->runUntil([&] { return tilesInTree(client->tree()) == dealersTiles(); }))
            << "after restart " << restart << ", "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count() << " s after the kill\n"
            << testing::PrintToString(tilesInTree(client->tree())) << "\n"
            << testing::PrintToString(dealersTiles());

        EXPECT_EQ(room->chairOf(me), 0);
        EXPECT_TRUE(room->isLinked(0));
        EXPECT_EQ(client->text("RoomID"), number);
        ++restart;
    }
    EXPECT_THAT(client->errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BrelRestarts, testing::Range<std::uint32_t>(1, 4));

} // namespace
