// Whole rooms of the Brel game, played by touching the table against the stand-in's bots: the deal, the hands, the
// totals, the battle record and the replay.
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "Tests/Classes/BrelPlay.h"

#include <gmock/gmock.h>

namespace {

using testing::SizeIs;

/// In steps of half a second.
constexpr int kLongestReplay = 400;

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

} // namespace
