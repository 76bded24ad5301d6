/*
 * Checks the rules of the Brel game on plain card bytes, with no client or table. Two tests walk
 * through every hand of one suit and compare verdicts or totals; the others take single hands for
 * the ready list, the readings of a won hand, the choice of a kong and the bytes of a game record.
 * A card has its suit in the high four bits and its value in the low four, so 0x13 is the 3 of the
 * second suit.
 */
#include "Classes/ClientLumo_Kesh/Game/Rules/BrelMJGameLogic.h"

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/Game/Game/Mahjong/Rules/HandAnalysis.h"
#include "Tests/Support/OneSuitHands.h"

#include <gmock/gmock.h>

using namespace mahjong;
using BrelMJ::CGameLogic;
using testing::ElementsAre;
using Hand = std::vector<BYTE>;
using MeldList = std::vector<CMD_WeaveItem>;

namespace {

// The list starts with a byte that is no card. If getTingCardHZ added to the list without emptying
// it first, that byte would turn up in the result, also for hands that are not ready.
Hand readyList(const CardCounts& counts, const MeldList& melds = {}) {
    Hand ready{0xFF};
    CGameLogic::getTingCardHZ(counts, melds, ready);
    return ready;
}

// The figures come from an independent implementation.
TEST(BrelMJGameLogic, AgreesOnEveryOneSuitHand) {
    int hands = 0;
    int winning = 0;
    forEachOneSuitHand(14, [&](const CardCounts& counts) {
        BrelMJ::AnalyseItemList readings;
        const bool wins = CGameLogic::AnalyseCard(counts, {}, readings);
        // In a lambda a fatal assertion ends only that call. The walk goes on with the next hand,
        // and the one that disagreed is missing from both totals below.
        ASSERT_EQ(formsSetsAndPair(counts), wins);
        ++hands;
        winning += wins;
    });
    EXPECT_EQ(hands, 118800);
    EXPECT_EQ(winning, 13259);
}

TEST(BrelMJGameLogic, AgreesOnEveryOneSuitReadyList) {
    int hands = 0;
    int ready = 0;
    std::size_t cards = 0;
    forEachOneSuitHand(13, [&](const CardCounts& counts) {
        const Hand list = readyList(counts);
        ++hands;
        // An empty list means that no card completes the hand. The sum of the list lengths also
        // catches a list that is too long or too short while the number of ready hands still
        // agrees.
        ready += !list.empty();
        cards += list.size();
    });
    EXPECT_EQ(hands, 93600);
    EXPECT_EQ(ready, 48455);
    EXPECT_EQ(cards, 101021);
}

TEST(BrelMJGameLogic, ListsTheCardsThatCompleteAHand) {
    // A meld stands for three cards of the hand, even when it is a kong: ten cards go with one
    // meld and four with three. In the case of 8 and 9, only 7 completes the run, since no suit
    // has a 10.
    const CMD_WeaveItem kong{BrelMJ_ACTION_BU, 0x31, 1, 0};
    const struct {
        const char* name;
        Hand hand;
        MeldList melds;
        Hand ready;
    } cases[] = {
        {"seven pairs", {1, 1, 5, 5, 9, 9, 0x13, 0x13, 0x24, 0x24, 0x31, 0x31, 0x37}, {}, {0x37}},
        {"with a meld", {2, 3, 4, 0x15, 0x16, 0x17, 0x22, 0x22, 0x22, 0x28}, {kong}, {0x28}},
        {"a fifth copy", {1, 1, 1, 1, 0x15, 0x16, 0x17, 0x25, 0x26, 0x27, 0x33, 0x33, 0x33}, {}, {1}},
        {"no run of honours", {0x31, 0x32, 5, 5}, {kong, kong, kong}, {}},
        {"no run across suits", {8, 9, 0x35, 0x35}, {kong, kong, kong}, {7}},
        {"a card short", {2, 3, 5, 5}, {kong}, {}},
        {"more copies than exist", Hand(13, 5), {}, {5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readyList(countKinds(c.hand), c.melds), c.ready) << c.name;
}

TEST(BrelMJGameLogic, ReadingsListMeldsFirstAndComeInCandidateOrder) {
    const MeldList melds{{BrelMJ_ACTION_RIGHT, 0x17, 1, 2}};
    BrelMJ::AnalyseItemList readings;
    // The three 1s, 2s and 3s can be read as three pungs or as the run 1, 2, 3 three times, with
    // 0x35 as the pair both times. That makes two readings, the pungs first.
    ASSERT_TRUE(CGameLogic::AnalyseCard(countKinds(Hand{1, 1, 1, 2, 2, 2, 3, 3, 3, 0x35, 0x35}), melds, readings));

    ASSERT_EQ(readings.size(), 2);
    EXPECT_EQ(readings[0].cbCardEye, 0x35);
    EXPECT_THAT(readings[0].dwWeaveKind, ElementsAre(BrelMJ_ACTION_RIGHT, kPung, kPung, kPung));
    EXPECT_THAT(readings[0].cbCardData[0], ElementsAre(0x17, 0x16, 0x15, 0));
    EXPECT_THAT(readings[1].cbCardData[3], ElementsAre(1, 2, 3, 0));
}

TEST(BrelMJGameLogic, AKongIsOnTheOfferedCardOrElseOnTheLastCandidate) {
    // Two kongs are possible without an offer: the four 3s in the hand, and 0x26 added to the
    // pung. 0x11 is held three times and needs the offered fourth. An offer of 0xEE fits nothing,
    // so the last candidate, 0x26, is taken; 0 means that there is no kong.
    const Hand hand{3, 3, 3, 3, 0x11, 0x11, 0x11, 0x26};
    const MeldList pung{{BrelMJ_ACTION_PENG, 0x26, 1, 1}};
    const CGameLogic logic;
    EXPECT_EQ(chooseKongCard(logic, hand, BrelMJ::Melds(pung), 0x11), 0x11);
    EXPECT_EQ(chooseKongCard(logic, hand, BrelMJ::Melds(pung), 0xEE), 0x26);
    EXPECT_EQ(chooseKongCard(logic, hand, BrelMJ::Melds(), 0), 3);
    EXPECT_EQ(chooseKongCard(logic, Hand{1, 2}, BrelMJ::Melds(), 1), 0);
}

TEST(BrelMJGameRecord, HasItsTwoNumbersAfterTheActions) {
    // Lists and strings are preceded by their length in four bytes, low byte first, so "N" becomes
    // 1, 0, 0, 0, 'N'. The 7 and 8 stand first in the record but are written last, in four bytes
    // each.
    const BrelMJGameRecord record{7, 8, {{0x11, "", "N", {0x25}}}, {{RECORD_OPERATE, 2, 3, BrelMJ_ACTION_BU, 0x31}}};
    const datastream stream = toStream(record);
    EXPECT_THAT(
        Hand(stream.data(), stream.data() + stream.size()),
        testing::ElementsAreArray<BYTE>({1, 0, 0, 0, 0x11, 0, 0, 0, 0, 0, 0, 0, 1, 0,    0, 0, 'N', 1, 0, 0, 0, 0x25, //
                                         1, 0, 0, 0, 1,    2, 0, 3, 0, 0, 1, 0, 0, 0x31, 7, 0, 0,   0, 8, 0, 0, 0}));
}

} // namespace
