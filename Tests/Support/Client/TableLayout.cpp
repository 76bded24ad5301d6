/*
 * Checks a mahjong table's screen for boxes that overlap or are distorted, at a window size fixed
 * before the client starts. The seats' layout names which widgets belong to which group, and a
 * check holds a freshly read widget tree against it. The check for enlarged discards repeats this
 * for each seat with a tile held up. The expectations do not end the test, so later phases are
 * still checked after one fails.
 */
#include "Tests/Support/Client/TableLayout.h"

#include "Engine/Platform/GLView.h"
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Rounded, since a decimal point would not be allowed in the name of a parameterized test.
std::string sizeName(engine::Size window) {
    return std::to_string(std::lround(window.width)) + "x" + std::to_string(std::lround(window.height));
}

std::string windowName(const testing::TestParamInfo<engine::Size>& window) {
    return sizeName(window.param);
}

WindowOfSize::WindowOfSize(engine::Size size) {
    engine::GLView::setOptions({.size = size, .offscreen = true});
}

WindowOfSize::~WindowOfSize() {
    // Goes back to the default options, not to those set before, so an inner object of this class
    // would also end the outer one's size.
    engine::GLView::setOptions({});
}

ScreenLayout tableSeatsLayout(engine::Size window) {
    ScreenLayout layout;
    layout.screen = {{}, window};
    layout.excused = {{"TableFelt", "it lies under everything"},
                      {"loginBg.png", "the window's background, which the felt covers"}};
    layout.stretchable = {"TableFelt:Felt", "loginBg.png", "TopNoticeMsgBack"};
    for (int view = 0; view < 4; ++view) {
        // Groups carry the view's number, so the hand of view 2 is "hand 2" and counts apart from
        // "hand 1".
        const std::string seat = "Player" + std::to_string(view);
        const std::string suffix = " " + std::to_string(view);
        layout.groups.push_back({seat + ":CardNode1", "hand" + suffix});
        layout.groups.push_back({seat + ":CardNode2", "discards" + suffix});
        layout.groups.push_back({seat + ":MJPoint", "pointer" + suffix});
        layout.marks.push_back({"pointer" + suffix, "discards" + suffix});
        // A call's effect and a win's rays play over the table for a moment, as a glow would under it.
        layout.groups.push_back({seat + ":AnimateNode", ""});
        layout.groups.push_back({seat + ":EffectImagic", ""});
        layout.groups.push_back({seat + ":SeatStage", "stage" + suffix});
        layout.groups.push_back({seat + ":Head", "head" + suffix});
        layout.groups.push_back({seat + ":TingNode", "hints" + suffix});
    }
    layout.groups.insert(layout.groups.end(), {{"TimeNode", "dial"}, {"SaiZiNode", "dice"}, {"LastCardNode", "wall"}});
    return layout;
}

void expectNothingMeets(SteeredClient& client, const ScreenLayout& layout, std::string_view table,
                        const std::string& phase) {
    const WidgetTree screen = client.tree();
    EXPECT_THAT(overlapsOn(screen, layout), testing::IsEmpty()) << phase;
    EXPECT_THAT(distortionsOn(screen, layout), testing::IsEmpty()) << phase;
    if (const char* shots = std::getenv("LAYOUT_SHOTS")) {
        std::string file = phase;
        // The phase goes into both a command and a file name: "deal, seat 1's discard" becomes
        // "deal--seat-1-s-discard".
        std::ranges::replace_if(
            file, [](char c) { return c == ' ' || c == ',' || c == '\''; }, '-');
        client.run("shot " + std::string(shots) + "/" + std::string(table) + "-" + sizeName(layout.screen.size) + "-" +
                   file + ".png");
    }
}

void expectEnlargedDiscardsClear(SteeredClient& client, MahjongTable& table, const ScreenLayout& layout,
                                 std::string_view tableName, const std::string& phase) {
    // Once it has grown to its full size, and before it goes.
    constexpr int kFramesToFullSize = 15;
    constexpr BYTE kShownCard = 0x05;
    for (int view = 0; view < MAX_PLAYER; ++view) {
        table.seatView(view).setActOutCard(kShownCard, false);
        client.run("frames " + std::to_string(kFramesToFullSize));
        expectNothingMeets(client, layout, tableName, phase + ", seat " + std::to_string(view) + "'s discard");
        // Cleared before the next seat's turn, so that the next check does not also meet this
        // seat's tile.
        table.seatView(view).setActOutCard(-1, false);
    }
}
