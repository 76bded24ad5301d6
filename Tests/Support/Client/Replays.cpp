#include "Tests/Support/Client/Replays.h"

#include <gmock/gmock.h>

namespace {

/// In steps of half a second, the fastest that the controls allow.
constexpr int kLongestReplay = 400;
constexpr int kPressesToTheFastest = 3;

} // namespace

void expectEachHandReplaysTo(SteeredClient& client, const std::string& table, const std::vector<TableTiles>& hands) {
    for (std::size_t hand = 0; hand < hands.size(); ++hand) {
        // Each list comes from the plaza, and is built anew when it arrives.
        client.run("tap Button_zhanji");
        client.run("frames 30");
        client.run("tap Button_ShowTotal");
        client.run("frames 30");
        client.run("tap Button_StartGameRecord " + std::to_string(hand));
        client.run("wait GameRecordControlPlane");
        EXPECT_TRUE(client.shows(table)) << "hand " << hand;
        EXPECT_FALSE(client.shows("TalkButtons")) << "nobody is there to talk to, hand " << hand;
        for (int press = 0; press < kPressesToTheFastest; ++press)
            client.run("tap Button_GameRecordRight");
        for (int steps = 0; steps < kLongestReplay && client.text("GameRecordPercentTxt") != "100%"; ++steps)
            client.run("frames 30");
        ASSERT_EQ(client.text("GameRecordPercentTxt"), "100%") << "hand " << hand;
        EXPECT_EQ(TableTiles::onScreen(), hands[hand]) << "hand " << hand;
        client.run("tap Button_GameRecordExit");
        client.run("wait Button_zhanji");
    }
}
