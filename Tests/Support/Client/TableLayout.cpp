#include "Tests/Support/Client/TableLayout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

ScreenLayout tableSeatsLayout() {
    ScreenLayout layout;
    for (int view = 0; view < 4; ++view) {
        const std::string seat = "Player" + std::to_string(view);
        const std::string suffix = " " + std::to_string(view);
        layout.groups.push_back({seat + ":CardNode1", "hand" + suffix});
        layout.groups.push_back({seat + ":CardNode2", "discards" + suffix});
        layout.groups.push_back({seat + ":MJPoint", "discards" + suffix});
        layout.groups.push_back({seat + ":Head", "head" + suffix});
        layout.groups.push_back({seat + ":TingNode", "hints" + suffix});
    }
    layout.groups.insert(layout.groups.end(), {{"TimeNode", "dial"}, {"SaiZiNode", "dice"}, {"LastCardNode", "wall"}});
    return layout;
}

void expectNothingMeets(SteeredClient& client, const ScreenLayout& layout, std::string_view table,
                        const std::string& phase) {
    EXPECT_THAT(overlapsOn(client.tree(), layout), testing::IsEmpty()) << phase;
    if (const char* shots = std::getenv("LAYOUT_SHOTS")) {
        std::string file = phase;
        std::ranges::replace_if(
            file, [](char c) { return c == ' ' || c == ',' || c == '\''; }, '-');
        client.run("shot " + std::string(shots) + "/" + std::string(table) + "-" + file + ".png");
    }
}
