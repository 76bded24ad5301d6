// A Brel room in which the link to the room fails again and again, at points that a seed chooses. Each time the client
// logs on again and comes back to its seat, with the dealer's hands, melds and discards on its table.
#include "Tests/Classes/BrelPlay.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include <random>

namespace {

constexpr int kCutsPerRoom = 10;
constexpr int kMostMovesBetweenCuts = 8;
constexpr int kMostFramesBetweenHands = 600;

class BrelLinkCuts : public ClientTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    BrelLinkCuts() : ClientTest(dealtBy(GetParam())) { client.signIn(); }

    /// The seed chooses the deals as well as the points of the cuts.
    static standin::Options dealtBy(std::uint32_t seed) {
        standin::Options options = defaultOptions();
        options.seed = seed;
        return options;
    }

    standin::BrelDealer& dealer() { return brelDealer(myRoom()); }

    /// As a failing network does: both ends learn of it from their sockets.
    void cutTheLink() {
        const std::vector<int> links = roomLinks(servers);
        ASSERT_THAT(links, testing::SizeIs(1)) << "the client has no link to the room, or more than one";
        ::shutdown(links.front(), SHUT_RDWR);
        ASSERT_TRUE(client.runUntil([&] { return !myRoom().isLinked(0); }, 5)) << "the room did not see the cut";
    }

    /// Back at chair 0 of the same room, with the tiles of the hand in play, if any.
    void expectToComeBack(DWORD room, int cut) {
        const auto isBack = [&] {
            return myRoom().isLinked(0) &&
                   (!dealer().isPlaying() || TableTiles::onScreen() == player.dealersTiles().withOthersConcealed());
        };
        ASSERT_TRUE(client.runUntil(isBack)) << "after cut " << cut << "\n"
                                             << testing::PrintToString(TableTiles::onScreen()) << "\n"
                                             << testing::PrintToString(player.dealersTiles().withOthersConcealed());
        EXPECT_EQ(myRoom().terms().number, room);
        EXPECT_EQ(myRoom().chairOf(me().userId), 0);
        EXPECT_TRUE(client.comesToRead("RoomID", std::to_string(room)));
    }

    /// Plays so many of the local player's moves, or on to the end of the hand.
    void playMoves(int moves) {
        while (moves > 0 && dealer().isPlaying()) {
            if (player.playOneMove()) --moves;
            client.run("frames 1");
        }
    }

    /// Between hands: gets ready by whichever button the table shows, and waits for the deal.
    void startTheNextHand() {
        for (int frame = 0; !dealer().isPlaying(); ++frame) {
            ASSERT_LT(frame, kMostFramesBetweenHands) << "no hand was dealt";
            if (client.shows("BrelMJButton_JieSuanStart")) client.run("tap BrelMJButton_JieSuanStart");
            if (client.shows("BrelMJButton_Ready")) client.run("tap BrelMJButton_Ready");
            client.run("frames 1");
        }
    }

    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return dealer(); }};
};

TEST_P(BrelLinkCuts, EachCutComesBackToTheSameSeatAndTiles) {
    client.createRoom(0, 1);
    const DWORD room = myRoom().terms().number;
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> movesBeforeTheCut(0, kMostMovesBetweenCuts);
    ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); })) << "the first hand was not dealt";

    for (int cut = 1; cut <= kCutsPerRoom && !myRoom().isOver(); ++cut) {
        // Some cuts fall between hands, as the settlement shows.
        playMoves(movesBeforeTheCut(random));
        cutTheLink();
        expectToComeBack(room, cut);
        if (HasFatalFailure()) return;
        if (!dealer().isPlaying() && !myRoom().isOver()) startTheNextHand();
    }
    EXPECT_FALSE(myRoom().isOver()) << "the room ended before all its cuts";
}

// Ten rooms of ten cuts: a hundred points of a room.
INSTANTIATE_TEST_SUITE_P(Seeds, BrelLinkCuts, testing::Range<std::uint32_t>(1, 11));

} // namespace
