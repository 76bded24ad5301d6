// The XZDD table in the whole client, against the stand-in's standing rooms. The test plays the person's moves
// through the screen, choosing them as a bot would, and compares what the table shows with the dealer's state.
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "StandIn/Games.h"
#include "StandIn/XZDD/XZDDDealer.h"
#include "Tests/Drive/WidgetQuery.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/FullestTable.h"
#include "Tests/Support/Client/Replays.h"
#include "Tests/Support/Client/TableLayout.h"
#include "Tests/Support/Client/TableTiles.h"
#include "Tests/Support/Client/XZDDRoom.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Net/FakeTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using standin::XZDDDealer;
using Phase = XZDDDealer::Phase;
using testing::ElementsAreArray;

constexpr std::string_view kSwapRoomIndex = "0";
constexpr std::string_view kWildCardRoomIndex = "1";
/// Of a user whom a game server lets look into the game.
constexpr DWORD kMasterRight = 1U << 29;

class XZDDTableTest : public ClientTest {
protected:
    explicit XZDDTableTest(std::uint32_t seed = 1, int humans = 1)
        : ClientTest({.seed = seed, .pace = {}, .humans = humans, .games = standin::allGames()}) {}

    standin::RoomServer& roomServer() const {
        for (const auto& server : servers.roomServers()) {
            if (server->game().id == standin::xzdd::kKindId) return *server;
        }
        throw std::logic_error("no server deals this game");
    }
    std::string roomNumber(std::string_view index) const {
        return std::to_string(roomServer().standingNumber(static_cast<std::size_t>(index[0] - '0')));
    }
    XZDDDealer& dealer() { return dynamic_cast<XZDDDealer&>(myRoom().dealer()); }
    standin::Chair myChair() { return myRoom().chairOf(me().userId).value(); }

    void sitDown(std::string_view roomIndex) {
        client.signIn();
        client.joinRoom(roomNumber(roomIndex));
        client.run("wait GameXZDDPlane");
    }

    /// What the dealer holds, as the person sees it.
    TableTiles dealersTiles() { return dealersTilesAsSeenFrom(dealer(), myChair()); }

    /// Lets the messages that are on their way arrive, and the table's animations end.
    void settle() { client.run("frames 90"); }

    /// Grows with each of the person's moves, passes included.
    std::size_t movesMade() {
        const standin::xzdd::Seat& seat = dealer().cards(myChair());
        return dealer().wall().size() * 10000 + seat.discards.size() * 100 + seat.melds.size() * 10 + seat.wins.size() +
               (awaitsMe() ? 0 : 1'000'000);
    }
    bool awaitsMe() { return dealer().phase() != Phase::Over && dealer().awaits(myChair()); }
    bool handIsOver() { return dealer().phase() == Phase::Over && client.shows("GameResoult1"); }

    void tapCard(BYTE card) {
        const engine::Node* tile = tileInHand(card);
        ASSERT_NE(tile, nullptr) << "no " << int{card} << " in the hand";
        const auto tiles = findVisibleWidgets(engine::Director::instance().scene(), "Player0:XZDD_HAND_0");
        const auto index = std::ranges::find(tiles, tile) - tiles.begin();
        client.run("tap Player0:XZDD_HAND_0 " + std::to_string(index));
        client.run("tap Player0:XZDD_HAND_0 " + std::to_string(index));
    }

    /// The strip above the hand lists the cards on which the dealer would let the hand win, and shows only then.
    void expectTheWaitsOfTheDealer() {
        const standin::xzdd::Seat& seat = dealer().cards(myChair());
        const standin::xzdd::Rules rules(myRoom().rules());
        std::vector<BYTE> waits;
        for (const BYTE card : rules.allCards()) {
            if (card != XZDD_MAGIC_CARD && (waits.empty() || waits.back() != card) && rules.worthWith(seat, card))
                waits.push_back(card);
        }
        std::vector<BYTE> shown;
        if (client.shows("Player0:TingNode")) {
            for (const std::string& image : client.tree("Player0:TingCardNode").images())
                shown.push_back(
                    static_cast<BYTE>((image[image.size() - 6] - '1') << 4 | (image[image.size() - 5] - '0')));
        }
        EXPECT_EQ(shown, waits) << testing::PrintToString(seat.hand);
    }

    /// Makes the move that a bot would make in the person's place, by hand.
    void makeMove() {
        const standin::Move move = dealer().botMove(myChair());
        switch (move.sub) {
        case XZDD_SUB_C_OUT_CARD: return tapCard(move.payload.as<XZDD_CMD_C_OutCard>()->cbCardData);
        case XZDD_SUB_C_OPERATE_CARD: {
            const BYTE code = move.payload.as<XZDD_CMD_C_OperateCard>()->cbOperateCode;
            const char* const button = (code & XZDD_ANY_HU)        ? "XZDDButton_HuAction"
                                       : (code & XZDD_ACTION_GANG) ? "XZDDButton_GangAction"
                                       : (code & XZDD_ACTION_PENG) ? "XZDDButton_PengAction"
                                                                   : "XZDDButton_GuoAction";
            client.run(std::string("tap ") + button);
            return;
        }
        default: FAIL() << "no move of sub command " << move.sub << " is made this way";
        }
    }

    /// From the first draw to the settlement. After each of the person's moves the screen shows what the dealer holds.
    void playTheHand() {
        int moves = 0;
        while (!handIsOver()) {
            ASSERT_TRUE(client.runUntil([&] { return awaitsMe() || handIsOver(); })) << "the hand stopped";
            if (handIsOver()) break;
            settle();
            if (!awaitsMe()) continue;
            ASSERT_EQ(TableTiles::onScreen(), dealersTiles()) << "before move " << moves;
            // The table plays for one who has won, and the hand stays as it is.
            if (dealer().cards(myChair()).hasWon()) {
                EXPECT_FALSE(client.shows("Player0:TingNode")) << "move " << moves;
            }
            if (beforeEachMove) beforeEachMove(moves);
            // Once the person has won, the table plays for them.
            const std::size_t before = movesMade();
            if (!dealer().cards(myChair()).hasWon()) makeMove();
            ASSERT_TRUE(client.runUntil([&] { return movesMade() != before || handIsOver(); }, 10)) << "move " << moves;
            const standin::xzdd::Seat& seat = dealer().cards(myChair());
            if (checksWaits && !handIsOver() && !seat.hasWon() &&
                seat.hand.size() + 3 * seat.melds.size() == DEAL_COUNT) {
                settle();
                expectTheWaitsOfTheDealer();
            }
            ASSERT_LT(++moves, 200);
        }
    }

    bool checksWaits = false;
    std::function<void(int move)> beforeEachMove;
    int handsPlayed = 0;

    /// Makes the person's moves by hand, from hand to hand of the wild-card room, until the dealer awaits them in that
    /// phase.
    void playUntilAwaitedIn(Phase phase) {
        for (int moves = 0;; ++moves) {
            ASSERT_TRUE(client.runUntil([&] { return awaitsMe() || handIsOver(); })) << "the hand stopped";
            if (handIsOver()) {
                ASSERT_LT(++handsPlayed, myRoom().terms().hands) << "the room ended first";
                ASSERT_TRUE(client.runUntil([&] {
                    pressTheNextHandButtons(client);
                    return dealer().phase() != Phase::Over;
                })) << "no hand was dealt";
                continue;
            }
            settle();
            if (dealer().phase() == phase) return;
            const std::size_t before = movesMade();
            makeMove();
            ASSERT_TRUE(client.runUntil([&] { return movesMade() != before || handIsOver(); }, 10)) << "move " << moves;
            ASSERT_LT(moves, 200);
        }
    }

    /// Sits down, swaps the three that the table suggests, gives up the shortest suit and plays to the end.
    void playInTheSwapRoom();

    /// The totals of the settlement, by chair, as the banner and the panel show them.
    void expectTheSettlementOfTheDealer() {
        settle();
        const XZDD_AllEndInfo end = dealer().settlement();
        const SCORE mine = end.lGameScore[myChair()];
        EXPECT_EQ(client.shows("WinTitle1"), mine >= 0);
        EXPECT_EQ(client.text(mine >= 0 ? "WinGoldAtlas" : "LoseGoldAtlas"),
                  (mine >= 0 ? "+" : "") + std::to_string(mine));

        client.run("tap XZDD_Button_ResultDetail");
        client.run("wait GameResoult2");
        for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
            EXPECT_EQ(client.text("GoldTxt" + std::to_string(chair)), std::to_string(end.lGameScore[chair]));
        // The panel opens on the person's own lines, which add up to their total.
        const WidgetTree rows = client.tree("ResoultPlayer" + std::to_string(myChair()));
        SCORE sum = 0;
        for (const WidgetTree& row : rows.findAll("XZDDGameResoultState"))
            sum += std::stoll(row.find("GoldTxt").text);
        EXPECT_EQ(sum, mine);
    }
};

/// Each deal of its own.
class XZDDDealsTest : public XZDDTableTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    XZDDDealsTest() : XZDDTableTest(GetParam()) {}
};

TEST_F(XZDDTableTest, TheSwapRoomSwapsChoosesASuitAndPlaysOnAfterAWin) {
    playInTheSwapRoom();
    EXPECT_GE(dealer().settlement().kChiHuList.size(), 2U) << "play went on after the first win";

    // In the next hand the three go to the left, without dice, at once.
    client.run("tap XZDDButton_JieSuanStart");
    client.run("wait ExchangeCardNode");
    settle();
    client.run("tap XZDDButton_OkChoice");
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() == Phase::MissingSuit; }));
    settle();
    EXPECT_FALSE(client.shows("SaiZiNode"));
    EXPECT_EQ(TableTiles::onScreen().seats[0], dealersTiles().seats[0]);
}

TEST_F(XZDDTableTest, ASwapOfFewerThanThreeCardsIsRefusedWithAHint) {
    sitDown(kSwapRoomIndex);
    client.run("wait ExchangeCardNode");
    settle();
    client.run("tap XZDDButton_ReChoice");
    client.run("tap XZDDButton_OkChoice");
    EXPECT_TRUE(client.comesToRead("TopMsg", "请选择三张同花色的牌"));
    EXPECT_TRUE(client.shows("ExchangeCardNode"));
    EXPECT_EQ(dealer().phase(), Phase::Swap);
}

TEST_F(XZDDTableTest, AHeadsPlateOpensTheCardOfThatPlayerAndTheGearOpensTheSettings) {
    sitDown(kWildCardRoomIndex);
    settle();
    XZDDGameScence& table = *YubSingleton<XZDDGameScence>::Instance();
    for (const int view : {1, 2}) {
        const std::string seat = "Player" + std::to_string(view);
        client.run("tap " + seat + ":XZDDButton_RoomHead");
        client.run("wait GameRoomUserInfo");
        EXPECT_EQ(client.text("RoomUser_name"), client.text(seat + ":Name"));
        EXPECT_EQ(client.text("RoomUser_ID"), std::to_string(table.seatView(view).GetUserID()));
        client.run("tap RoomUserClose");
        EXPECT_TRUE(client.runUntil([&] { return !client.shows("GameRoomUserInfo"); }));
    }
    client.run("tap XZDDButton_Set");
    client.run("wait GameSetPlane");
}

TEST_F(XZDDTableTest, OnceAHandHasEndedTheReadyAreaOffersTheNext) {
    sitDown(kWildCardRoomIndex);
    playTheHand();
    settle();
    EXPECT_FALSE(client.shows("XZDDButton_Ready"));
    EXPECT_EQ(client.text("XZDDButton_OnceAgain"), "再来一局");
    client.run("tap XZDDButton_OnceAgain");
    EXPECT_TRUE(client.runUntil([&] { return dealer().phase() != Phase::Over; })) << "no hand was dealt";
}

/// A standing room that waits for a second person, and so for its first hand.
class XZDDRoomOfTwoTest : public XZDDTableTest {
protected:
    XZDDRoomOfTwoTest() : XZDDTableTest(1, 2) {}
};

TEST_F(XZDDRoomOfTwoTest, AnInvitationNamesTheRoomItsHandsAndItsRules) {
    sitDown(kSwapRoomIndex);
    client.run("wait Button_PrivateWeiXinFriend");
    client.run("tap Button_PrivateWeiXinFriend");

    const std::string number = roomNumber(kSwapRoomIndex);
    const auto shared = engine::Files::instance().read(engine::Files::instance().writableDirectory() + "share-1.txt");
    ASSERT_TRUE(shared);
    EXPECT_THAT(utility::split(*shared, "\n"),
                testing::ElementsAre("月满麻将·血战到底-" + number,
                                     "房间号" + number + "，共" + std::to_string(myRoom().terms().hands) +
                                         "局，换三张，定缺，呼叫转移，血战到底，快来一决高下！",
                                     "https://mahjong.example/download", ""));
}

TEST_P(XZDDDealsTest, TheSwapRoomShowsWhatTheDealerHolds) {
    playInTheSwapRoom();
}

void XZDDTableTest::playInTheSwapRoom() {
    sitDown(kSwapRoomIndex);
    client.run("wait ExchangeCardNode");
    EXPECT_EQ(dealer().phase(), Phase::Swap);
    EXPECT_FALSE(client.shows("XZDDWildMark"));
    settle();
    std::vector<BYTE> raised;
    YubSingleton<XZDDGameScence>::Instance()->seatView(0).getUpCardList(raised);
    ASSERT_EQ(raised.size(), 3U);
    std::multiset<BYTE> kept(dealer().cards(myChair()).hand.begin(), dealer().cards(myChair()).hand.end());
    for (const BYTE card : raised)
        kept.erase(kept.find(card));
    client.run("tap XZDDButton_OkChoice");
    // The first hand of a room swaps by dice: the cards change once the dice lie still.
    client.run("wait SaiZiNode");
    const TableTiles handedIn = TableTiles::onScreen();
    ASSERT_TRUE(client.runUntil([&] { return !client.shows("SaiZiNode"); }, 5));
    settle();
    EXPECT_NE(TableTiles::onScreen().seats[0], handedIn.seats[0]);
    EXPECT_EQ(TableTiles::onScreen().seats[0], dealersTiles().seats[0]);

    client.run("wait XZDDButton_QueWan 20");
    EXPECT_EQ(dealer().phase(), Phase::MissingSuit);
    // The three that were raised went away, and the rest stayed.
    const std::vector<BYTE>& swapped = dealer().cards(myChair()).hand;
    EXPECT_TRUE(std::ranges::includes(swapped, kept));
    const BYTE suit = standin::xzdd::shortestSuit(dealer().cards(myChair()));
    client.run(std::string("tap ") + (suit == CARD_COLOR_WAN    ? "XZDDButton_QueWan"
                                      : suit == CARD_COLOR_TONG ? "XZDDButton_QueTong"
                                                                : "XZDDButton_QueTiao"));
    ASSERT_TRUE(client.runUntil([&] { return dealer().cards(myChair()).missingSuit == suit; }));

    playTheHand();
    expectTheSettlementOfTheDealer();
}

TEST_P(XZDDDealsTest, TheWildCardRoomDealsAtOnceAndListsTheWaits) {
    sitDown(kWildCardRoomIndex);
    EXPECT_FALSE(client.shows("ExchangeCardNode"));
    EXPECT_TRUE(client.runUntil([&] { return client.shows("XZDDWildMark"); }, 2));
    checksWaits = true;
    playTheHand();
    expectTheSettlementOfTheDealer();
}

INSTANTIATE_TEST_SUITE_P(Seeds, XZDDDealsTest, testing::Range(2U, 8U));

/// A link that fails in one of the phases that a table is restored to, with the person's own choices made up to it.
class XZDDReturnTest : public XZDDTableTest, public testing::WithParamInterface<Phase> {
protected:
    /// Until the client has sat down again and the dealer has sent it the scene.
    /// Unless the tiles may have changed meanwhile, the table shows those it showed before.
    void cutAndReturn(bool sameTiles = true) {
        const TableTiles before = TableTiles::onScreen();
        roomServer().cutLink(me().userId);
        ASSERT_TRUE(client.runUntil([&] { return !myRoom().isLinked(myChair()); }, 5));
        ASSERT_TRUE(client.runUntil([&] { return myRoom().isLinked(myChair()) && client.shows("GameXZDDPlane"); }, 30))
            << "the client did not come back";
        settle();
        const TableTiles after = TableTiles::onScreen();
        EXPECT_EQ(after.seats, dealersTiles().seats);
        if (sameTiles) {
            EXPECT_EQ(after.seats, before.seats);
        }
        // While the suits are chosen, a returning table shows no wall.
        if (after.wall) {
            EXPECT_EQ(after.wall, dealersTiles().wall);
        }
    }
};

TEST_P(XZDDReturnTest, ALinkCutComesBackToTheSameTable) {
    sitDown(kSwapRoomIndex);
    client.run("wait ExchangeCardNode");
    settle();
    if (GetParam() == Phase::Swap) {
        cutAndReturn();
        EXPECT_TRUE(client.shows("ExchangeCardNode"));
        return;
    }
    client.run("tap XZDDButton_OkChoice");
    client.run("wait XZDDButton_QueWan 20");
    if (GetParam() == Phase::MissingSuit) {
        cutAndReturn();
        EXPECT_TRUE(client.shows("XZDDButton_QueWan"));
        return;
    }
    client.run("tap XZDDButton_QueTiao");
    if (GetParam() == Phase::Over) {
        playTheHand();
        // The room does not wait for someone who is away: the next hand is dealt meanwhile.
        cutAndReturn(false);
        EXPECT_EQ(dealer().phase(), Phase::Swap);
        EXPECT_TRUE(client.shows("ExchangeCardNode"));
        return;
    }
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() == Phase::Turn && awaitsMe(); }));
    settle();
    cutAndReturn();
    // The turn is still the person's, and the table takes the discard.
    const std::size_t discards = dealer().cards(myChair()).discards.size();
    makeMove();
    EXPECT_TRUE(client.runUntil([&] { return dealer().cards(myChair()).discards.size() > discards; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Phases, XZDDReturnTest,
                         testing::Values(Phase::Swap, Phase::MissingSuit, Phase::Turn, Phase::Over));

TEST_F(XZDDTableTest, AWholeRoomsTotalsRecordAndReplaysAgreeWithTheDealer) {
    sitDown(kWildCardRoomIndex);
    const int hands = myRoom().terms().hands;
    standin::ByChair<SCORE> totals{};
    std::vector<TableTiles> playedHands;
    for (int hand = 0; hand < hands; ++hand) {
        if (hand > 0) {
            client.run("tap XZDDButton_JieSuanStart");
            ASSERT_TRUE(client.runUntil([&] { return dealer().phase() != Phase::Over; }));
        }
        playTheHand();
        TableTiles ended = dealersTilesFrom(dealer(), myChair());
        ended.wall.reset(); // A replay does not show it.
        playedHands.push_back(ended);
        expectTheSettlementOfTheDealer();
        for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
            totals[chair] += dealer().settlement().lGameScore[chair];
    }
    // The last hand's result stays a moment before the totals cover it.
    client.run("wait PrivateEndPlane 10");
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair) {
        const std::string column = "PrivateEndPlayer" + std::to_string(MahjongTable::viewOf(chair, myChair()));
        EXPECT_EQ(client.text(column + ":TotalScore"), std::to_string(totals[chair])) << chair;
    }
    EXPECT_TRUE(client.shows("Button_PrivateReturnHome"));
    EXPECT_FALSE(client.shows("Button_PrivateAgagin"));
    const DWORD number = myRoom().terms().number;
    const standin::Chair mine = myChair();
    client.run("tap Button_PrivateReturnHome");
    EXPECT_TRUE(client.runUntil([&] { return client.shows("Button_Show_Join_Private"); }, 5));

    // The room is listed under the battle records, with the totals, and each of its hands replays on this table.
    client.run("tap Button_zhanji");
    client.run("wait GameReocrdListItem");
    const WidgetTree listed = client.tree("GameReocrdListItem");
    EXPECT_EQ(listed.find("RoomNum").text, std::to_string(number));
    EXPECT_THAT(listed.find("PlayerTxt" + std::to_string(mine)).text,
                testing::EndsWith(":" + std::string(totals[mine] > 0 ? "+" : "") + std::to_string(totals[mine])));
    client.run("tap RecordListPlane:Button_GameRecordBack");
    expectEachHandReplaysTo(client, "GameXZDDPlane", playedHands);
}

TEST_F(XZDDTableTest, MessagesAboutChairsThatDoNotExistChangeNothing) {
    sitDown(kWildCardRoomIndex);
    ASSERT_TRUE(client.runUntil([&] { return awaitsMe() && dealer().phase() == Phase::Turn; }));
    settle();
    const TableTiles before = TableTiles::onScreen();
    const struct {
        WORD sub;
        standin::Payload payload;
    } cases[] = {
        {XZDD_SUB_S_OUT_CARD, XZDD_CMD_S_OutCard{7, 0x05}},
        {XZDD_SUB_S_SEND_CARD, XZDD_CMD_S_SendCard{0x05, 0, 9, {}, 0}},
        {XZDD_SUB_S_OPERATE_RESULT, XZDD_CMD_S_OperateResult{4, 0, XZDD_ACTION_PENG, 0x05}},
        {XZDD_SUB_S_OUT_CARD, standin::Payload("\x01", 1)},
    };
    for (const auto& [sub, payload] : cases) {
        myRoom().send(myChair(), sub, payload);
        settle();
        EXPECT_EQ(TableTiles::onScreen(), before) << sub;
    }
    EXPECT_EQ(std::ranges::count(log.lines(), "Assert failed: a chair that the table does not have"), 3);
    log.clear();
    // The table plays on.
    const std::size_t moves = movesMade();
    makeMove();
    EXPECT_TRUE(client.runUntil([&] { return movesMade() != moves; }, 5));
}

TEST_F(XZDDTableTest, ACardForAFullHandLeavesTheHandAndTheWallAlone) {
    sitDown(kWildCardRoomIndex);
    ASSERT_TRUE(client.runUntil([&] { return awaitsMe() && dealer().phase() == Phase::Turn; }));
    settle();
    const TableTiles before = TableTiles::onScreen();
    myRoom().send(myChair(), XZDD_SUB_S_SEND_CARD, XZDD_CMD_S_SendCard{0x05, 0, myChair(), {}, 0});
    settle();
    EXPECT_EQ(TableTiles::onScreen(), before);
    EXPECT_EQ(log.failedChecks(), 1);
    log.clear();
}

// Both tables bind the talk panel's buttons by the same names, and only the one on the screen answers.
TEST_F(XZDDTableTest, APhraseAndATextAreSentOnceAndReturnHomeLeavesTheTable) {
    sitDown(kWildCardRoomIndex);
    const auto talks = [&] {
        return std::ranges::count_if(log.lines(), [](const std::string& line) {
            return line.find("main command---- 100 -- Sub Command ----12---") != std::string::npos;
        });
    };
    client.run("tap XZDDButton_Chat");
    client.run("wait GameTalkPlane");
    client.run("tap Button_TalkDefine 2");
    ASSERT_TRUE(client.runUntil([&] { return client.shows("Player0:TalkTxtNode"); }, 5));
    client.run("frames 30");
    EXPECT_EQ(talks(), 1);

    client.run("tap XZDDButton_Chat");
    client.run("wait GameTalkEdit");
    client.run("tap GameTalkEdit");
    client.run("type 快点");
    client.run("tap Button_Send_TalkStr");
    ASSERT_TRUE(client.comesToRead("Player0:TalkTxt", "快点"));
    client.run("frames 30");
    EXPECT_EQ(talks(), 2);

    // The totals' button to go home is bound by the other table too; here it leaves this one.
    client.run("frames 1");
    XZDDGameScence& table = *YubSingleton<XZDDGameScence>::Instance();
    engine::Node* home = WidgetFun::getChildWidget(&table, "Button_PrivateReturnHome");
    ASSERT_NE(home, nullptr);
    WidgetManager::ButtonRelease(home);
    EXPECT_TRUE(client.runUntil([&] { return !table.IsInGame(); }, 5));
}

// The stand-in's own clock runs here, so each lapse takes the full time of a move.
TEST_F(XZDDTableTest, AMoveThatRunsOutIsMadeAsABotMakesItAndTheTableSaysSo) {
    sitDown(kWildCardRoomIndex);
    const std::string playedForYou = utility::getScriptString("XZDDPlayedForYou");
    playUntilAwaitedIn(Phase::Claims);
    ASSERT_TRUE(client.shows("SelfActionNode"));
    const std::size_t melds = dealer().cards(myChair()).melds.size();
    const bool passes = dealer().botMove(myChair()).payload.as<XZDD_CMD_C_OperateCard>()->cbOperateCode == 0;
    const auto isOfferedADiscard = [&] { return dealer().phase() == Phase::Claims && awaitsMe(); };
    ASSERT_TRUE(client.runUntil([&] { return !isOfferedADiscard(); }, 2 * standin::kOfferTime.count()));
    settle();
    EXPECT_EQ(dealer().cards(myChair()).melds.size(), melds + (passes ? 0 : 1));
    EXPECT_FALSE(client.shows("SelfActionNode"));
    EXPECT_EQ(client.shows("TopMsg") && client.text("TopMsg") == playedForYou, !passes);

    playUntilAwaitedIn(Phase::Turn);
    const std::size_t before = movesMade();
    ASSERT_TRUE(client.runUntil([&] { return movesMade() != before; }, 2 * standin::kOfferTime.count()));
    EXPECT_TRUE(client.comesToRead("TopMsg", playedForYou));
    settle();
    EXPECT_EQ(TableTiles::onScreen().seats[0], dealersTiles().seats[0]);
}

/// A hand that bots play through a dealer of its own, and then its record on the person's table.
TEST_F(XZDDTableTest, AHandsRecordReplaysToItsEnd) {
    client.signIn();
    for (const DWORD rules : {standin::xzdd::kSwapRoom, standin::xzdd::kWildCardRoom}) {
        FakeTable bots;
        bots.bots.fill(true);
        bots.ruleMask = rules;
        XZDDDealer dealt(bots);
        dealt.startHand();
        while (bots.runNextTimer()) {
        }
        ASSERT_EQ(bots.results.size(), 1U);

        XZDDGameScence& table = *YubSingleton<XZDDGameScence>::Instance();
        table.EnterScence();
        ASSERT_TRUE(table.StartRecord(bots.results.back().replay));
        ASSERT_TRUE(client.comesToRead("GameRecordPercentTxt", "0%"));
        EXPECT_FALSE(client.shows("XZDDButton_Talk"));
        // Steps come every two seconds of the table's time, which frames run through without waiting.
        for (int step = 0; step < 400 && client.text("GameRecordPercentTxt") != "100%"; ++step)
            client.run("frames 125");
        EXPECT_EQ(client.text("GameRecordPercentTxt"), "100%");

        standin::ByChair<standin::SeatCards> seats;
        for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
            seats[chair] = dealt.cards(chair);
        EXPECT_EQ(TableTiles::onScreen().seats, TableTiles::of(seats, 0).seats) << rules;
        client.run("tap Button_GameRecordExit");
        client.run("wait Button_Show_Join_Private");
    }
    // A table for a game has its talk again.
    client.joinRoom(roomNumber(kWildCardRoomIndex));
    client.run("wait XZDDButton_Talk");
}

/// The master panel, for a user whom the game server grants the right, with messages that the test sends.
class XZDDMasterTest : public XZDDTableTest {
protected:
    /// Seated in the wild-card room, where the hand starts at once, with or without the right.
    void sitDownAs(DWORD right) {
        client.signIn();
        me().userRight = right;
        client.joinRoom(roomNumber(kWildCardRoomIndex));
        client.run("wait GameXZDDPlane");
        ASSERT_TRUE(
            client.runUntil([&] { return dealer().phase() == Phase::Turn || dealer().phase() == Phase::Claims; }));
        settle();
    }

    /// The others' hands, as the server would open them.
    void sendHands() {
        XZDD_MasterHandCard hands;
        for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
            hands.kMasterHandCardList.push_back({chair, dealer().cards(chair).hand});
        myRoom().send(myChair(), XZDD_SUB_S_MASTER_HANDCARD, toStream(hands));
    }
    void sendWall(BYTE next, BYTE emptyKind) {
        XZDD_MasterLeftCard wall{};
        std::ranges::fill(wall.cbLeftCardCount, 2);
        wall.cbLeftCardCount[emptyKind] = 0;
        wall.cbMasterCheakCard = next;
        myRoom().send(myChair(), XZDD_SUB_S_MASTER_LEFTCARD, wall);
    }
    bool sent(WORD sub) {
        return log.contains("refuses game message " + std::to_string(sub) + " of chair " + std::to_string(myChair()));
    }
    /// Hands that are face up on the screen, the person's own aside.
    int openHands() {
        const TableTiles tiles = TableTiles::onScreen();
        return static_cast<int>(
            std::ranges::count_if(std::span(tiles.seats).subspan(1), [](const TableTiles::Seat& seat) {
                return !seat.hand.empty() && !seat.hand.contains(kBack);
            }));
    }
};

TEST_F(XZDDMasterTest, WithoutTheRightThereIsNoPanelAndItsMessagesAreIgnored) {
    sitDownAs(0);
    EXPECT_FALSE(client.shows("Button_Master"));
    sendHands();
    sendWall(0x05, 0);
    settle();
    EXPECT_EQ(openHands(), 0);
    EXPECT_EQ(TableTiles::onScreen(), dealersTiles());
    EXPECT_FALSE(client.shows("GameMaterPlane"));
    for (const WORD sub : {XZDD_SUB_C_MASTER_OPEN, XZDD_SUB_C_MASTER_CHEAK_CARD, XZDD_SUB_C_MASTER_ZHA_NIAO})
        EXPECT_FALSE(sent(sub)) << sub;
}

TEST_F(XZDDMasterTest, TheRightOpensTheHandsAndTheWallAndChoosesTheNextCard) {
    sitDownAs(kMasterRight);
    client.run("tap Button_Master");
    client.run("wait GameMaterPlane");
    ASSERT_TRUE(client.runUntil([&] { return sent(XZDD_SUB_C_MASTER_OPEN); }, 2));
    EXPECT_EQ(client.tree("MasterCardNode").findAll("QeltMJ_MASTER_LEFTCARD").size(), std::size_t{MAX_INDEX});

    sendHands();
    settle();
    EXPECT_EQ(openHands(), 3);
    const TableTiles shown = TableTiles::onScreen();
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair) {
        const std::vector<BYTE>& hand = dealer().cards(chair).hand;
        EXPECT_EQ(shown.seats[(chair + standin::kChairCount - myChair()) % standin::kChairCount].hand,
                  std::multiset<BYTE>(hand.begin(), hand.end()));
    }

    // The kind that the wall lacks cannot be chosen; another can, and goes to the server.
    sendWall(0x05, 0);
    settle();
    EXPECT_EQ(client.text("QeltMJ_MASTER_LEFTCARD:LeftNum"), "0");
    EXPECT_EQ(client.tree("MasterCheakCard").image, "Tile/Meld/15.png");
    client.run("tap QeltMJ_MASTER_LEFTCARD MasterCardData=24");
    ASSERT_TRUE(client.runUntil([&] { return sent(XZDD_SUB_C_MASTER_CHEAK_CARD); }, 2));
    EXPECT_EQ(client.tree("MasterCheakCard").image, "Tile/Meld/28.png");

    client.run("tap Button_MasterClose");
    settle();
    EXPECT_FALSE(client.shows("GameMaterPlane"));
    EXPECT_EQ(openHands(), 0);
}

ScreenLayout xzddLayout(engine::Size window) {
    ScreenLayout layout = tableSeatsLayout(window);
    for (int view = 0; view < 4; ++view) {
        const std::string seat = "Player" + std::to_string(view);
        const std::string suffix = " " + std::to_string(view);
        layout.groups.push_back({seat + ":CardNodeHu", "wins" + suffix});
        layout.groups.push_back({seat + ":AddGoldTxtWin", "score change" + suffix});
        layout.groups.push_back({seat + ":AddGoldTxtLose", "score change" + suffix});
        layout.groups.push_back({seat + ":QueIcon_Img", "head" + suffix});
        layout.groups.push_back({seat + ":XuanQueNode", view == 0 ? "suit choice" : "head" + suffix});
    }
    layout += {
        .groups = {{"SelfActionNode", "offer buttons"},
                   {"HuRays", ""},
                   {"FreeStateNode", "ready button"},
                   {"ExchangeCardNode", "swap bar"},
                   {"XZDDWildMark", "wild mark"},
                   {"MenuNode", "exit button"},
                   {"Button_Master", "master button"},
                   {"XZDDButton_Set", "settings button"},
                   {"GameMaterPlane", "master panel"},
                   {"PrivateInfo", "room bar"},
                   {"TalkButtons", "talk buttons"},
                   {"GameResoult1", "hand's end banner"},
                   {"GameResoult2", "settlement"},
                   {"TopNoticeMsgBack", "top banner"},
                   {"PrivateEndPlane", "totals"},
                   {"GameRecordControlPlane", "replay controls"}},
        .allowed = {},
        .marks = {},
        .excused = {},
        .stretchable = {"ResultBanner"},
        .shades = {"PopupShade", "MasterShade"},
        .overShades = {"top banner"},
    };
    return layout;
}

/// The longest ready strip of a hand of two suits: one suit's nine kinds.
constexpr BYTE kMostWaits[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};

/// Nothing on the XZDD table covers anything else or loses its shape, in any phase of a hand, on a window of the
/// design's shape, a phone's and a tablet's: the boxes of the driver's tree, grouped by what they belong to, do not
/// meet, and no head, button, tile, dial or text is drawn wider or narrower than it is.
class XZDDLayoutTest : public XZDDTableTest, public testing::WithParamInterface<engine::Size> {
protected:
    void expectNothingMeets(const std::string& phase) { ::expectNothingMeets(client, m_layout, "xzdd", phase); }

    WindowOfSize m_window{GetParam()};
    ScreenLayout m_layout = xzddLayout(GetParam());
};

TEST_P(XZDDLayoutTest, InEveryPhaseOfAHandNothingMeets) {
    client.signIn();
    me().userRight = kMasterRight;
    client.joinRoom(roomNumber(kSwapRoomIndex));
    client.run("wait ExchangeCardNode");
    settle();
    expectNothingMeets("swap");
    client.run("tap Button_Master");
    client.run("wait GameMaterPlane");
    settle();
    expectNothingMeets("master panel during the swap");
    client.run("tap Button_MasterClose");
    settle();

    client.run("tap XZDDButton_OkChoice");
    client.run("wait SaiZiNode");
    client.run("frames 10");
    expectNothingMeets("dice of the swap");
    client.run("wait XZDDButton_QueWan 20");
    settle();
    expectNothingMeets("suit choice");
    const BYTE suit = standin::xzdd::shortestSuit(dealer().cards(myChair()));
    client.run(std::string("tap ") + (suit == CARD_COLOR_WAN    ? "XZDDButton_QueWan"
                                      : suit == CARD_COLOR_TONG ? "XZDDButton_QueTong"
                                                                : "XZDDButton_QueTiao"));
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() == Phase::Turn && awaitsMe(); }));
    settle();
    expectNothingMeets("turn");
    XZDDGameScence& table = *YubSingleton<XZDDGameScence>::Instance();
    table.setCurrentPlayer(myChair(), XZDD_ACTION_PENG | XZDD_ACTION_GANG | XZDD_ANY_HU, 0x05);
    settle();
    expectNothingMeets("offer");
    table.seatView(0).showReadyCards(kMostWaits);
    settle();
    expectNothingMeets("offer beside the ready strip");
    table.seatView(0).showReadyCards({});
    EXPECT_THAT(client.tree("XZDDButton_PengAction").images(), testing::Contains(testing::EndsWith("/15.png")));
    table.setCurrentPlayer(myChair(), 0, 0);
    WidgetFun::setVisible(&table, "SelfActionNode", false);

    // Play goes on after a win, with the wins beside their seats.
    beforeEachMove = [&](int move) { expectNothingMeets("move " + std::to_string(move)); };
    playTheHand();
    expectNothingMeets("hand's end");
    client.run("tap XZDD_Button_ResultDetail");
    client.run("wait GameResoult2");
    settle();
    expectNothingMeets("settlement");
}

/// Where the wild card is shown beside the wall, the hand's end banner too.
TEST_P(XZDDLayoutTest, AtAHandsEndInTheWildCardsRoomNothingMeets) {
    sitDown(kWildCardRoomIndex);
    playTheHand();
    ASSERT_TRUE(client.shows("XZDDWildMark"));
    expectNothingMeets("hand's end in the wild card's room");
}

/// As the Brel table's: four kongs and 25 discards at each seat, the person about to discard.
TEST_P(XZDDLayoutTest, AtTheFullestTableNothingMeets) {
    sitDown(kWildCardRoomIndex);
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() == Phase::Turn; }));
    settle();
    const XZDD_CMD_S_StatusPlay play = xzddFullestScene(myChair());
    XZDDGameScence& table = *YubSingleton<XZDDGameScence>::Instance();
    table.OnEventSceneMessage(XZDD_GS_PLAY, false, &play, sizeof play);
    settle();
    expectNothingMeets("fullest table");
    expectEnlargedDiscardsClear(client, table, m_layout, "xzdd", "fullest table");
}

TEST_P(XZDDLayoutTest, AtTheTotalsAndInAReplayNothingMeets) {
    sitDown(kWildCardRoomIndex);
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() == Phase::Turn; }));
    settle();
    XZDDGameScence& table = *YubSingleton<XZDDGameScence>::Instance();
    CMD_GF_Private_End_Info totals;
    totals.lPlayerWinLose = {6, -2, -2, -2};
    totals.cbCounters.assign(MAX_PLAYER * PRIVATE_COUNTERS_PER_CHAIR, 1);
    table.OnSocketSubPrivateEnd(&totals);
    client.run("wait PrivateEndPlane");
    settle();
    expectNothingMeets("totals");

    FakeTable bots;
    bots.bots.fill(true);
    bots.ruleMask = standin::xzdd::kSwapRoom;
    XZDDDealer dealt(bots);
    dealt.startHand();
    while (bots.runNextTimer()) {
    }
    table.EnterScence();
    ASSERT_TRUE(table.StartRecord(bots.results.back().replay));
    for (int step = 0; step < 400 && client.text("GameRecordPercentTxt") != "100%"; ++step) {
        client.run("frames 125");
        if (step % 10 == 0) expectNothingMeets("replay, step " + std::to_string(step));
    }
    expectNothingMeets("replay's end");
}

INSTANTIATE_TEST_SUITE_P(Windows, XZDDLayoutTest, testing::ValuesIn(kCheckedWindows), windowName);

} // namespace
