/*
 * Checks the rule engine of one mahjong variant by feeding it small hands and comparing the waits,
 * readings and offers it returns. The wait list for games with a wild card is also held against a
 * slow search that shares none of its logic: random hands go through both and the lists must
 * match. The fixture holds one CGameLogic, fresh for each test, and SetMagicIndex changes that
 * object, so a test that needs the "no wild yet" result asks for it before the call.
 */
#include "GameLib/Game/Game/XZDD/Rules/XZDDGameLogic.h"

#include "GameLib/Game/Game/XZDD/Rules/CMD_XZDD.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

using namespace mahjong;
using testing::ElementsAre;
using XZDD::CGameLogic;
using Hand = std::vector<BYTE>;
using MeldList = std::vector<XZDD_CMD_WeaveItem>;

namespace {

constexpr BYTE kWild = XZDD_MAGIC_CARD;

// Repeats one card in each meld, so pungs(4) holds twelve copies of 0x29, which no wall could
// deal; what matters is the number of melds and their suit. The default puts a third suit beside
// hands made of 0x0_ and 0x1_ cards.
MeldList pungs(std::size_t count, BYTE card = 0x29) {
    return MeldList(count, {XZDD_ACTION_PENG, card, 1, 0, 0});
}

class XZDDGameLogic : public testing::Test {
protected:
    // The list starts with a stale 0xFF, so a call that appends without clearing, or returns early
    // and leaves the list alone, fails the comparison.
    Hand readyWithWild(const Hand& hand, const MeldList& melds, bool sevenPairs) {
        Hand ready{0xFF};
        logic.getTingCardHZ(countKinds(hand), melds, ready, sevenPairs);
        return ready;
    }
    // The result depends on whether SetMagicIndex was called on logic before: until then a wild is
    // a card like the others.
    XZDD::AnalyseItemList readings(const Hand& hand, const MeldList& melds) {
        XZDD::AnalyseItemList list;
        logic.AnalyseCard(countKinds(hand), melds, list);
        return list;
    }

    CGameLogic logic;
};

/// The plain definition, for sorted natural cards: the first goes into a pung, a run or the pair.
bool plainlyWins(Hand cards, bool needsPair) {
    if (cards.empty()) return !needsPair;
    // The lowest card must belong to some group, and in a sorted hand it begins that group, so
    // trying the groups that start with it misses nothing.
    const BYTE first = cards[0];
    const auto without = [&](const Hand& group, bool stillNeedsPair) {
        Hand rest = cards;
        for (const BYTE card : group) {
            const auto found = std::ranges::find(rest, card);
            if (found == rest.end()) return false;
            // Erasing keeps the rest sorted, which the next call relies on.
            rest.erase(found);
        }
        return plainlyWins(rest, stillNeedsPair);
    };
    // A run cannot cross into the next suit: after 9 the sums are 0x0A and 0x0B, which are no
    // cards, so the search in without fails.
    return (needsPair && without({first, first}, false)) || without({first, first, first}, needsPair) ||
           without({first, static_cast<BYTE>(first + 1), static_cast<BYTE>(first + 2)}, needsPair);
}

/// Tries every suit card, in ascending order, in the place of each wild.
bool winsByBruteForce(Hand cards, int wilds, bool sevenPairs, int fromKind = 0) {
    if (wilds == 0) {
        // Four of a kind passes as two pairs here, since the count merely has to be even.
        const bool pairs = std::ranges::all_of(countKinds(cards), [](BYTE count) { return count % 2 == 0; });
        std::ranges::sort(cards);
        return (sevenPairs && cards.size() == MAX_COUNT && pairs) || plainlyWins(cards, true);
    }
    cards.push_back(0);
    // Starting at the previous wild's kind tries each combination once: two wilds over 27 kinds
    // take 378 tries instead of 729.
    for (int kind = fromKind; kind < kSuitKinds; ++kind) {
        cards.back() = cardOf(kind);
        if (winsByBruteForce(cards, wilds - 1, sevenPairs, kind)) return true;
    }
    return false;
}

TEST_F(XZDDGameLogic, TheWildCardListAgreesWithBruteForce) {
    // The fixed seed repeats the same hands on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(1);
    // The brute force grows twentyfold with each wild.
    const int handsByWilds[] = {600, 200, 25, 8, 4};
    int readyHands = 0;
    for (int wilds = 0; wilds <= kCopiesPerKind; ++wilds) {
        for (int round = 0; round < handsByWilds[wilds]; ++round) {
            // Four melds leave one card in hand, so they fit with one wild at most. With more
            // wilds the limit is three melds, and 13 - 9 - 4 still gives a valid, empty natural
            // hand.
            const std::size_t melds = random() % (wilds > 1 ? MAX_WEAVE : MAX_WEAVE + 1);
            const bool sevenPairs = random() % 2 != 0;
            // A narrow band of kinds, so that many hands are ready.
            Hand wall;
            // The band stays within the suits: the highest start is 15, and with four wilds it
            // covers kinds 15 to 25, below 27.
            for (int kind = static_cast<int>(random() % 16), end = kind + 7 + wilds; kind < end; ++kind)
                wall.insert(wall.end(), kCopiesPerKind, cardOf(kind));
            std::ranges::shuffle(wall, random);
            Hand hand(wall.begin(), wall.begin() + DEAL_COUNT - kSetSize * static_cast<int>(melds) - wilds);

            Hand expected;
            for (int kind = 0; kind < kSuitKinds; ++kind) {
                Hand completed = hand;
                // Copies are not limited here: a card of which the hand already holds four still
                // counts as a wait.
                completed.push_back(cardOf(kind));
                if (winsByBruteForce(completed, wilds, sevenPairs)) expected.push_back(cardOf(kind));
            }
            // The wilds join the hand after the search, which takes them as a number and not as
            // cards.
            hand.insert(hand.end(), static_cast<std::size_t>(wilds), kWild);
            ASSERT_EQ(readyWithWild(hand, pungs(melds), sevenPairs), expected) << testing::PrintToString(hand);
            readyHands += !expected.empty();
        }
    }
    // Guards against a vacuous pass: if nearly all of the 837 hands had no wait, two empty lists
    // would agree and prove little.
    EXPECT_GT(readyHands, 300);
}

TEST_F(XZDDGameLogic, TheWildCardListHoldsEveryWaitOnce) {
    EXPECT_THAT(readyWithWild({0x13}, pungs(4), false), ElementsAre(0x13));
    // Five pairs, the single cards 7 and 0x18, and one wild. The wild pairs one single and the
    // drawn card must pair the other, hence two waits.
    const Hand pairs{5, 5, 7, 9, 9, 0x14, 0x14, 0x18, 0x27, 0x27, 0x28, 0x28, kWild};
    EXPECT_THAT(readyWithWild(pairs, {}, true), ElementsAre(7, 0x18));
    EXPECT_THAT(readyWithWild(pairs, {}, false), ElementsAre());
    // Whatever card X is drawn fits: 3-4-5, 4-5-6, 4-wild-6, X with two wilds, and 0x13 with the
    // last wild. Many splits lead to the same wait, which must still be listed once.
    EXPECT_EQ(readyWithWild({3, 4, 4, 4, 5, 5, 6, 6, 0x13, kWild, kWild, kWild, kWild}, {}, false).size(), kSuitKinds);
}

struct MissingSuitCase {
    const char* what;
    Hand hand;
    MeldList melds;
    // Zero means that no suit has been chosen yet.
    int que;
    Hand ready;
};

/// A wait is listed only when the dealer would let the completed hand win: never with the missing suit in it. Seven
/// pairs always win here, whatever the room's option for the wild-card game says.
TEST_F(XZDDGameLogic, TheMissingSuitListHoldsOnlyCardsThatWin) {
    const Hand nineGates{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};
    const Hand pairsAndOneCharacter{1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 0x11, 0x11, 0x25};
    const Hand pairsAndOneDot{1, 1, 3, 3, 5, 5, 7, 7, 9, 0x11, 0x11, 0x15, 0x15};
    const Hand pairsInTwoSuits{2, 2, 4, 4, 6, 6, 0x15, 0x15, 0x17, 0x17, 0x18, 0x19, 0x19};
    // As the cases show, CARD_COLOR_TONG stands for the 0x0_ cards, CARD_COLOR_WAN for 0x1_ and
    // CARD_COLOR_TIAO for 0x2_. With no suit chosen, three suits block an ordinary wait such as 3
    // for 1, 2, 0x15, 0x15, yet seven pairs over three suits still wait on 0x25.
    const MissingSuitCase cases[] = {
        {"a plain wait", nineGates, {}, CARD_COLOR_WAN, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"all of the missing suit", nineGates, {}, CARD_COLOR_TONG, {}},
        {"three suits", {1, 2, 0x15, 0x15}, pungs(3), 0, {}},
        {"seven pairs", pairsAndOneDot, {}, CARD_COLOR_TIAO, {9}},
        {"seven pairs in two suits", pairsInTwoSuits, {}, CARD_COLOR_TIAO, {0x18}},
        {"seven pairs on the missing suit", pairsAndOneCharacter, {}, CARD_COLOR_TIAO, {}},
        {"seven pairs with the missing suit kept", pairsAndOneDot, {}, CARD_COLOR_WAN, {}},
        {"seven pairs before the suit is chosen", pairsAndOneCharacter, {}, 0, {0x25}},
        {"seven pairs with a meld", {1, 1, 3, 3, 5, 5, 7, 7, 9, 0x11}, pungs(1, 0x19), CARD_COLOR_TIAO, {}},
        {"the last card", {0x27}, pungs(4, 9), CARD_COLOR_WAN, {0x27}},
        {"the last card of the missing suit", {0x27}, pungs(4, 9), CARD_COLOR_TIAO, {}},
    };
    for (const MissingSuitCase& test : cases) {
        Hand ready{0xFF};
        logic.getTingCardXZ(countKinds(test.hand), test.melds, test.que, ready);
        EXPECT_EQ(ready, test.ready) << test.what;
    }
}

TEST_F(XZDDGameLogic, ReadingsSayWhatAWildStandsFor) {
    const Hand gap{0x11, 0x13, kWild, 5, 5};
    EXPECT_TRUE(readings(gap, pungs(3)).empty()) << "no card is wild yet";

    logic.SetMagicIndex(kindOf(kWild));
    const auto run = readings(gap, pungs(3));
    ASSERT_EQ(run.size(), 1);
    // The three melds fill places 0 to 2, so the run from the hand is at 3. The wild sits where
    // the absent 0x12 would be, and the fourth place stays 0 because a run has three cards.
    EXPECT_THAT(run[0].cbCardData[3], ElementsAre(0x11, kWild, 0x13, 0));
    EXPECT_TRUE(run[0].bMagicFor[kindOf(0x12)]);
    EXPECT_FALSE(run[0].bMagicEye);

    const auto single = readings({0x16, kWild}, pungs(4));
    ASSERT_EQ(single.size(), 1);
    // A pair made with a wild names its natural card and is flagged by bMagicEye; bMagicFor stays
    // false for it.
    EXPECT_EQ(single[0].cbCardEye, 0x16);
    EXPECT_TRUE(single[0].bMagicEye);
    EXPECT_THAT(single[0].bMagicFor, testing::Each(false));
    EXPECT_EQ(readings({kWild, kWild}, pungs(4)).at(0).cbCardEye, kWild);
}

TEST_F(XZDDGameLogic, NamesTheSpecialHands) {
    const auto terminals = readings({1, 2, 3, 0x19, 0x19}, pungs(3)).at(0);
    EXPECT_TRUE(CGameLogic::IsDaiYao(terminals));
    EXPECT_FALSE(CGameLogic::IsPengPeng(terminals));

    const auto generals = readings({2, 2, 2, 5, 5}, pungs(3, 8)).at(0);
    EXPECT_TRUE(CGameLogic::IsJiangDui(generals));
    EXPECT_FALSE(CGameLogic::IsDaiYao(generals));

    logic.SetMagicIndex(kindOf(kWild));
    // The wild takes the suit of the rest, so 0x21, pungs of 0x29 and a wild are one suit, while
    // 0x11 beside those pungs makes two.
    EXPECT_TRUE(logic.IsQingYiSe(countKinds(Hand{0x21}), pungs(4), kWild));
    EXPECT_FALSE(logic.IsQingYiSe(countKinds(Hand{kWild}), pungs(4), 0x11));
}

TEST_F(XZDDGameLogic, NoMeldIsOfferedOnTheWild) {
    const CardCounts counts = countKinds(Hand{8, 9, 0x11, 0x11, 0x11, 0x12, kWild, kWild, kWild});
    // Three in hand plus the offered one make a kong as long as the card is not wild, which shows
    // that the zero below is due to the wild alone.
    EXPECT_EQ(logic.EstimateGangCard(counts, kWild), XZDD_ACTION_GANG);
    logic.SetMagicIndex(kindOf(kWild));
    EXPECT_EQ(logic.EstimateGangCard(counts, kWild) | logic.EstimatePengCard(counts, kWild), 0);
    EXPECT_EQ(logic.EstimateGangCard(counts, 0x11), XZDD_ACTION_GANG);
    EXPECT_EQ(logic.EstimateEatCard(counts, 7), XZDD_ACTION_LEFT);
    // Holding 0x11 and 0x12 does not help a 9, although their kinds follow it directly: a run
    // stays in its suit.
    EXPECT_EQ(logic.EstimateEatCard(counts, 9), 0);
    EXPECT_EQ(chooseKongCard(logic, Hand(4, kWild), XZDD::Melds(), 0), 0);
}

TEST_F(XZDDGameLogic, AFailedRemovalOrAdditionChangesNothing) {
    Hand hand{5, 0x12, 5, 0x21};
    EXPECT_FALSE(CGameLogic::RemoveValueCard(hand, Hand{5, 5, 5}));
    EXPECT_THAT(hand, ElementsAre(5, 0x12, 5, 0x21));

    CardCounts counts = countKinds(hand);
    // The second 0x12 is the one that is missing, so a removal done card by card would already
    // have taken a 5 and a 0x12.
    EXPECT_FALSE(CGameLogic::RemoveCard(counts, Hand{5, 0x12, 0x12}));
    // The counts hold two 5s, and three more would make five, above the four copies a kind can
    // have.
    EXPECT_FALSE(CGameLogic::AddCard(counts, Hand{1, 5, 5, 5}));
    EXPECT_FALSE(CGameLogic::AddCard(counts, Hand{0x38}));
    EXPECT_EQ(counts, countKinds(hand));

    EXPECT_EQ(CGameLogic::RemoveValueCardAll(hand, 5), 2);
    // The vector keeps its length: the cards that stay move to the front and the last two places
    // hold leftovers. A caller has to cut off as many cards as the call returned.
    EXPECT_THAT(hand, ElementsAre(0x12, 0x21, 5, 0x21));
}

TEST_F(XZDDGameLogic, BucketsComeFewestFirstAndOtherwiseInSuitOrder) {
    std::vector<XZDD_Card_Info> buckets;
    CGameLogic::GetCardInfoList(Hand{0x12, 0x11, 1, 2, 0x25, kWild}, buckets);
    ASSERT_EQ(buckets.size(), 3);
    // nColor counts from one, so 0x25 gives 3. The other two buckets tie at two cards and keep
    // suit order.
    EXPECT_THAT((std::array{buckets[0].nColor, buckets[1].nColor, buckets[2].nColor}), ElementsAre(3, 1, 2));
    EXPECT_THAT(buckets[2].kCardList, ElementsAre(0x12, 0x11));
}

TEST_F(XZDDGameLogic, DealsTheWholeWall) {
    Hand wall(CGameLogic::kWallSize);
    CGameLogic::RandCardData(wall);
    const CardCounts counts = countKinds(wall);
    EXPECT_EQ(std::ranges::count(counts, kCopiesPerKind), kSuitKinds);
    EXPECT_FALSE(std::ranges::is_sorted(wall, {}, colourOf));
}

TEST(ChiHuRight, TakesARightOrItsComplementAndIgnoresTheRest) {
    const auto word = [](const CChiHuRight& right) {
        DWORD data = 0;
        right.GetRightData(&data, 1);
        return data;
    };
    CChiHuRight right;
    right = 0b101;
    EXPECT_EQ(word(right & ~1U), 0b100);
    // 0x80000002 is neither a right nor a complement such as ~1U, which has all its top bits set,
    // so even its low bit is dropped.
    EXPECT_EQ(word(right | 0x80000002), 0b101);
    EXPECT_EQ(word(right = 0x80000000), 0b101);
    EXPECT_EQ(word(right = 0xF0000000), CChiHuRight::kFlags);
}

TEST(XZDDHandEnd, IsRefusedWhenCutShortOrWhenAChairLacksItsEntry) {
    const std::vector<SCORE> scores{3, -1, -1, -1};
    XZDD_AllEndInfo end{scores, scores, scores, {}, {}, {{0, 0, 5, scores, 1, 0}}, {}, {4, {{5, 5}, pungs(4)}}};
    // Captures end by reference, so the entry removed further down shows in the next read.
    const auto read = [&](std::size_t cut) {
        const datastream stream = toStream(end);
        return readComplete<XZDD_AllEndInfo>(stream.data(), stream.size() - cut);
    };
    ASSERT_TRUE(read(0));
    EXPECT_EQ(read(0)->kHandCardList[3].kWeaveItemList, pungs(4));
    EXPECT_FALSE(read(5)) << "a meld is five bytes";

    // The stream is whole this time, but three scores for four chairs are refused as well.
    end.kChiHuList[0].lGameScore.pop_back();
    EXPECT_FALSE(read(0));
}

} // namespace
