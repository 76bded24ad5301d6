// An XZDD standing room in which the link to the room fails again and again, at points that a seed chooses. Each time
// the client logs on again and comes back to its chair, with the dealer's hands, melds and discards on its table.
#include "StandIn/Games.h"
#include "StandIn/XZDD/XZDDDealer.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/TableTiles.h"
#include "Tests/Support/Client/XZDDRoom.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include <random>

namespace {

using standin::XZDDDealer;
using Phase = XZDDDealer::Phase;

constexpr int kCutsPerRoom = 10;
constexpr int kMostMovesBetweenCuts = 8;
constexpr int kMostFramesOfAMove = 600;

class XZDDLinkCuts : public ClientTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    XZDDLinkCuts() : ClientTest({.seed = GetParam(), .pace = {}, .games = standin::allGames()}) { client.signIn(); }

    standin::RoomServer& roomServer() const {
        for (const auto& server : servers.roomServers()) {
            if (server->game().id == standin::xzdd::kKindId) return *server;
        }
        throw std::logic_error("no server deals this game");
    }
    XZDDDealer& dealer() { return dynamic_cast<XZDDDealer&>(myRoom().dealer()); }
    standin::Chair myChair() { return myRoom().chairOf(me().userId).value(); }
    bool isPlaying() { return dealer().phase() == Phase::Turn || dealer().phase() == Phase::Claims; }

    /// What the dealer holds, as the person sees it.
    TableTiles dealersTiles() { return dealersTilesAsSeenFrom(dealer(), myChair()); }

    /// Runs frames and makes so many of the person's moves at the room, as a bot would make them, or plays on to the
    /// end of the hand.
    void playMoves(int moves) {
        for (int frames = 0; moves > 0 && dealer().phase() != Phase::Over; ++frames) {
            ASSERT_LT(frames, kMostFramesOfAMove * (moves + 1)) << "the hand stands still";
            if (dealer().awaits(myChair())) {
                const standin::Move move = dealer().botMove(myChair());
                myRoom().play(myChair(), move.sub, move.payload);
                --moves;
            }
            client.run("frames 1");
        }
    }

    /// As a failing network does: both ends learn of it from their sockets.
    void cutTheLink() {
        const std::vector<int> links = roomLinks(servers);
        ASSERT_THAT(links, testing::SizeIs(1)) << "the client has no link to the room, or more than one";
        ::shutdown(links.front(), SHUT_RDWR);
        ASSERT_TRUE(client.runUntil([&] { return !myRoom().isLinked(myChair()); }, 5)) << "the room did not see it";
    }

    /// Back at the same chair, with the tiles of the hand in play, if cards are being played.
    void expectToComeBack(standin::Chair chair, int cut) {
        const auto isBack = [&] {
            return myRoom().isLinked(chair) && (!isPlaying() || TableTiles::onScreen() == dealersTiles());
        };
        ASSERT_TRUE(client.runUntil(isBack)) << "after cut " << cut << "\n"
                                             << testing::PrintToString(TableTiles::onScreen()) << "\n"
                                             << testing::PrintToString(dealersTiles());
        EXPECT_EQ(myChair(), chair);
        if (isPlaying()) ++cutsInPlay;
    }

    int cutsInPlay = 0; ///< After which the tiles were compared.

    /// Between hands: gets ready by whichever button the table shows, and waits for the deal.
    void startTheNextHand() {
        for (int frame = 0; dealer().phase() == Phase::Over; ++frame) {
            ASSERT_LT(frame, kMostFramesOfAMove) << "no hand was dealt";
            pressTheNextHandButtons(client);
            client.run("frames 1");
        }
    }
};

TEST_P(XZDDLinkCuts, EachCutComesBackToTheSameChairAndTiles) {
    client.joinRoom(std::to_string(roomServer().standingNumber(0)));
    client.run("wait GameXZDDPlane");
    const DWORD room = myRoom().terms().number;
    const standin::Chair chair = myChair();
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() != Phase::Over; })) << "the first hand was not dealt";

    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> movesBeforeTheCut(0, kMostMovesBetweenCuts);
    for (int cut = 1; cut <= kCutsPerRoom; ++cut) {
        ASSERT_FALSE(myRoom().isOver()) << "the room ended before cut " << cut;
        if (dealer().phase() == Phase::Over) startTheNextHand();
        // Some cuts fall in the swap, the choice of a suit or between hands.
        playMoves(movesBeforeTheCut(random));
        cutTheLink();
        expectToComeBack(chair, cut);
        if (HasFatalFailure()) return;
        EXPECT_EQ(myRoom().terms().number, room);
    }
    EXPECT_GT(cutsInPlay, kCutsPerRoom / 2);
}

// Ten rooms of ten cuts: a hundred points of a room.
INSTANTIATE_TEST_SUITE_P(Seeds, XZDDLinkCuts, testing::Range<std::uint32_t>(1, 11));

} // namespace
