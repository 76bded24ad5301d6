// What belongs together on either game's table, for telling which of its boxes may not meet. Both tables build their
// seats, dial and wall from the same templates; each game adds the groups of its own buttons and panels.
#pragma once

#include "Tests/Support/ScreenOverlaps.h"
#include "Tests/Support/SteeredClient.h"

#include <gtest/gtest.h>

class MahjongTable;

/// The shapes of window that the tables are checked at: the design's, a phone's (19.5:9) and a tablet's (4:3).
inline const engine::Size kCheckedWindows[] = {{1280, 720}, {2340, 1080}, {1024, 768}};
/// "2340x1080", for the names of a test run at that window and of its shots.
std::string sizeName(engine::Size window);
std::string windowName(const testing::TestParamInfo<engine::Size>& window);

/// While it lives, the in-process client opens its window at this size when it starts; then at the design's again.
class WindowOfSize {
public:
    explicit WindowOfSize(engine::Size size);
    ~WindowOfSize();
    WindowOfSize(const WindowOfSize&) = delete;
    WindowOfSize& operator=(const WindowOfSize&) = delete;
};

/// The four seats (hand with melds, discards, the pointer at the latest, the enlarged latest discard or call, head with
/// its marks and score, hints), the dial, the dice and the wall;
/// the felt, which fills the window whatever its shape, under them.
ScreenLayout tableSeatsLayout(engine::Size window);

/// Fails the test, naming the phase, where boxes of the client's screen meet, belong to no group, or are drawn out of
/// their shape. With the variable LAYOUT_SHOTS set to a directory, also saves a shot of the phase there, named after
/// the table, the window and the phase, to be looked at.
void expectNothingMeets(SteeredClient& client, const ScreenLayout& layout, std::string_view table,
                        const std::string& phase);

/// Each seat in turn as just after its discard: the tile enlarged in front of it, and the pointer at its latest
/// discard. Checked as `expectNothingMeets` does, with the seat's number after the phase.
void expectEnlargedDiscardsClear(SteeredClient& client, MahjongTable& table, const ScreenLayout& layout,
                                 std::string_view tableName, const std::string& phase);
