// The client's ready-hand strip against the dealer's own judgement of a win.
#include "GameLib/Game/Game/XZDD/Rules/XZDDGameLogic.h"
#include "StandIn/XZDD/XZDDRules.h"
#include "Tests/Support/Net/StackedWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace mahjong;
using namespace standin::xzdd;
using Hand = std::vector<BYTE>;

struct Room {
    const char* name;
    DWORD rules;
};

// Each rule set stands beside the same one with the seven-pairs bit cleared, so both games are
// tried with the option on and off.
constexpr Room kRooms[] = {
    {"swap room", kSwapRoom},
    {"swap room without seven pairs", kSwapRoom & ~XZDD_RULE_QI_DUI},
    {"wild-card room", kWildCardRoom},
    {"wild-card room without seven pairs", kWildCardRoom & ~XZDD_RULE_QI_DUI},
};

/// A hand of thirteen less three a meld, mostly of a narrow band of kinds so that many are ready, now and then with
/// a card of any suit or a wild card; its melds are pungs that the dealer would have allowed.
Seat randomSeat(std::mt19937& random, const Rules& rules) {
    Seat seat;
    // A missing suit is drawn only for rules without a wild card. The wall below is not filtered
    // by it, so some hands still hold that suit.
    if (rules.wildCard() == 0) seat.missingSuit = static_cast<BYTE>(CARD_COLOR_TONG + random() % kSuitCount);
    const auto allowed = [&](BYTE card) { return colourOf(card) != seat.missingSuit; };

    Hand wall;
    // The band starts at kind 0 to 19 and spans seven kinds, so the highest kind it reaches is 25.
    for (int kind = static_cast<int>(random() % 20), end = kind + 7; kind < end; ++kind)
        wall.insert(wall.end(), kCopiesPerKind, cardOf(kind));
    std::ranges::shuffle(wall, random);
    const std::size_t melds = random() % (MAX_WEAVE + 1);
    for (std::size_t meld = 0; meld < melds; ++meld) {
        const BYTE card = cardOf(static_cast<int>(random() % kSuitKinds));
        // A pung is dropped if its card is of the missing suit or in the wall, since the hand is
        // dealt from that wall and could otherwise hold more copies than exist.
        if (allowed(card) && std::ranges::count(wall, card) == 0) seat.melds.push_back({XZDD_ACTION_PENG, card});
    }
    // The size follows the melds that were kept, not the number drawn: 13 cards with none, 13 - 2
    // * 3 = 7 with two.
    seat.hand.assign(wall.begin(), wall.begin() + DEAL_COUNT - kSetSize * static_cast<int>(seat.melds.size()));
    if (random() % 3 == 0) seat.hand.back() = cardOf(static_cast<int>(random() % kSuitKinds));
    if (rules.wildCard() != 0 && random() % 2 == 0) seat.hand.front() = rules.wildCard();
    // Sorting comes last because the two replacements above write to the ends of the hand without
    // regard to order.
    std::ranges::sort(seat.hand);
    return seat;
}

// Adds one card of each suit kind in turn to the seat and keeps those that the rules give a worth.
// The result is in order of kind, which matters because the tests compare it with the hint element
// by element.
Hand dealersWins(const Rules& rules, const Seat& seat) {
    Hand wins;
    for (int kind = 0; kind < kSuitKinds; ++kind) {
        if (rules.worthWith(seat, cardOf(kind))) wins.push_back(cardOf(kind));
    }
    return wins;
}

// Turns the seat into the client's own types and asks the ready-hand function of the game in play.
// The wild-card game is told of the seven-pairs option, the other of the missing suit.
Hand hintedWins(const Rules& rules, const Seat& seat) {
    std::vector<XZDD_CMD_WeaveItem> melds;
    for (const standin::Meld& meld : seat.melds)
        melds.push_back({XZDD_ACTION_PENG, meld.card, 1, 0, 0});
    XZDD::CGameLogic logic;
    Hand ready;
    if (rules.has(XZDD_RULE_DAO_DAO_HU))
        logic.getTingCardHZ(seat.counts(), melds, ready, rules.has(XZDD_RULE_QI_DUI));
    else
        logic.getTingCardXZ(seat.counts(), melds, seat.missingSuit, ready);
    return ready;
}

/// Seven pairs win in the missing-suit game whatever the room's seven-pairs option, which is the wild-card game's.
TEST(XZDDReadyHint, ListsSevenPairsAsTheDealerLetsThemWin) {
    // Six pairs and a lone 8c, so only 0x18, the eight of that suit, completes seven pairs.
    constexpr std::string_view kTwoSuits = "224466d 5577899c";
    // Five pairs, a lone 8c, a lone 9c and the wild card. The wild card pairs one of the two, so a
    // draw of the other wins: 0x18 or 0x19.
    constexpr std::string_view kWithWild = "224466d 557789c 5h";
    const struct {
        const char* what;
        DWORD rules;
        BYTE missingSuit;
        std::string_view hand;
        Hand wins;
    } cases[] = {
        {"without the option", kSwapRoom & ~XZDD_RULE_QI_DUI, CARD_COLOR_TIAO, kTwoSuits, {0x18}},
        {"with the option", kSwapRoom, CARD_COLOR_TIAO, kTwoSuits, {0x18}},
        {"a missing suit alone", kMissingSuit, CARD_COLOR_TIAO, kTwoSuits, {0x18}},
        {"the missing suit kept", kMissingSuit, CARD_COLOR_WAN, kTwoSuits, {}},
        {"the last pair of the missing suit", kMissingSuit, CARD_COLOR_TIAO, "224466d 557799c 1b", {}},
        {"a wild card, with the option", kWildCardRoom, 0, kWithWild, {0x18, 0x19}},
        {"a wild card, without the option", kWildCardRoom & ~XZDD_RULE_QI_DUI, 0, kWithWild, {}},
    };
    for (const auto& each : cases) {
        const Rules rules(each.rules);
        Seat seat;
        seat.hand = cardsOf(each.hand);
        seat.missingSuit = each.missingSuit;
        // Dealer and hint are each held to the written answer, so they cannot pass by sharing the
        // same mistake.
        EXPECT_EQ(dealersWins(rules, seat), each.wins) << each.what;
        EXPECT_EQ(hintedWins(rules, seat), each.wins) << each.what;
    }
}

TEST(XZDDReadyHint, ListsExactlyTheCardsThatTheDealerLetsWin) {
    // The fixed seed lets a failure be repeated. The generator runs on from room to room, so a
    // change to one room alters the hands of those after it.
    std::mt19937 random(7);
    for (const Room& room : kRooms) {
        const Rules rules(room.rules);
        int ready = 0;
        for (int round = 0; round < 3000; ++round) {
            const Seat seat = randomSeat(random, rules);
            const Hand wins = dealersWins(rules, seat);
            ASSERT_EQ(hintedWins(rules, seat), wins)
                << room.name << ", missing suit " << int{seat.missingSuit} << ", " << seat.melds.size()
                << " melds, hand " << testing::PrintToString(seat.hand);
            ready += !wins.empty();
        }
        // Two empty lists agree as well, so more than 300 of the 3000 hands must be ready for the
        // comparison to mean anything.
        EXPECT_GT(ready, 300) << room.name;
    }
}

} // namespace
