// The client is killed at seeded points of a Brel room and started again on the same profile. Each time it signs in,
// finds its seat and shows the dealer's hands, melds and discards.
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/RestartTest.h"

#include <gmock/gmock.h>

#include <random>

namespace {

constexpr int kRestartsPerRoom = 5;
constexpr int kEightHands = 1;
constexpr int kMostMovesBetweenRestarts = 12;
constexpr int kMostFramesOfAMove = 600;

class BrelRestarts : public RestartTest {
protected:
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
};

TEST_P(BrelRestarts, EachRestartComesBackToTheSameSeatAndTiles) {
    startClient();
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
        const auto killed = restartClient(0);
        client->run("wait GameBrelMJPlane 30");
        client->run("wait RoomID");
        // Should the hand have been played to its end in the meantime, the table shows every hand.
        const auto dealersTiles = [&] {
            const TableTiles tiles = TableTiles::of(dealer().seats(), dealer().wall().size());
            return (dealer().isPlaying() ? tiles.withOthersConcealed() : tiles).withDiscardsSorted();
        };
        ASSERT_TRUE(client->runUntil([&] { return TableTiles::inTree(client->tree()) == dealersTiles(); }))
            << "after restart " << restart << ", " << secondsSince(killed) << " after the kill\n"
            << testing::PrintToString(TableTiles::inTree(client->tree())) << "\n"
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
