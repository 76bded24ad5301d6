// The client is killed at seeded points of an XZDD standing room and started again on the same profile. Each time it
// signs in, goes back to its chair and shows the dealer's hands, melds and discards.
#include "StandIn/XZDD/XZDDDealer.h"
#include "Tests/Support/Client/RestartTest.h"
#include "Tests/Support/Client/TableTiles.h"
#include "Tests/Support/Client/XZDDRoom.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using standin::XZDDDealer;
using Phase = XZDDDealer::Phase;

constexpr int kRestartsPerRoom = 5;
constexpr int kMostMovesBetweenRestarts = 8;
constexpr int kMostFramesOfAMove = 600;

class XZDDRestarts : public RestartTest {
protected:
    standin::RoomServer& roomServer() const {
        for (const auto& server : servers.roomServers()) {
            if (server->game().id == standin::xzdd::kKindId) return *server;
        }
        throw std::logic_error("no server deals this game");
    }
    XZDDDealer& dealer() const { return dynamic_cast<XZDDDealer&>(room->dealer()); }
    standin::Chair myChair() const { return room->chairOf(me).value(); }

    /// What the dealer holds, as the person sees it.
    TableTiles dealersTiles() const { return dealersTilesAsSeenFrom(dealer(), myChair()).withDiscardsSorted(); }

    /// Runs the client's frames and makes so many of the person's moves at the room, as a bot would make them, or
    /// plays on to the end of the hand.
    void playMoves(int moves) {
        for (int frames = 0; moves > 0 && dealer().phase() != Phase::Over; ++frames) {
            ASSERT_LT(frames, kMostFramesOfAMove * (moves + 1)) << "the hand stands still";
            if (dealer().awaits(myChair())) {
                const standin::Move move = dealer().botMove(myChair());
                room->play(myChair(), move.sub, move.payload);
                --moves;
            }
            client->run("frames 1");
        }
    }

    /// Between hands: gets ready by whichever button the table shows, and waits for the deal.
    void startTheNextHand() {
        for (int frame = 0; dealer().phase() == Phase::Over; ++frame) {
            ASSERT_LT(frame, kMostFramesOfAMove) << "no hand was dealt";
            pressTheNextHandButtons(*client);
            client->run("frames 1");
        }
    }

    DWORD me = 0;
};

TEST_P(XZDDRestarts, EachRestartComesBackToTheSameChairAndTiles) {
    // The seeds take turns at the two standing rooms, whose rules differ.
    const DWORD number = roomServer().standingNumber(GetParam() % 2);
    room = roomServer().room(number);
    ASSERT_NE(room, nullptr);
    startClient();
    client->joinRoom(std::to_string(number));
    client->run("wait GameXZDDPlane 30");
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair) {
        if (!room->isBot(chair) && room->isLinked(chair)) me = room->player(chair).userId;
    }
    ASSERT_NE(me, 0U) << "the client has no chair";
    const standin::Chair chair = myChair();
    ASSERT_TRUE(client->runUntil([&] { return dealer().phase() != Phase::Over; })) << "the first hand was not dealt";

    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> movesBeforeTheKill(0, kMostMovesBetweenRestarts);
    // The first kill falls in the swap, the choice of a suit or the first turn, where the room's rules have them.
    std::uniform_int_distribution<int> firstMoves(0, 2);
    int restartsInPlay = 0; // After which the tiles were compared.
    for (int restart = 1; restart <= kRestartsPerRoom; ++restart) {
        ASSERT_FALSE(room->isOver()) << "the room ended before restart " << restart;
        if (dealer().phase() == Phase::Over) startTheNextHand();
        // Some kills fall between hands.
        playMoves(restart == 1 ? firstMoves(random) : movesBeforeTheKill(random));
        if (HasFatalFailure()) return;
        const auto killed = restartClient(chair);
        client->run("wait GameXZDDPlane 30");
        client->run("wait RoomID");
        // Within the time the dealer gives for a choice, so that it does not choose for the person and deal on
        // before the table is back.
        const auto isBack = [&] {
            return room->isLinked(chair) &&
                   (dealer().phase() == Phase::Over || TableTiles::inTree(client->tree()) == dealersTiles());
        };
        ASSERT_TRUE(client->runUntil(isBack, XZDDDealer::kChoiceSeconds))
            << "after restart " << restart << ", " << secondsSince(killed) << " after the kill, in phase "
            << static_cast<int>(dealer().phase()) << "\n"
            << testing::PrintToString(TableTiles::inTree(client->tree())) << "\n"
            << testing::PrintToString(dealersTiles());
        EXPECT_EQ(myChair(), chair);
        EXPECT_EQ(client->text("RoomID"), std::to_string(number));
        if (dealer().phase() != Phase::Over) ++restartsInPlay;
    }
    EXPECT_GT(restartsInPlay, kRestartsPerRoom / 2);
    EXPECT_THAT(client->errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, XZDDRestarts, testing::Range<std::uint32_t>(1, 4));

} // namespace
