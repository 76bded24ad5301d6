/*
 * Plays hands against BrelDealer without a network or a real clock. FakeTable takes the room's
 * part: it holds the rules and says which seats are bots, runs the dealer's timers on demand, and
 * keeps the records sent and the results. A typical test stacks the wall so that the draws are
 * known, sends moves through onMessage() as a client would, and then reads the dealer's cards, the
 * last record to a chair or the scores. Two tests let unstacked hands run to their end by timers
 * alone, and one judges finished hands without a dealer.
 */
#include "StandIn/Brel/BrelDealer.h"

#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Net/FakeTable.h"
#include "Tests/Support/Net/StackedWall.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace {

using namespace standin;
using namespace standin::brel;
using testing::ElementsAre;
using testing::IsEmpty;

// Hands that have no use for a 5 of dots, nor for any card that the tests draw.
constexpr std::string_view kIdle = "19d 147c 147b 12345h";
// These are offered a 5 of dots.
constexpr std::string_view kChows = "3467d 147c 147b 123h";
constexpr std::string_view kPungs = "55d 147c 147b 12345h";
// Lacks only the 5 of dots: with it the hand is 456d, 123c, 789c, 123b and the pair 99b.
constexpr std::string_view kWins = "46d 123789c 123b 99b";

// Collects the cards from the places where the dealer keeps them, sorted so that the course of
// play does not matter. A claimed discard moves from the discards to the meld, so it is counted
// once.
std::vector<BYTE> everyCard(const BrelDealer& dealer) {
    std::vector<BYTE> all = dealer.setAside();
    const auto add = [&](mahjong::Cards cards) { all.insert(all.end(), cards.begin(), cards.end()); };
    add(dealer.wall().cards());
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        add(dealer.cards(chair).hand);
        add(dealer.cards(chair).discards);
        for (const Meld& meld : dealer.cards(chair).melds)
            add(meld.cards());
    }
    std::ranges::sort(all);
    return all;
}

/// Chair 0 is the banker, and play passes to chairs 3, 2 and 1. All four are people.
class BrelDealerTest : public testing::Test {
protected:
    // With no bots seated, nothing moves until a test sends a message or advances the time.
    BrelDealerTest() { table.bots = {}; }
    ~BrelDealerTest() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    // Hands are listed by chair number, not in order of play. The draws begin with the banker's
    // first card, and a hand that nobody has won ends when they run out.
    void deal(const ByChair<std::string_view>& hands, std::string_view draws) {
        dealer.startHand(stackedWall(hands, draws));
    }
    bool discard(Chair chair, BYTE card) { return dealer.onMessage(chair, SUB_C_OUT_CARD, CMD_C_OutCard{card}); }
    bool operate(Chair chair, DWORD code, BYTE card = 0) {
        return dealer.onMessage(chair, SUB_C_OPERATE_CARD, CMD_C_OperateCard{code, card});
    }
    /// The banker draws a 5 of dots and discards it.
    void dealAndDiscardFive(std::string_view next, std::string_view opposite, std::string_view last) {
        // The parameters are in order of play, so `next` sits at chair 3 and `last` at chair 1.
        deal({kIdle, last, opposite, next}, "5d 6767h");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(discard(0, 0x05));
    }

    // Gives what `to` was told of the latest draw, whoever drew. It throws if no draw was reported
    // to that chair.
    CMD_S_SendCard lastDraw(Chair to) const { return table.last<CMD_S_SendCard>(to, SUB_S_SEND_CARD).value(); }
    CMD_S_GameEnd end() const { return table.last<CMD_S_GameEnd>(0, SUB_S_GAME_END).value(); }
    DWORD rightsOf(Chair chair) const { return end().dwChiHuRight[chair]; }
    CMD_S_StatusPlay scene(Chair chair) const { return dealer.scene(chair).record.as<CMD_S_StatusPlay>().value(); }

    LogCapture log;
    FakeTable table;
    BrelDealer dealer{table};
};

TEST_F(BrelDealerTest, BotsPlayEveryOperationAndNoCardOrPointIsLost) {
    constexpr int kHands = 300;
    table.bots.fill(true);
    std::set<DWORD> operations;
    DWORD rights = 0;
    int drawnHands = 0;

    for (int hand = 0; hand < kHands; ++hand) {
        // The masks are 0, 1, 2 and 3 times kWinsByDrawOnly in turn, so 75 hands are played under
        // each.
        table.ruleMask = hand % 4 * kWinsByDrawOnly;
        // Keeps end() from finding the record of an earlier hand.
        table.sent.clear();
        dealer.startHand();
        // The bots move on timers, so the hand is over when none is left.
        while (table.runNextTimer()) {
        }
        ASSERT_EQ(table.results.size(), hand + 1);
        ASSERT_EQ(everyCard(dealer), cardsOfKinds(MAX_INDEX));
        const ByChair<int> scores = table.results.back().scores;
        ASSERT_EQ(std::reduce(scores.begin(), scores.end()), 0);

        for (Chair chair = 0; chair < kChairCount; ++chair) {
            for (const Meld& meld : dealer.cards(chair).melds)
                operations.insert(meld.code);
            rights |= rightsOf(chair);
        }
        drawnHands += end().cbLiuJu;
    }
    // An exact match: each of these seven codes must turn up within the 300 hands, and no other.
    EXPECT_THAT(operations, ElementsAre(0x1, 0x2, 0x4, 0x8, 0x10, 0x100, 0x200));
    for (const DWORD right : {kPlainWin, kSelfDrawn, kDiscardWonOn, kAfterKong, kDealtMissingSuit})
        EXPECT_TRUE(rights & right) << right;
    EXPECT_LT(drawnHands, kHands / 5) << "the bots play to win";
}

TEST(BrelDealer, TheSeedDecidesTheHand) {
    const auto replayOf = [](std::uint32_t seed) {
        FakeTable table(seed);
        BrelDealer dealer(table);
        dealer.startHand();
        while (table.runNextTimer()) {
        }
        return Payload(table.results.at(0).replay).bytes;
    };
    EXPECT_EQ(replayOf(7), replayOf(7));
    // A dealer that ignored its seed would pass the check before this one.
    EXPECT_NE(replayOf(7), replayOf(8));
}

// Hand and melds make 14 cards, at three to a meld. The rights are compared whole, so seven pairs
// must not be reported as kNothingClaimed too, although nothing was claimed. 111222333d could also
// be read as three chows of 123, but counts as pungs here. Four alike fill two of the seven pairs.
TEST(BrelRules, NamesWhatAHandIsMadeOf) {
    const Meld pung{BrelMJ_ACTION_PENG, 0x19};
    const Meld chow{BrelMJ_ACTION_LEFT, 0x01};
    const struct {
        std::string_view hand;
        std::vector<Meld> melds;
        DWORD rights;
    } cases[] = {
        {"123456d 789c 11b", {pung}, kPlainWin},
        {"123456d 789c 11123b", {}, kPlainWin | kNothingClaimed},
        {"111222333d 11b", {pung}, kAllPungs},
        {"11123456789d", {chow}, kOneSuit},
        {"456789d 11777h", {chow}, kOneSuitWithHonours},
        {"1199d 2255c 33b 1177h", {}, kSevenPairs},
        {"1111d 2255c 33b 1177h", {}, kSevenPairsWithFourAlike},
        {"55b", {pung, chow, chow, chow}, kAllMelded},
    };
    for (const auto& each : cases) {
        const SeatCards seat{cardsOf(each.hand), each.melds, {}};
        EXPECT_TRUE(isWinning(seat)) << each.hand;
        EXPECT_EQ(rightsOfHand(seat), each.rights) << each.hand;
    }
}

TEST_F(BrelDealerTest, OnlyTheDrawerLearnsTheCard) {
    deal({kIdle, kIdle, kIdle, kIdle}, "5d 6h");
    EXPECT_EQ(lastDraw(0).cbCardData, 0x05);
    for (Chair other = 1; other < kChairCount; ++other)
        EXPECT_EQ(lastDraw(other).cbCardData, kHiddenCard);
}

TEST_F(BrelDealerTest, RefusesIllegalMoves) {
    // Chair 3 does hold the 3 of dots that it tries to discard, so only the turn can be the reason
    // for that refusal.
    deal({kIdle, kChows, kPungs, kChows}, "5d 67h");
    EXPECT_FALSE(discard(3, 0x03)) << "out of turn";
    EXPECT_FALSE(discard(0, 0x02)) << "not in the hand";
    EXPECT_FALSE(operate(0, BrelMJ_ACTION_HU));
    EXPECT_FALSE(operate(0, BrelMJ_ACTION_NULL)) << "a turn cannot be passed";
    EXPECT_FALSE(dealer.onMessage(0, SUB_C_XIAO_HU, CMD_C_XiaoHu{BrelMJ_ACTION_XIAO_HU, 0}));
    EXPECT_FALSE(dealer.onMessage(0, SUB_C_OUT_CARD_CSGANG, CMD_C_CSGangOutCard{0x01, 0x05}));
    EXPECT_FALSE(dealer.onMessage(0, SUB_C_OUT_CARD, Payload("\x05\x05", 2))) << "too long";

    ASSERT_TRUE(discard(0, 0x05));
    // The accepted chow below must send nothing either: it waits for chair 2, whose pung would
    // come before it.
    const std::size_t sent = table.sent.size();
    EXPECT_FALSE(discard(0, 0x01)) << "a second discard";
    EXPECT_FALSE(discard(3, 0x03)) << "instead of an answer";
    EXPECT_FALSE(operate(1, BrelMJ_ACTION_LEFT)) << "only the next player may chow";
    EXPECT_FALSE(operate(2, BrelMJ_ACTION_GANG, 0x05));
    EXPECT_FALSE(operate(3, BrelMJ_ANY_CHI)) << "three chows at once";
    EXPECT_TRUE(operate(3, BrelMJ_ACTION_LEFT));
    EXPECT_FALSE(operate(3, BrelMJ_ACTION_RIGHT)) << "a second answer";
    EXPECT_EQ(table.sent.size(), sent);
}

TEST_F(BrelDealerTest, AWinComesBeforeAPungAndAPungBeforeAChow) {
    dealAndDiscardFive(kChows, kPungs, kWins);
    // The chow is answered first, yet the pung is granted once chair 1 has passed up its win.
    ASSERT_TRUE(operate(3, BrelMJ_ACTION_CENTER) && operate(2, BrelMJ_ACTION_PENG) && operate(1, BrelMJ_ACTION_NULL));
    EXPECT_THAT(dealer.cards(3).melds, IsEmpty());
    EXPECT_TRUE(dealer.cards(2).hasPung(0x05));
    EXPECT_THAT(dealer.cards(0).discards, IsEmpty());
    EXPECT_TRUE(dealer.awaits(2));

    dealAndDiscardFive(kChows, kPungs, kWins);
    ASSERT_TRUE(operate(2, BrelMJ_ACTION_PENG) && operate(1, BrelMJ_ACTION_HU));
    ASSERT_FALSE(dealer.isPlaying()) << "nobody waits for a chow that cannot be granted";
    // Only the discarder pays for a win on a discard: 3 points go from chair 0 to chair 1.
    EXPECT_THAT(table.results.back().scores, ElementsAre(-3, 3, 0, 0));
    EXPECT_EQ(rightsOf(0), kDiscardWonOn);
    EXPECT_EQ(table.results.back().statistics[0].discardsWonOn, 1);

    dealer.startHand();
    EXPECT_EQ(+scene(0).wBankerUser, 1) << "the winner";
}

TEST_F(BrelDealerTest, OfTwoWinsTheEarlierInTurnCounts) {
    dealAndDiscardFive(kIdle, kWins, kWins);
    // Chair 1 answers first, but play passes from chair 0 to 3, 2 and 1, so the win is chair 2's
    // alone.
    ASSERT_TRUE(operate(1, BrelMJ_ACTION_HU) && operate(2, BrelMJ_ACTION_HU));
    EXPECT_THAT(table.results.at(0).scores, ElementsAre(-3, 0, 3, 0));
}

TEST_F(BrelDealerTest, FollowsTheRoomsRules) {
    table.ruleMask = kWinsByDrawOnly | kBankerDoubles;
    deal({kIdle, kIdle, kIdle, kWins}, "55d 6h");
    ASSERT_TRUE(discard(0, 0x05));
    // The 5 of dots would complete the hand, but discards cannot be won on under this rule, so
    // only the chow 456 is offered.
    EXPECT_EQ(dealer.offer(3).actions, BrelMJ_ACTION_CENTER);
    ASSERT_TRUE(operate(3, BrelMJ_ACTION_NULL) && operate(3, BrelMJ_ACTION_HU));
    // A win by draw is paid by all three others, 3 points each and double for the banker: 6 + 3 +
    // 3 = 12.
    EXPECT_THAT(table.results.at(0).scores, ElementsAre(-6, -3, -3, 12));
}

TEST_F(BrelDealerTest, ASmallWinIsPaidEvenInADrawnHand) {
    constexpr std::string_view kNoDots = "1479c 1479b 12345h";
    // The banker's 6h is the only draw, so the hand ends undecided as soon as it is discarded.
    deal({kIdle, kNoDots, kNoDots, kIdle}, "6h");
    EXPECT_FALSE(discard(0, 0x01)) << "play has not begun";
    ASSERT_TRUE(dealer.onMessage(1, SUB_C_XIAO_HU, CMD_C_XiaoHu{BrelMJ_ACTION_XIAO_HU, 0}));
    ASSERT_TRUE(dealer.onMessage(2, SUB_C_XIAO_HU, CMD_C_XiaoHu{BrelMJ_ACTION_NULL, 0}));
    ASSERT_TRUE(discard(0, 0x36));
    EXPECT_TRUE(end().cbLiuJu);
    EXPECT_EQ(rightsOf(1), kDealtMissingSuit);
    // Chairs 1 and 2 both lack dots, but only chair 1 claimed it. It takes a point from each of
    // the others, chair 2 included.
    EXPECT_THAT(table.results.at(0).scores, ElementsAre(-1, 3, -1, -1));
}

TEST_F(BrelDealerTest, ATwoCardKongWinsOrPassesTheTurn) {
    constexpr std::string_view kReadyAfterKong = "222d 123789c 1239b";
    // The drawn 2d makes four alike, and the kong then draws 6h and 7h together. The remaining
    // hand waits for 9b, so neither card wins; both must go in one message, which refuses any
    // other card, and chair 3 draws the 5d.
    deal({kReadyAfterKong, kIdle, kIdle, kIdle}, "2d 67h 5d");
    EXPECT_EQ(+lastDraw(0).dwActionMask, BrelMJ_ACTION_GANG | BrelMJ_ACTION_CS_GANG);
    EXPECT_FALSE(operate(0, BrelMJ_ACTION_CS_GANG, 0x11));
    ASSERT_TRUE(operate(0, BrelMJ_ACTION_CS_GANG, 0x02));
    EXPECT_EQ(+scene(1).wCurrentUser, INVALID_CHAIR) << "nobody holds a fourteenth card";
    EXPECT_FALSE(discard(0, 0x29));
    EXPECT_FALSE(dealer.onMessage(0, SUB_C_OUT_CARD_CSGANG, CMD_C_CSGangOutCard{0x36, 0x29}));
    ASSERT_TRUE(dealer.onMessage(0, SUB_C_OUT_CARD_CSGANG, CMD_C_CSGangOutCard{0x36, 0x37}));
    EXPECT_THAT(dealer.cards(0).discards, IsEmpty());
    EXPECT_EQ(lastDraw(3).cbCardData, 0x05);

    // Now the kong draws 6h and 9b. The 9b wins and joins the hand, and the 6h stays out of it.
    deal({kReadyAfterKong, kIdle, kIdle, kIdle}, "2d 6h 9b 5d");
    ASSERT_TRUE(operate(0, BrelMJ_ACTION_CS_GANG, 0x02) && operate(0, BrelMJ_ACTION_HU));
    EXPECT_EQ(dealer.cards(0).hand, cardsOf("123789c 12399b"));
    EXPECT_TRUE(rightsOf(0) & kAfterKong);
}

// Told of it with the draw, a client would ask for a kong of the three drawn alike.
TEST_F(BrelDealerTest, AKongThatWasPutOffIsOfferedUnderItsOwnCard) {
    // On its second turn chair 0 draws 5c and then has three of them beside its four 2d. The offer
    // must name 0x02, so it comes in a notice of its own and the draw carries no action.
    deal({"222d 55c 1479b 1234h", kIdle, kIdle, kIdle}, "2d 667h 5c 7h");
    ASSERT_TRUE(operate(0, BrelMJ_ACTION_NULL));
    EXPECT_EQ(lastDraw(0).cbCardData, 0) << "only the turn's time starts again";
    ASSERT_TRUE(discard(0, 0x29) && discard(3, 0x36) && discard(2, 0x36) && discard(1, 0x37));

    EXPECT_EQ(+lastDraw(0).dwActionMask, 0);
    EXPECT_EQ(table.last<CMD_S_OperateNotify>(0, SUB_S_OPERATE_NOTIFY).value().cbActionCard, 0x02);
    EXPECT_TRUE(operate(0, BrelMJ_ACTION_GANG, 0x02));
}

TEST_F(BrelDealerTest, ATurnThatRunsOutDiscardsAndLeavesATrusteeAndAnOfferThatRunsOutPasses) {
    // Looks only at the last notice sent to chair 1, so it stays true until another one follows.
    const auto trusteeToldOf = [&](Chair chair) {
        const auto told = table.last<CMD_S_Trustee>(1, SUB_S_TRUSTEE);
        return told && told->wChairID == chair && told->bTrustee;
    };
    // Chair 2 holds a pair of 3h, so the 0x33 that chair 0 discards when its time is up is offered
    // to it as a pung.
    deal({"19d 147c 147b 11223h", kIdle, "147d 147c 147b 3357h", kIdle}, "5d 6666h");
    table.advance(kTurnTime - Seconds(1));
    EXPECT_THAT(dealer.cards(0).discards, IsEmpty());
    table.advance(Seconds(1));
    EXPECT_THAT(dealer.cards(0).discards, ElementsAre(0x33)) << "what a bot would discard, at once";
    EXPECT_TRUE(trusteeToldOf(0));

    ASSERT_EQ(+scene(2).dwActionMask, BrelMJ_ACTION_PENG);
    table.advance(kOfferTime);
    EXPECT_THAT(dealer.cards(2).melds, IsEmpty());
    EXPECT_TRUE(trusteeToldOf(0)) << "nobody else is in trusteeship";
    EXPECT_EQ(lastDraw(3).cbCardData, 0x36) << "play goes on";

    // The trustee plays the next turn at a bot's pace.
    ASSERT_TRUE(discard(3, 0x36) && discard(2, 0x36) && discard(1, 0x36));
    table.advance(table.pace());
    EXPECT_EQ(dealer.cards(0).discards.size(), 2U);

    dealer.onReturn(2);
    EXPECT_EQ(+table.last<CMD_S_Trustee>(2, SUB_S_TRUSTEE).value().wChairID, 0) << "the scene lacks the trustees";
    ASSERT_TRUE(dealer.onMessage(0, SUB_C_TRUSTEE, CMD_C_Trustee{0}));
    EXPECT_FALSE(trusteeToldOf(0));
}

} // namespace
