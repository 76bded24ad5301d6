// A Brel room over a slow link, and a player who taps faster than the server's answers come back: each turn he sends
// one discard, and no other until the server has taken it, or the link is lost with it.
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/HurriedDiscards.h"

namespace {

/// One way, to the client: the server's answers, the next deal among them, reach the client late.
constexpr standin::Seconds kDelay{0.3};
constexpr int kTurns = 8;
constexpr int kMostSteps = 1000;
/// Of real time, which the delay takes.
constexpr float kStepSeconds = 0.1F;
constexpr float kSecondsForAnAnswer = 2;
constexpr float kSecondsToComeBack = 10;
/// The table is restored.
constexpr const char* kRestoreLine = "OnSocketSubGameScene";

class BrelSlowLink : public ClientTest {
protected:
    BrelSlowLink() {
        state.moveGameServer(roomServer().port(), relay.port());
        client.signIn();
        client.createRoom();
        relay.delay(kDelay, {});
    }

    standin::RoomServer& roomServer() const { return *servers.roomServers().front(); }
    standin::BrelDealer& dealer() { return brelDealer(myRoom()); }
    DiscardCount discards() const { return countDiscards(relay.traffic(), SUB_C_OUT_CARD, SUB_S_OUT_CARD, 0); }

    /// Until the server has taken so many more of the client's discards, or the hand is over. Claims go to the room
    /// at once, since they are not what this is about.
    void playInAHurry(int turns) {
        const int target = discards().taken + turns;
        ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); })) << "no hand was dealt";
        for (int step = 0; discards().taken < target && dealer().isPlaying(); ++step) {
            ASSERT_LT(step, kMostSteps) << "the hand stands still";
            if (dealer().awaits(0)) {
                const standin::Move move = dealer().botMove(0);
                const auto discard = move.payload.as<CMD_C_OutCard>();
                if (move.sub == SUB_C_OUT_CARD &&
                    tapDiscardsInAHurry(client, discard.value().cbCardData, dealer().cards(0).hand)) {
                    const int taken = discards().taken;
                    client.runUntil([&] { return discards().taken > taken; }, kSecondsForAnAnswer);
                    continue;
                }
                if (move.sub != SUB_C_OUT_CARD) myRoom().play(0, move.sub, move.payload);
            }
            const std::size_t passed = relay.traffic().size();
            client.runUntil([&] { return relay.traffic().size() > passed; }, kStepSeconds);
        }
        client.runUntil([&] { return discards().sent == discards().taken; }, kSecondsForAnAnswer);
    }

    /// Until the client shows the turn in which the dealer awaits its discard. Claims go to the room at once.
    void untilTheClientsTurn() {
        const auto discardAwaited = [&] {
            return dealer().awaits(0) && dealer().botMove(0).sub == SUB_C_OUT_CARD &&
                   TableTiles::onScreen().seats[0].hand.size() == dealer().cards(0).hand.size();
        };
        for (int step = 0; !discardAwaited(); ++step) {
            ASSERT_LT(step, kMostSteps) << "the dealer awaits no discard of the client";
            if (dealer().awaits(0)) myRoom().play(0, dealer().botMove(0).sub, dealer().botMove(0).payload);
            client.runUntil(discardAwaited, kStepSeconds);
        }
    }
    BYTE dealersDiscard() { return dealer().botMove(0).payload.as<CMD_C_OutCard>().value().cbCardData; }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, roomServer().port()};
};

TEST_F(BrelSlowLink, AHurriedPlayerSendsOneDiscardATurn) {
    playInAHurry(kTurns);

    const DiscardCount count = discards();
    EXPECT_EQ(count.sentUnanswered, 0) << "of " << count.sent << " discards";
    EXPECT_EQ(count.sent, count.taken);
    EXPECT_GT(count.taken, 0);
}

TEST_F(BrelSlowLink, AfterADiscardLostWithTheLinkTheHandTakesTouchesAgain) {
    ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); })) << "no hand was dealt";
    untilTheClientsTurn();
    relay.stall();
    ASSERT_TRUE(tapDiscardsInAHurry(client, dealersDiscard(), dealer().cards(0).hand));
    const int restores = log.count(kRestoreLine);
    relay.cut();
    ASSERT_TRUE(client.runUntil([&] { return log.count(kRestoreLine) > restores; }, kSecondsToComeBack))
        << "the client did not come back";

    // Well before the server's clock would play for the client.
    const int taken = discards().taken;
    untilTheClientsTurn();
    ASSERT_TRUE(tapDiscardsInAHurry(client, dealersDiscard(), dealer().cards(0).hand));
    EXPECT_TRUE(client.runUntil([&] { return discards().taken > taken; }, kSecondsForAnAnswer))
        << "the hand stayed locked";
}

} // namespace
