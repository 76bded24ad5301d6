// Whole rooms of the Brel game, played by touching the table against the stand-in's bots: the deal, the hands, the
// totals, the battle record and the replay.
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/HeldTable.h"

#include <gmock/gmock.h>

namespace {

using testing::SizeIs;

/// In steps of half a second.
constexpr int kLongestReplay = 400;
constexpr int kMovesBeforeTheCut = 8;

class BrelTableTest : public ClientTest {
protected:
    BrelTableTest() { client.signIn(); }

    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return brelDealer(myRoom()); }};
};

TEST_F(BrelTableTest, AWholeRoomIsPlayedByTouchesAndItsTotalsRecordAndReplayAgreeWithTheDealer) {
    client.createRoom(0, 1); // Wins on a discard are allowed.
    const standin::RoomTerms terms = myRoom().terms();
    std::vector<TableTiles> playedHands;
    std::vector<std::array<int, MAX_PLAYER>> settledScores;
    while (playedHands.size() < static_cast<std::size_t>(terms.hands)) {
        player.playHand();
        TableTiles ended = player.dealersTiles();
        ended.wall.reset(); // A replay does not show it.
        playedHands.push_back(ended);
        ASSERT_TRUE(
            client.runUntil([&] { return client.shows("GameJieSuanNode") || client.shows("PrivateEndPlane"); }));
        if (client.shows("GameJieSuanNode")) {
            settledScores.push_back(player.settledScores());
            client.run("tap BrelMJButton_JieSuanStart");
        }
    }
    ASSERT_TRUE(client.runUntil([&] { return client.shows("PrivateEndPlane"); }));

    // The totals are the sums of the hands, as the battle record keeps them.
    const tagPrivateRandTotalRecord& record = state.battleRecords().back();
    ASSERT_THAT(record.kRecordChild, SizeIs(terms.hands));
    std::array<int, MAX_PLAYER> sums{};
    for (std::size_t hand = 0; hand < record.kRecordChild.size(); ++hand) {
        const std::vector<int>& scores = record.kRecordChild[hand].kScore;
        for (std::size_t chair = 0; chair < MAX_PLAYER; ++chair)
            sums[chair] += scores.at(chair);
        if (hand < settledScores.size()) {
            EXPECT_EQ(std::vector<int>(settledScores[hand].begin(), settledScores[hand].end()), scores);
        }
    }
    EXPECT_EQ(std::vector<int>(sums.begin(), sums.end()), record.kScore);
    for (int view = 0; view < MAX_PLAYER; ++view) {
        const int chair = MahjongTable::viewOf(view, 0);
        EXPECT_EQ(client.text("PrivateEndPlayer" + std::to_string(view) + ":TotalScore"),
                  std::to_string(record.kScore.at(static_cast<std::size_t>(chair))));
    }

    // Each hand replays to its end, on the tiles with which it ended.
    client.run("tap Button_PrivateReturnHome");
    client.run("wait Button_zhanji");
    for (std::size_t hand = 0; hand < playedHands.size(); ++hand) {
        // Each list comes from the plaza, and is built anew when it arrives.
        client.run("tap Button_zhanji");
        client.run("frames 30");
        client.run("tap Button_ShowTotal");
        client.run("frames 30");
        client.run("tap Button_StartGameRecord " + std::to_string(hand));
        client.run("wait GameRecordControlPlane");
        for (int i = 0; i < 3; ++i)
            client.run("tap Button_GameRecordRight");
        for (int steps = 0; steps < kLongestReplay && client.text("GameRecordPercentTxt") != "100%"; ++steps)
            client.run("frames 30");
        ASSERT_EQ(client.text("GameRecordPercentTxt"), "100%") << "hand " << hand;
        EXPECT_EQ(TableTiles::onScreen(), playedHands[hand]) << "hand " << hand;
        client.run("tap Button_GameRecordExit");
        client.run("wait Button_zhanji");
    }
}

TEST_F(BrelTableTest, ALinkCutInMidHandComesBackToTheSameTable) {
    client.createRoom(0, 1);
    const std::string room = std::to_string(myRoom().terms().number);
    ASSERT_TRUE(client.runUntil([&] { return brelDealer(myRoom()).isPlaying(); }));
    for (int moves = 0; moves < kMovesBeforeTheCut; moves += player.playOneMove() ? 1 : 0)
        client.run("frames 1");
    ASSERT_TRUE(brelDealer(myRoom()).isPlaying());

    // Coming back from the background, the client drops its link to the room and logs on to it again.
    client.run("background");
    client.run("frames 60");
    client.run("foreground");
    ASSERT_TRUE(client.runUntil([&] { return !myRoom().isLinked(0); }, 5)) << "the link was not cut";
    ASSERT_TRUE(client.runUntil([&] {
        return myRoom().isLinked(0) && TableTiles::onScreen() == player.dealersTiles().withOthersConcealed();
    })) << testing::PrintToString(TableTiles::onScreen())
        << "\n"
        << testing::PrintToString(player.dealersTiles().withOthersConcealed());
    EXPECT_TRUE(client.comesToRead("RoomID", room));

    player.playHand();
    EXPECT_TRUE(client.runUntil([&] { return client.shows("GameJieSuanNode"); }));
}

/// The dealer of the room that the test creates, behind a table that holds what it sends to chair 0.
struct HeldDealer {
    std::unique_ptr<HeldTable> table;
    standin::BrelDealer* dealer = nullptr;
};

class BrelMessageByMessageTest : public ClientTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    explicit BrelMessageByMessageTest(std::shared_ptr<HeldDealer> held = std::make_shared<HeldDealer>())
        : ClientTest(withHeldDealer(GetParam(), held)), m_held(std::move(held)) {
        client.signIn();
        client.createRoom(0, 1);
    }

    static standin::Options withHeldDealer(std::uint32_t seed, const std::shared_ptr<HeldDealer>& held) {
        standin::Options options = defaultOptions();
        options.seed = seed;
        for (standin::GameKind& game : options.games) {
            if (game.id != BrelMJ_KIND_ID) continue;
            game.makeDealer = [held](standin::Table& room) {
                // The held table lives inside what it points back to, which must not keep itself alive.
                held->table = std::make_unique<HeldTable>(room, [inside = held.get()] {
                    return TableTiles::of(inside->dealer->seats(), inside->dealer->wall().size());
                });
                auto dealer = std::make_unique<standin::BrelDealer>(*held->table);
                held->dealer = dealer.get();
                return dealer;
            };
        }
        return options;
    }

    HeldTable& table() const { return *m_held->table; }
    standin::BrelDealer& dealer() const { return *m_held->dealer; }

    /// Whether the table comes to show them within a couple of seconds, as its animations end.
    bool comesToShow(const TableTiles& expected) {
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            if (TableTiles::onScreen() == expected) return true;
            client.run("frames 1");
        }
        return TableTiles::onScreen() == expected;
    }

    /// Passes the dealer's messages on one by one, and makes the local player's moves, until the hand ends.
    void playHandMessageByMessage() {
        for (int steps = 0; dealer().isPlaying() || table().holdsMessages(); ++steps) {
            ASSERT_LT(steps, kStepsInAHand) << "the hand does not end";
            if (table().holdsMessages()) {
                const HeldTable::HeldMessage message = table().passOnMessage();
                // A win lays the winner's hand down, face down for a moment; the end of the hand shows all hands.
                if (message.sub == SUB_S_CHI_HU) continue;
                const TableTiles expected =
                    message.sub == SUB_S_GAME_END ? message.tiles : message.tiles.withOthersConcealed();
                ASSERT_TRUE(comesToShow(expected)) << "after message " << message.sub << " of step " << steps << "\n"
                                                   << testing::PrintToString(TableTiles::onScreen()) << "\n"
                                                   << testing::PrintToString(expected);
            } else if (!player.playOneMove()) {
                ASSERT_TRUE(table().runNextTimer()) << "nobody is to move";
            }
        }
        table().passOnResult();
    }

    static constexpr int kSettlingFrames = 120;
    static constexpr int kStepsInAHand = 5000;

    std::shared_ptr<HeldDealer> m_held;
    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return dealer(); }};
};

TEST_P(BrelMessageByMessageTest, AfterEveryMessageTheTableShowsTheDealersTiles) {
    const int hands = myRoom().terms().hands;
    for (int hand = 0; hand < hands; ++hand) {
        ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); })) << "hand " << hand << " was not dealt";
        playHandMessageByMessage();
        if (HasFatalFailure()) return;
        if (hand + 1 == hands) break;
        client.run("wait GameJieSuanNode");
        client.run("tap BrelMJButton_JieSuanStart");
    }
    client.run("wait PrivateEndPlane");
}

INSTANTIATE_TEST_SUITE_P(Seeds, BrelMessageByMessageTest, testing::Range<std::uint32_t>(1, 7));

} // namespace
