/*
 * Drives a room through one link failure after another and checks each time that client and dealer
 * agree again. The loop in failAgainAndAgain plays some moves, fails the link, waits for the
 * return, plays on, and starts a new hand when the last one has ended. A fatal assertion leaves
 * only the function it stands in, so the loop asks HasFatalFailure after the failure, the return
 * and the play that follows. The same seed goes to the dealer's options and to the generator that
 * picks the number of moves.
 */
#include "Tests/Classes/BrelLinkTest.h"

#include <gmock/gmock.h>

#include <random>

namespace {

constexpr int kMostMovesBetweenFailures = 8;
constexpr int kMostFramesBetweenHands = 600;
constexpr int kMostFramesOfAMove = 600;

} // namespace

BrelLinkTest::BrelLinkTest(std::uint32_t seed) : ClientTest(dealtBy(seed)), m_seed(seed) {}

standin::Options BrelLinkTest::dealtBy(std::uint32_t seed) {
    standin::Options options = defaultOptions();
    options.seed = seed;
    return options;
}

void BrelLinkTest::failAgainAndAgain(int failures, float secondsToComeBack) {
    client.signIn();
    client.createRoom(0, 1);
    // Kept from before the first failure, since a client that came back to another room would
    // otherwise go unnoticed.
    const DWORD room = myRoom().terms().number;
    std::mt19937 random(m_seed);
    std::uniform_int_distribution<int> movesBeforeTheFailure(0, kMostMovesBetweenFailures);
    ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); })) << "the first hand was not dealt";

    for (int failure = 1; failure <= failures && !myRoom().isOver(); ++failure) {
        // Some failures fall between hands, as the settlement shows.
        playMoves(movesBeforeTheFailure(random));
        failTheLink();
        if (HasFatalFailure()) return;
        expectToComeBack(room, failure, secondsToComeBack);
        if (HasFatalFailure()) return;
        expectToPlayOn(failure);
        if (HasFatalFailure()) return;
        if (!dealer().isPlaying() && !myRoom().isOver()) startTheNextHand();
    }
    EXPECT_FALSE(myRoom().isOver()) << "the room ended before all its failures";
}

void BrelLinkTest::expectToComeBack(DWORD room, int failure, float seconds) {
    // Between hands the link alone decides, because the tiles are compared only while a hand is in
    // play.
    const auto isBack = [&] { return isLinkedAgain() && (!dealer().isPlaying() || showsTheDealersTiles()); };
    ASSERT_TRUE(client.runUntil(isBack, seconds))
        << "not back within " << seconds << " s of failure " << failure << "\n"
        << testing::PrintToString(TableTiles::onScreen()) << "\n"
        << testing::PrintToString(player.dealersTiles().withOthersConcealed());
    EXPECT_EQ(myRoom().terms().number, room);
    EXPECT_EQ(myRoom().chairOf(me().userId), 0);
    EXPECT_TRUE(client.comesToRead("RoomID", std::to_string(room)));
    if (dealer().isPlaying()) ++failuresInPlay;
}

void BrelLinkTest::expectToPlayOn(int failure) {
    // The loop goes on while the wall is no smaller than at the start: from 40 tiles it ends at
    // 39. An empty optional is less than any number, so a missing wall ends it too.
    const int wall = player.dealersTiles().wall.value_or(0);
    for (int frame = 0; dealer().isPlaying() && player.dealersTiles().wall >= wall; ++frame) {
        ASSERT_LT(frame, kMostFramesOfAMove) << "the hand stands still after failure " << failure;
        player.playOneMove();
        client.run("frames 1");
    }
    if (!dealer().isPlaying()) return;
    EXPECT_TRUE(client.runUntil([&] { return showsTheDealersTiles(); }, 5))
        << "the table does not follow the hand after failure " << failure << "\n"
        << testing::PrintToString(TableTiles::onScreen()) << "\n"
        << testing::PrintToString(player.dealersTiles().withOthersConcealed());
}

void BrelLinkTest::playMoves(int moves) {
    while (moves > 0 && dealer().isPlaying()) {
        // A call counts as a move when the dealer was waiting for chair 0; frames spent on the
        // other players' turns do not.
        if (player.playOneMove()) --moves;
        client.run("frames 1");
    }
}

void BrelLinkTest::startTheNextHand() {
    for (int frame = 0; !dealer().isPlaying(); ++frame) {
        ASSERT_LT(frame, kMostFramesBetweenHands) << "no hand was dealt";
        if (client.shows("BrelMJButton_JieSuanStart")) client.run("tap BrelMJButton_JieSuanStart");
        if (client.shows("BrelMJButton_Ready")) client.run("tap BrelMJButton_Ready");
        client.run("frames 1");
    }
}
