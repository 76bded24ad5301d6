#include "StandIn/XZDD/XZDDDealer.h"

#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Net/FakeTable.h"
#include "Tests/Support/Net/StackedWall.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace {

using namespace standin;
using namespace standin::xzdd;
using Phase = XZDDDealer::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kIdle = "1289d 124578c 147b";
constexpr std::string_view kWaitsForFive = "46d 123789c 12399c"; ///< Of dots. A plain win.
constexpr std::string_view kThreeFives = "555d 1289d 124578c";

std::vector<BYTE> everyCard(const XZDDDealer& dealer) {
    std::vector<BYTE> all;
    const auto add = [&](mahjong::Cards cards) { all.insert(all.end(), cards.begin(), cards.end()); };
    add(dealer.wall().cards());
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        const Seat& seat = dealer.cards(chair);
        add(seat.hand);
        add(seat.discards);
        add(seat.wins);
        for (const Meld& meld : seat.melds)
            add(meld.cards());
    }
    std::ranges::sort(all);
    return all;
}

/// What the rows of the settlement add up to for a chair.
SCORE sumOfRows(const XZDD_AllEndInfo& end, Chair chair) {
    SCORE sum = end.lHuRight22Score[chair] + end.lHuRight23Score[chair];
    for (const XZDD_CMD_S_ChiHu& win : end.kChiHuList)
        sum += win.lGameScore[chair];
    for (const XZDD_CMD_S_GangScore& payment : end.kGangScoreList)
        sum += payment.lGameScore[chair];
    return sum;
}

/// Chair 0 is the banker, and play passes to chairs 3, 2 and 1. All four are people.
class XZDDDealerTest : public testing::Test {
protected:
    XZDDDealerTest() { table.bots = {}; }
    ~XZDDDealerTest() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    void deal(DWORD rules, const ByChair<std::string_view>& hands, std::string_view draws) {
        table.ruleMask = rules;
        dealer.startHand(stackedWall(hands, draws));
    }
    bool discard(Chair chair, BYTE card) {
        return dealer.onMessage(chair, XZDD_SUB_C_OUT_CARD, XZDD_CMD_C_OutCard{card});
    }
    bool operate(Chair chair, BYTE code, BYTE card = 0) {
        return dealer.onMessage(chair, XZDD_SUB_C_OPERATE_CARD, XZDD_CMD_C_OperateCard{code, card});
    }
    bool handIn(Chair chair, XZDD_HuanCards cards) {
        return dealer.onMessage(chair, XZDD_SUB_C_HUAN_PAI, XZDD_CMD_C_HuanPai{cards, 0});
    }
    bool giveUp(Chair chair, BYTE suit) {
        return dealer.onMessage(chair, XZDD_SUB_C_XUAN_QUE, XZDD_CMD_C_XuanQue{suit});
    }
    void allGiveUpBamboo() {
        for (Chair chair = 0; chair < kChairCount; ++chair)
            ASSERT_TRUE(giveUp(chair, CARD_COLOR_TIAO));
    }

    XZDD_CMD_S_SendCard lastDraw(Chair to) const {
        return table.last<XZDD_CMD_S_SendCard>(to, XZDD_SUB_S_SEND_CARD).value();
    }
    XZDD_CMD_S_StatusPlay scene(Chair chair) const {
        return dealer.scene(chair).record.as<XZDD_CMD_S_StatusPlay>().value();
    }
    /// Once it is the last message.
    XZDD_AllEndInfo end() const {
        const std::vector<char>& bytes = table.sent.back().payload.bytes;
        return readComplete<XZDD_AllEndInfo>(bytes.data(), bytes.size()).value();
    }

    LogCapture log;
    FakeTable table;
    XZDDDealer dealer{table};
};

TEST_F(XZDDDealerTest, BotsPlayEveryPhaseAndOperationAndNoCardOrPointIsLost) {
    constexpr int kHands = 200;
    table.bots.fill(true);
    std::set<WORD> messages;
    std::set<std::pair<DWORD, bool>> melds;
    DWORD rights = 0;

    for (int hand = 0; hand < kHands; ++hand) {
        table.ruleMask = hand % 3 == 0 ? kWildCardRoom : kSwapRoom;
        table.sent.clear();
        dealer.startHand();
        while (table.runNextTimer()) {
        }
        ASSERT_EQ(table.results.size(), hand + 1);
        ASSERT_EQ(everyCard(dealer), Rules(table.ruleMask).allCards());
        const ByChair<int> scores = table.results.back().scores;
        ASSERT_EQ(std::reduce(scores.begin(), scores.end()), 0);

        const XZDD_AllEndInfo settlement = end();
        for (Chair chair = 0; chair < kChairCount; ++chair) {
            ASSERT_EQ(settlement.lGameScore[chair], scores[chair]);
            ASSERT_EQ(sumOfRows(settlement, chair), scores[chair]);
            for (const Meld& meld : dealer.cards(chair).melds)
                melds.emplace(meld.code, meld.exposed);
        }
        for (const XZDD_CMD_S_ChiHu& win : settlement.kChiHuList)
            rights |= win.dwChiHuRight;
        for (const FakeTable::Message& message : table.sent)
            messages.insert(message.sub);
    }
    EXPECT_THAT(messages, ElementsAre(100, 101, 102, 104, 105, 106, 108, 110, 120, 121, 122, 123, 125));
    EXPECT_EQ(melds.size(), 3) << "pungs, exposed kongs and concealed kongs";
    for (const DWORD right : {kPlainWin, kAllPungs, kSelfDrawn, kAfterKong, kLastDraw})
        EXPECT_TRUE(rights & right) << right;
}

TEST(XZDDRules, SaysWhatAHandIsWorth) {
    const Meld pung{XZDD_ACTION_PENG, 0x19};
    const Meld kong{XZDD_ACTION_GANG, 0x01};
    const struct {
        DWORD rules;
        std::string_view hand;
        std::vector<Meld> melds;
        DWORD rights;
        int points;
    } cases[] = {
        {kSwapRoom, "123456d 11234c", {pung}, kPlainWin, 1},
        {kSwapRoom, "123456d 11789c", {pung}, kPlainWin, 2},
        {kSwapRoom, "111222333d 11c", {pung}, kAllPungs, 2},
        {kSwapRoom, "22345678999d", {kong}, kOneSuit, 8},
        {kSwapRoom, "11113355d 224477c", {}, kSevenPairs, 8},
        {kSwapRoom, "11113333557799d", {}, kSevenPairs | kOneSuit, kLimitPoints},
        {kSwapRoom, "55d", {pung, {XZDD_ACTION_PENG, 0x02}, {XZDD_ACTION_PENG, 0x03}, kong}, kAllPungs | kAllMelded, 8},
        {kSwapRoom, "123456d 11c 123b", {pung}, 0, 0},
        {kMissingSuit, "11335599d 224477c", {}, kSevenPairs, 4},
        {kWildCardRoom, "13d 1145678c 55h", {pung}, kPlainWin, 1},
        {kWildCardRoom, "1133559d 224477c 5h", {}, kSevenPairs, 4},
        {kWildCardRoom & ~XZDD_RULE_QI_DUI, "1133559d 224477c 5h", {}, 0, 0},
        {kWildCardRoom, "1144477c 5555h", {pung}, kAllPungs | kOneSuit, 8},
        {kWildCardRoom, "147d 114567c 55h", {pung}, 0, 0},
    };
    for (const auto& each : cases) {
        const Seat seat{{cardsOf(each.hand), each.melds, {}}, CARD_COLOR_TIAO, {}};
        const auto worth = Rules(each.rules).worthOf(seat);
        EXPECT_EQ(worth ? worth->rights : 0, each.rights) << each.hand;
        EXPECT_EQ(worth ? worth->points() : 0, each.points) << each.hand;
    }
}

TEST_F(XZDDDealerTest, RefusesIllegalMoves) {
    deal(kSwapRoom, {kIdle, kIdle, kIdle, kIdle}, "5d 55b");
    EXPECT_FALSE(handIn(0, {0x01, 0x02, 0x11})) << "two suits";
    EXPECT_FALSE(handIn(0, {0x01, 0x01, 0x02})) << "a card twice";
    EXPECT_FALSE(giveUp(0, CARD_COLOR_TIAO) || discard(0, 0x01) || operate(0, XZDD_ACTION_NULL)) << "too early";
    ASSERT_TRUE(handIn(0, {0x27, 0x21, 0x24}));
    EXPECT_FALSE(handIn(0, {0x01, 0x02, 0x08})) << "a second time";
    for (Chair chair = 1; chair < kChairCount; ++chair)
        ASSERT_TRUE(handIn(chair, {0x21, 0x24, 0x27}));
    table.advance(Seconds(2));

    EXPECT_FALSE(giveUp(0, 0) || giveUp(0, 4)) << "no suits";
    allGiveUpBamboo();
    EXPECT_EQ(lastDraw(0).cbCardData, 0x05);
    EXPECT_EQ(lastDraw(1).cbCardData, kHiddenCard);

    const std::size_t sent = table.sent.size();
    EXPECT_FALSE(giveUp(0, CARD_COLOR_TONG)) << "too late";
    EXPECT_FALSE(discard(3, 0x21)) << "out of turn";
    EXPECT_FALSE(discard(0, 0x22)) << "not in the hand";
    EXPECT_FALSE(discard(0, 0x05)) << "the missing suit goes first";
    EXPECT_FALSE(operate(0, XZDD_ACTION_HU) || operate(0, XZDD_ACTION_GANG, 0x05) || operate(0, XZDD_ACTION_NULL));
    EXPECT_FALSE(dealer.onMessage(0, XZDD_SUB_C_OUT_CARD, Payload("\x21\x21", 2))) << "too long";
    EXPECT_FALSE(dealer.onMessage(0, XZDD_SUB_C_MASTER_OPEN, {}));
    EXPECT_FALSE(dealer.onMessage(0, XZDD_SUB_C_MASTER_CHEAK_CARD, XZDD_CMD_C_MasterCheakCard{0x21}));
    EXPECT_EQ(table.sent.size(), sent);
    EXPECT_TRUE(discard(0, 0x21));
}

TEST_F(XZDDDealerTest, NobodyClaimsTheirMissingSuitOrTheWildCard) {
    deal(kMissingSuit, {kIdle, kIdle, kIdle, "1289d 124578c 111b"}, "5d 6d");
    allGiveUpBamboo();
    ASSERT_TRUE(discard(0, 0x21));
    EXPECT_EQ(dealer.phase(), Phase::Turn);

    deal(XZDD_RULE_DAO_DAO_HU, {kIdle, kIdle, kIdle, "123789d 1239c 555h"}, "5h 6d");
    ASSERT_TRUE(discard(0, XZDD_MAGIC_CARD));
    EXPECT_EQ(dealer.phase(), Phase::Turn);
}

TEST_F(XZDDDealerTest, DiceDecideTheSwapOfAPersonWhoReturnedOrNeverAnswered) {
    const auto swapsByDice = [&](const std::function<void()>& person) {
        deal(kSwapRoom, {kIdle, kIdle, kIdle, kIdle}, "5d"); // Every other hand has dice anyway.
        deal(kSwapRoom, {kIdle, kIdle, kIdle, kIdle}, "5d");
        table.sent.clear();
        person();
        while (dealer.phase() == Phase::Swap)
            table.runNextTimer();
        return table.last<XZDD_CMD_S_HuanPaiChengDu>(0, XZDD_SUB_S_HUAN_PAI_CHENG_DU).has_value();
    };
    table.bots = {false, true, true, true};
    EXPECT_FALSE(swapsByDice([&] { handIn(0, {0x21, 0x24, 0x27}); }));
    EXPECT_TRUE(swapsByDice([] {}));
    EXPECT_TRUE(swapsByDice([&] {
        handIn(0, {0x21, 0x24, 0x27});
        dealer.onReturn(0);
        EXPECT_THAT(table.sent, IsEmpty()) << "the choice stays closed";
    }));
}

TEST_F(XZDDDealerTest, AWinnerPlaysOnWithTheSameHandUntilThreeHaveWon) {
    deal(0, {kIdle, kWaitsForFive, kWaitsForFive, kWaitsForFive}, "5d 9b 5d 8b 7b 6b 5d 1b");
    ASSERT_TRUE(discard(0, 0x05) && operate(2, XZDD_ACTION_HU) && operate(3, XZDD_ACTION_NULL));
    EXPECT_THAT(dealer.cards(2).wins, ElementsAre(0x05));
    EXPECT_THAT(dealer.cards(0).discards, IsEmpty());

    ASSERT_TRUE(discard(1, 0x29)) << "the turn goes on from the winner";
    ASSERT_TRUE(discard(0, 0x05) && operate(3, XZDD_ACTION_HU));
    EXPECT_TRUE(lastDraw(2).bHasHu);
    EXPECT_EQ(scene(2).cbSendCardData, 0x28);
    EXPECT_FALSE(discard(2, 0x04));
    ASSERT_TRUE(discard(2, 0x28) && discard(1, 0x27) && discard(0, 0x26));

    EXPECT_EQ(+scene(3).wCurrentUser, INVALID_CHAIR) << "or a returning winner would not answer";
    EXPECT_EQ(scene(3).cbSendCardData, 0) << "or they would discard the winning card";
    ASSERT_TRUE(operate(3, XZDD_ACTION_NULL));
    EXPECT_THAT(dealer.cards(3).discards, ElementsAre(0x05)) << "their client would not discard it";
    ASSERT_TRUE(operate(2, XZDD_ACTION_NULL) && operate(1, XZDD_ACTION_HU));
    ASSERT_EQ(dealer.phase(), Phase::Over);
    EXPECT_THAT(end().lGameScore, ElementsAre(-2, 1, 1, 0));

    dealer.startHand();
    EXPECT_EQ(+scene(0).wBankerUser, 2) << "the first winner";
}

TEST_F(XZDDDealerTest, AKongsTakingsGoToWhoeverWinsOnTheNextDiscard) {
    deal(kKongTransfer, {"333d 1289d 124578c", kIdle, kIdle, kWaitsForFive}, "3d 5d");
    EXPECT_FALSE(operate(0, XZDD_ACTION_GANG, 0x01));
    ASSERT_TRUE(operate(0, XZDD_ACTION_GANG, 0x03) && discard(0, 0x05) && operate(3, XZDD_ACTION_HU));

    const XZDD_AllEndInfo settlement = end();
    ASSERT_EQ(settlement.kGangScoreList.size(), 2);
    EXPECT_THAT(settlement.kGangScoreList[0].lGameScore, ElementsAre(6, -2, -2, -2));
    EXPECT_EQ(settlement.kGangScoreList[1].cbGangKind, XZDD_GANG_KIND_TRANSFER);
    EXPECT_THAT(settlement.kGangScoreList[1].lGameScore, ElementsAre(-6, 0, 0, 6));
    EXPECT_EQ(settlement.kChiHuList.at(0).dwChiHuRight, kPlainWin | kDiscardAfterKong);
}

TEST_F(XZDDDealerTest, AnEmptyWallCostsThoseWhoKeptTheirMissingSuitOrAreNotReady) {
    deal(kMissingSuit, {kIdle, kIdle, kThreeFives, kWaitsForFive}, "9b");
    allGiveUpBamboo();
    ASSERT_TRUE(discard(0, 0x29));
    EXPECT_THAT(end().lHuRight22Score, ElementsAre(-32, -32, 32, 32));
    EXPECT_THAT(end().lHuRight23Score, ElementsAre(0, 0, -1, 1));
}

TEST_F(XZDDDealerTest, APersonAtTheTableWhoseTimeRunsOutLosesTheMoveAndOneAwayAllUntilTheyAreBack) {
    const auto moves = [&] { return dealer.cards(0).discards.size(); };
    const auto othersPlay = [&] { ASSERT_TRUE(discard(3, 0x36) && discard(2, 0x36) && discard(1, 0x36)); };
    deal(0, {kIdle, kIdle, kIdle, kIdle}, "1666h 2666h 3666h 4666h");

    table.advance(kOfferTime - Seconds(1));
    ASSERT_EQ(moves(), 0);
    table.advance(Seconds(1));
    ASSERT_EQ(moves(), 1);
    othersPlay();
    table.offline[0] = true;
    table.advance(kOfferTime);
    ASSERT_EQ(moves(), 1);
    table.advance(table.pace());
    othersPlay();
    table.advance(table.pace());
    ASSERT_EQ(moves(), 3);

    othersPlay();
    table.offline[0] = false;
    dealer.onReturn(0);
    table.advance(kOfferTime - Seconds(1));
    EXPECT_EQ(moves(), 3);
}

// A person at the table loses only the move, which is made as a bot would make it.
TEST_F(XZDDDealerTest, AMoveThatRunsOutIsMadeAsABotMakesIt) {
    deal(0, {kThreeFives, kIdle, kIdle, kIdle}, "9b 5d 1b 1b");
    ASSERT_TRUE(discard(0, 0x29) && discard(3, 0x05));
    ASSERT_EQ(dealer.offer(0).actions, XZDD_ACTION_PENG | XZDD_ACTION_GANG);
    table.advance(kOfferTime);
    ASSERT_EQ(dealer.cards(0).melds.size(), 1U);
    EXPECT_EQ(dealer.cards(0).melds[0].code, XZDD_ACTION_GANG);
    EXPECT_EQ(lastDraw(0).cbCardData, 0x21) << "the kong's replacement";

    deal(0, {kWaitsForFive, kIdle, kIdle, kIdle}, "5d");
    ASSERT_EQ(dealer.offer(0).actions, XZDD_ACTION_HU);
    table.advance(kOfferTime);
    EXPECT_THAT(dealer.cards(0).wins, ElementsAre(0x05)) << "a self-drawn win is taken, not thrown away";
    EXPECT_THAT(dealer.cards(0).discards, IsEmpty());
}

} // namespace
