#include "StandIn/Mahjong/Strategy.h"

#include "Tests/Support/Net/StackedWall.h"

#include <gtest/gtest.h>

namespace {

using namespace standin;

SeatCards holding(std::string_view cards) {
    return {cardsOf(cards), {}, {}};
}

TEST(Strategy, DiscardsWhatTheHandMissesLeast) {
    const struct {
        std::string_view hand;
        Preferences preferences;
        std::string_view discard;
    } cases[] = {
        {"123d 59c 44b 1h", {}, "1h"},
        {"123d 59c 445b", {}, "9c"},
        {"12345d 13c 777b 22h 9d", {}, "9d"},
        {"123d 59c 44b 5h", {.wildCard = 0x35}, "9c"},
        {"555d 59c 44b 1h", {.colourToShed = 1}, "5d"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(chooseDiscard(holding(each.hand), each.preferences), cardsOf(each.discard)[0]) << each.hand;
}

TEST(Strategy, ClaimsOnlyWhatBreaksNoSet) {
    EXPECT_GT(gainOfClaim(holding("45d 11h"), mahjong::kChowLowest, 0x03), 0);
    EXPECT_GT(gainOfClaim(holding("45d 11h"), mahjong::kPung, 0x31), 0);
    EXPECT_LE(gainOfClaim(holding("456d 1h"), mahjong::kChowLowest, 0x03), 0);
    EXPECT_LE(gainOfClaim(holding("344556d 1h"), mahjong::kPung, 0x04), 0);
}

} // namespace
