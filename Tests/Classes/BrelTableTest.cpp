// Whole rooms of the Brel game, played by touching the table against the stand-in's bots: the deal, the hands, the
// totals, the battle record and the replay.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Engine/Nodes/Sprite.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/HeldTable.h"
#include "Tests/Support/Client/Replays.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kMovesBeforeTheCut = 8;

// The client is signed in before each test but has no room yet. The player therefore gets a
// function that looks up the dealer at each use, not the dealer itself.
class BrelTableTest : public ClientTest {
protected:
    BrelTableTest() { client.signIn(); }

    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return brelDealer(myRoom()); }};
};

TEST_F(BrelTableTest, AWholeRoomIsPlayedByTouchesAndItsTotalsRecordAndReplayAgreeWithTheDealer) {
    client.createRoom(0, 1); // Wins on a discard are allowed.
    const standin::RoomTerms terms = myRoom().terms();
    std::vector<TableTiles> playedHands;
    std::vector<std::array<int, MAX_PLAYER>> settledScores;
    while (playedHands.size() < static_cast<std::size_t>(terms.hands)) {
        player.playHand();
        // Taken as soon as the hand has ended, before the next deal replaces the tiles in the
        // dealer.
        TableTiles ended = player.dealersTiles();
        ended.wall.reset(); // A replay does not show it.
        playedHands.push_back(ended);
        // After a hand either the settlement or the end of the room may be showing. Only the
        // settlement has scores to read and a button for the next hand, so settledScores can end
        // up shorter than playedHands.
        ASSERT_TRUE(
            client.runUntil([&] { return client.shows("GameJieSuanNode") || client.shows("PrivateEndPlane"); }));
        if (client.shows("GameJieSuanNode")) {
            settledScores.push_back(player.settledScores());
            client.run("tap BrelMJButton_JieSuanStart");
        }
    }
    ASSERT_TRUE(client.runUntil([&] { return client.shows("PrivateEndPlane"); }));

    // The totals are the sums of the hands, as the battle record keeps them.
    const tagPrivateRandTotalRecord& record = state.battleRecords().back();
    // Fatal, because the loop below goes by the number of hands in the record.
    ASSERT_THAT(record.kRecordChild, SizeIs(terms.hands));
    std::array<int, MAX_PLAYER> sums{};
    for (std::size_t hand = 0; hand < record.kRecordChild.size(); ++hand) {
        const std::vector<int>& scores = record.kRecordChild[hand].kScore;
        for (std::size_t chair = 0; chair < MAX_PLAYER; ++chair)
            sums[chair] += scores.at(chair);
        // A hand whose settlement was not seen has no entry here, yet its recorded scores still go
        // into the sums.
        if (hand < settledScores.size()) {
            EXPECT_EQ(std::vector<int>(settledScores[hand].begin(), settledScores[hand].end()), scores);
        }
    }
    EXPECT_EQ(std::vector<int>(sums.begin(), sums.end()), record.kScore);
    for (int view = 0; view < MAX_PLAYER; ++view) {
        // The rows of the end panel are numbered by view and the record by chair, so each row has
        // to be turned into its chair first.
        const int chair = MahjongTable::viewOf(view, 0);
        EXPECT_EQ(client.text("PrivateEndPlayer" + std::to_string(view) + ":TotalScore"),
                  std::to_string(record.kScore.at(static_cast<std::size_t>(chair))));
    }

    // Each hand replays to its end, on the tiles with which it ended.
    client.run("tap Button_PrivateReturnHome");
    client.run("wait Button_zhanji");
    expectEachHandReplaysTo(client, "GameBrelMJPlane", playedHands);

    // A table in play has its talk buttons again.
    client.createRoom(0, 1);
    // The replays ran on this same plane, so a new room shows whether they left the table in order
    // for play.
    client.run("wait GameBrelMJPlane");
    EXPECT_TRUE(client.shows("BrelMJButton_Talk"));
}

TEST_F(BrelTableTest, ALinkCutInMidHandComesBackToTheSameTable) {
    client.createRoom(0, 1);
    const std::string room = std::to_string(myRoom().terms().number);
    ASSERT_TRUE(client.runUntil([&] { return brelDealer(myRoom()).isPlaying(); }));
    // Each pass runs a frame before it tries a move. Passes in which the dealer waits for somebody
    // else add nothing to the count.
    for (int moves = 0; moves < kMovesBeforeTheCut; moves += player.playOneMove() ? 1 : 0)
        client.run("frames 1");
    // Had the hand ended within these moves, there would be no hand in progress to come back to.
    ASSERT_TRUE(brelDealer(myRoom()).isPlaying());

    // Coming back from the background, the client drops its link to the room and logs on to it again.
    client.run("background");
    client.run("frames 60");
    client.run("foreground");
    // The loss of the link has to be seen first. Otherwise the wait below could be satisfied by
    // the old link, before anything was cut.
    ASSERT_TRUE(client.runUntil([&] { return !myRoom().isLinked(0); }, 5)) << "the link was not cut";
    // Link and tiles are asked for together, because being linked again does not yet mean that the
    // table has been restored.
    ASSERT_TRUE(client.runUntil([&] {
        return myRoom().isLinked(0) && TableTiles::onScreen() == player.dealersTiles().withOthersConcealed();
    })) << testing::PrintToString(TableTiles::onScreen())
        << "\n"
        << testing::PrintToString(player.dealersTiles().withOthersConcealed());
    EXPECT_TRUE(client.comesToRead("RoomID", room));

    // Playing the hand to its end shows that the restored table also takes touches, and not merely
    // looks right.
    player.playHand();
    EXPECT_TRUE(client.runUntil([&] { return client.shows("GameJieSuanNode"); }));
}

/// The dealer of the room that the test creates, behind a table that holds what it sends to chair 0.
struct HeldDealer {
    // The dealer keeps working on this table, so the table must live at least as long as the
    // dealer does.
    std::unique_ptr<HeldTable> table;
    // Not owned: the room gets the dealer as a unique_ptr, and this points to it for the tests.
    standin::BrelDealer* dealer = nullptr;
};

/// A room in which the test passes on the dealer's messages to the local player, or others of its own.
class BrelHeldRoomTest : public ClientTest {
protected:
    // The base class is built before the members, and its options must already hold the shared
    // object. So the object comes in as a parameter, is copied into the options, and only then
    // moves into m_held.
    explicit BrelHeldRoomTest(std::uint32_t seed = 1, std::shared_ptr<HeldDealer> held = std::make_shared<HeldDealer>())
        : ClientTest(withHeldDealer(seed, held)), m_held(std::move(held)) {
        client.signIn();
        client.createRoom(0, 1);
    }

    static standin::Options withHeldDealer(std::uint32_t seed, const std::shared_ptr<HeldDealer>& held) {
        standin::Options options = defaultOptions();
        options.seed = seed;
        for (standin::GameKind& game : options.games) {
            // The other games keep the dealers they have.
            if (game.id != BrelMJ_KIND_ID) continue;
            // The lambda holds a shared_ptr of its own, so the object stays alive as long as the
            // options can still make a dealer from it.
            game.makeDealer = [held](standin::Table& room) {
                // The held table lives inside what it points back to, which must not keep itself alive.
                held->table = std::make_unique<HeldTable>(room, [inside = held.get()] {
                    return TableTiles::of(inside->dealer->seats(), inside->dealer->wall().size());
                });
                auto dealer = std::make_unique<standin::BrelDealer>(*held->table);
                // The function given to the held table goes through this pointer, so it has to be
                // set before the first message is held.
                held->dealer = dealer.get();
                return dealer;
            };
        }
        return options;
    }

    HeldTable& table() const { return *m_held->table; }
    // Hands a scene of a hand in play straight to the game, without the server, and gives the
    // table sixty frames to take it in.
    void restore(const CMD_S_StatusPlay& play) {
        BrelMJGameScence::Instance()->OnEventSceneMessage(GS_MJ_PLAY, false, &play, sizeof play);
        client.run("frames 60");
    }
    standin::BrelDealer& dealer() const { return *m_held->dealer; }

    /// Whether the table comes to show them within a couple of seconds, as its animations end.
    bool comesToShow(const TableTiles& expected) {
        // Returns at the first frame that agrees, so a table that is right at once costs no
        // waiting. The comparison after the loop covers the last frame run.
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            if (TableTiles::onScreen() == expected) return true;
            client.run("frames 1");
        }
        return TableTiles::onScreen() == expected;
    }

    /// Passes the dealer's messages on one by one, and makes the local player's moves, until the hand ends.
    void playHandMessageByMessage() {
        // The dealer may have finished the hand while its last messages are still held, so the
        // loop goes on until both are done.
        for (int steps = 0; dealer().isPlaying() || table().holdsMessages(); ++steps) {
            ASSERT_LT(steps, kStepsInAHand) << "the hand does not end";
            if (table().holdsMessages()) {
                // The message carries the tiles that belong to it. Comparing with the dealer's
                // present tiles would be wrong, since it may have moved on with further messages
                // still held.
                const HeldTable::HeldMessage message = table().passOnMessage();
                // A win lays the winner's hand down, face down for a moment; the end of the hand shows all hands.
                if (message.sub == SUB_S_CHI_HU) continue;
                // The other players' hands are concealed on the table until the end of the hand,
                // and so they are in the expected tiles.
                const TableTiles expected =
                    message.sub == SUB_S_GAME_END ? message.tiles : message.tiles.withOthersConcealed();
                ASSERT_TRUE(comesToShow(expected)) << "after message " << message.sub << " of step " << steps << "\n"
                                                   << testing::PrintToString(TableTiles::onScreen()) << "\n"
                                                   << testing::PrintToString(expected);
            } else if (!player.playOneMove()) {
                // With no message held and no local move due, only a timer can carry the hand on.
                // If none is left, the hand would stand still for good.
                ASSERT_TRUE(table().runNextTimer()) << "nobody is to move";
            }
        }
        // The result is passed on separately, after the last message of the hand has been checked.
        table().passOnResult();
    }

    /// Passes on what the dealer sends until it waits for the local player alone.
    void passOnUntilLocalMove() {
        ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); }));
        // Ends only when nothing is held any more and the dealer waits for chair 0, so the client
        // has been told all that led to the move.
        for (int steps = 0; table().holdsMessages() || !dealer().awaits(0); ++steps) {
            ASSERT_LT(steps, kStepsInAHand);
            if (table().holdsMessages()) {
                table().passOnMessage();
                client.run("frames 1");
            } else {
                ASSERT_TRUE(table().runNextTimer());
            }
        }
        client.run("frames 60");
    }

    /// Passes on what the dealer sends, and makes the local player's moves, until he is offered another's discard.
    void passOnUntilOfferedADiscard() {
        ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); }));
        for (int steps = 0; table().holdsMessages() || !isOfferedADiscard(); ++steps) {
            ASSERT_LT(steps, kStepsInAHand);
            // A hand can end without a fitting offer; without this check that would show only once
            // the steps ran out.
            ASSERT_TRUE(dealer().isPlaying()) << "the hand ended first";
            if (table().holdsMessages()) {
                table().passOnMessage();
                client.run("frames 1");
            } else if (!player.playOneMove()) {
                ASSERT_TRUE(table().runNextTimer());
            }
        }
        client.run("frames 60");
    }
    bool isOfferedADiscard() const {
        // The offer is read only while the dealer waits for chair 0; otherwise it counts as no
        // action at all.
        const DWORD offered = dealer().awaits(0) ? dealer().offer(0).actions : 0;
        // Before a draw the hand has 13, 10, 7, 4 or 1 cards, which leaves 1 when divided by
        // three; after a draw it leaves 2. So a remainder of 1 means that the offer is for another
        // player's discard. An offer of BrelMJ_ACTION_XIAO_HU alone does not count.
        return (offered & ~BrelMJ_ACTION_XIAO_HU) != 0 && dealer().cards(0).hand.size() % 3 == 1;
    }

    /// Passes on all that the dealer has sent, and lets the table show it.
    void passOnAll() {
        while (table().holdsMessages()) {
            table().passOnMessage();
            client.run("frames 1");
        }
        client.run("frames 30");
    }

    /// As if the server had sent it.
    template <class Record>
    void receive(WORD sub, const Record& record) {
        // The record goes in as its bytes and its size, so this suits only plain structures
        // without pointers or containers.
        BrelMJGameScence::Instance()->OnEventGameMessage(sub, &record, sizeof record);
        client.run("frames 60");
    }

    static constexpr int kSettlingFrames = 120;
    // A bound on the steps of the loops above, where a step is a message, a move or a timer.
    static constexpr int kStepsInAHand = 5000;

    std::shared_ptr<HeldDealer> m_held;
    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return dealer(); }};
};

// Runs the same test once for each seed, and the seed reaches the dealer through the options.
class BrelMessageByMessageTest : public BrelHeldRoomTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    BrelMessageByMessageTest() : BrelHeldRoomTest(GetParam()) {}
};

TEST_P(BrelMessageByMessageTest, AfterEveryMessageTheTableShowsTheDealersTiles) {
    const int hands = myRoom().terms().hands;
    for (int hand = 0; hand < hands; ++hand) {
        ASSERT_TRUE(client.runUntil([&] { return dealer().isPlaying(); })) << "hand " << hand << " was not dealt";
        playHandMessageByMessage();
        if (HasFatalFailure()) return;
        // The last hand leads to the end of the room, so there is no next hand to start from the
        // settlement.
        if (hand + 1 == hands) break;
        client.run("wait GameJieSuanNode");
        client.run("tap BrelMJButton_JieSuanStart");
    }
    client.run("wait PrivateEndPlane");
}

TEST_F(BrelHeldRoomTest, RecordsThatWouldOverrunASeatAreRefusedWithALogLine) {
    passOnUntilLocalMove();
    // Errors from the way here would be mixed up with those that the test provokes.
    ASSERT_THAT(log.errors(), IsEmpty());
    const TableTiles before = TableTiles::onScreen();

    // Every record is zeroed and then gets a single count that is one above its limit, so that
    // just one check should fail for each.
    CMD_S_GameEnd tooManyCards{};
    tooManyCards.cbCardCount[1] = MAX_COUNT + 1;
    CMD_S_GameEnd tooManyMelds{};
    tooManyMelds.cbWeaveCount[2] = MAX_WEAVE + 1;
    CMD_S_StatusPlay tooLongAHand{};
    tooLongAHand.cbCardCount = MAX_COUNT + 1;
    CMD_S_StatusPlay tooManyDiscards{};
    tooManyDiscards.cbDiscardCount[1] = MAX_DISCARD + 1;
    CMD_S_StatusPlay fifthMeld{};
    fifthMeld.cbWeaveCount[3] = MAX_WEAVE + 1;
    // The chairs run from 0 to 3, so 4 and 7 do not exist. The entries send their records only
    // when called, so that each can be judged by itself.
    const std::pair<std::string, std::function<void()>> kHostile[] = {
        {"a final hand of 15", [&] { receive(SUB_S_GAME_END, tooManyCards); }},
        {"five final melds", [&] { receive(SUB_S_GAME_END, tooManyMelds); }},
        {"a discard by chair 7",
         [&] {
             receive(SUB_S_OUT_CARD, CMD_S_OutCard{7, 0x05});
         }},
        {"a pung by chair 4",
         [&] {
             receive(SUB_S_OPERATE_RESULT, CMD_S_OperateResult{4, 0, BrelMJ_ACTION_PENG, 5});
         }},
        {"a fifteenth card",
         [&] {
             // The local player is about to discard and has already drawn, so one more card would
             // be more than the hand may hold.
             receive(SUB_S_SEND_CARD, CMD_S_SendCard{0x05, 0, 0, 0});
         }},
        {"a scene with a hand of 15", [&] { restore(tooLongAHand); }},
        {"a scene with 61 discards", [&] { restore(tooManyDiscards); }},
        {"a scene with five melds", [&] { restore(fifthMeld); }},
    };
    for (const auto& [what, send] : kHostile) {
        // The count of failed checks then belongs to this record alone.
        log.clear();
        send();
        EXPECT_EQ(log.failedChecks(), 1) << what;
        // A refused record must leave no trace: the table is compared as a whole, not just the
        // seat that was named.
        EXPECT_EQ(TableTiles::onScreen(), before) << what;
    }
    // The errors were expected, so they are not left in the log.
    log.clear();
}

TEST_F(BrelHeldRoomTest, ACardByteThatIsNoCardShowsAsABack) {
    passOnUntilLocalMove();
    // The discard is not refused, unlike one from a chair that does not exist: it is laid down
    // with its back up.
    receive(SUB_S_OUT_CARD, CMD_S_OutCard{2, 0x4A});
    const std::vector<BYTE> discards = TableTiles::onScreen().seats[2].discards;
    ASSERT_FALSE(discards.empty());
    EXPECT_EQ(discards.back(), kBack);
}

TEST_F(BrelHeldRoomTest, ATalkNamesOnlyThisGamesOwnSoundsAndPictures) {
    passOnUntilLocalMove();
    const auto talk = [](BYTE type, const std::string& text) {
        auto record = std::make_unique<CMD_GR_C_TableTalk>();
        record->cbType = type;
        // std::string::copy writes no terminating zero. make_unique has zeroed the record, and
        // stopping one short of the end keeps the last zero.
        text.copy(record->szText, sizeof record->szText - 1);
        BrelMJGameScence::Instance()->seatView(1).showTalkState(record.get());
    };
    struct Case {
        BYTE type;
        std::string text;
        std::string bubble; ///< Empty when nothing may show.
    };
    // The first entry of each type is shown. The others leave the folder by "..", name another
    // game's folder, start at the root, or name a picture that is not to be shown, and none of
    // them may open a bubble.
    const Case kCases[] = {
        {TALK_PHRASE, "GameBrelMJ/sound/putong/man/fix_msg_1.mp3:你好", "Player1:TalkTxtNode"},
        {TALK_PHRASE, "GameBrelMJ/sound/../../Script/LumoScriptValue.xml:你好", ""},
        {TALK_PHRASE, "GameXZDD/sound/woman/fix_msg_1.mp3:你好", ""},
        {TALK_PHRASE, "/etc/passwd:你好", ""},
        {TALK_EMOTICON, "GameBrelMJ/Talk/EE19.png", "Player1:BiaoQingNode"},
        {TALK_EMOTICON, "GameBrelMJ/Talk/../../loginBg.png", ""},
        {TALK_EMOTICON, "GameBrelMJ/Talk/EE48.png", ""},
    };
    for (const Case& sent : kCases) {
        talk(sent.type, sent.text);
        client.run("frames 2");
        // Both bubbles are looked at for each entry, so a refused text may not turn up in the
        // bubble of the other type either.
        const bool shown = client.shows("Player1:TalkTxtNode") || client.shows("Player1:BiaoQingNode");
        EXPECT_EQ(shown, !sent.bubble.empty()) << sent.text;
        EXPECT_TRUE(sent.bubble.empty() || client.shows(sent.bubble)) << sent.text;
        client.run("frames 400"); // The bubbles go.
    }
}

TEST_F(BrelHeldRoomTest, AHandWithoutScoreShowsTheNeutralTitle) {
    passOnUntilLocalMove();
    const auto titleAfter = [&](SCORE localScore) {
        // All scores start at zero, and the second chair gets the opposite of the first, so that
        // the hand adds up to nothing.
        CMD_S_GameEnd end{};
        end.lGameScore[0] = localScore;
        end.lGameScore[1] = -localScore;
        receive(SUB_S_GAME_END, end);
        client.run("wait GameJieSuanNode");
        const auto* title = dynamic_cast<const engine::Sprite*>(
            WidgetFun::getChildWidget(BrelMJGameScence::Instance(), "GameJieSuanNode:JieSuan_Title"));
        // The cast gives null when the widget is missing or is no sprite, and the name is then
        // returned empty.
        return title ? title->imageName() : std::string();
    };
    // The expected names come from the scene's own data, so the test does not depend on what the
    // pictures are called.
    const auto titleImage = [](std::string_view key) {
        return WidgetFun::getWidgetUserInfo(BrelMJGameScence::Instance(), "JieSuan_Title", key);
    };
    // The hand without score comes after a win, so a title left standing from the hand before
    // would be noticed.
    EXPECT_EQ(titleAfter(5), titleImage("Title_Win"));
    EXPECT_EQ(titleAfter(0), titleImage("Title_Ping"));
    EXPECT_EQ(titleAfter(-5), titleImage("Title_Lose"));
}

TEST_F(BrelHeldRoomTest, TheTotalsOfARoomLeaveNoNameOnAnEmptySeat) {
    passOnUntilLocalMove();
    BrelMJGameScence& scene = *BrelMJGameScence::Instance();
    CMD_GF_Private_End_Info totals;
    // The scores add up to zero. The counters form one flat list, with PRIVATE_COUNTERS_PER_CHAIR
    // entries for each chair.
    totals.lPlayerWinLose = {6, -2, -2, -2};
    totals.cbCounters.assign(MAX_PLAYER * PRIVATE_COUNTERS_PER_CHAIR, 1);
    const auto row = [](int view, const std::string& name) {
        engine::Node* totalsRow =
            WidgetFun::getChildWidget(BrelMJGameScence::Instance(), "PrivateEndPlayer" + std::to_string(view));
        return WidgetFun::getText(totalsRow, name);
    };
    scene.OnSocketSubPrivateEnd(&totals);
    // The row must have had a name first, or finding it empty later would prove nothing.
    ASSERT_FALSE(row(2, "Name").empty());

    // As a player who has left would.
    scene.seatView(2).setUserItem(nullptr);
    // The same totals are shown a second time, so the row still has the old texts and they have to
    // be cleared.
    scene.OnSocketSubPrivateEnd(&totals);
    EXPECT_EQ(row(2, "Name"), "");
    EXPECT_EQ(row(2, "ID"), "");
    EXPECT_EQ(row(2, "ActionTxt0"), "");
    // Only the empty seat loses its texts; a row with a player keeps its name.
    EXPECT_FALSE(row(1, "Name").empty());
}

TEST_F(BrelHeldRoomTest, ATurnThatRunsOutIsDiscardedForThePlayerWhoIsPlayedForUntilHeTakesOverAgain) {
    passOnUntilLocalMove();
    // A remainder of 2, as with 14 cards, means that a card has been drawn and a discard is due.
    // With an open claim it would be 1, and running out of time would end differently.
    ASSERT_EQ(dealer().cards(0).hand.size() % 3, 2U) << "not a turn";
    ASSERT_TRUE(table().runNextTimer()); // The local player's time is up.
    passOnAll();
    // The dealer has discarded in the player's place, and the table must show that same card.
    EXPECT_EQ(dealer().cards(0).discards.size(), 1U);
    EXPECT_EQ(TableTiles::onScreen().seats[0].discards, dealer().cards(0).discards);
    EXPECT_TRUE(client.shows("TuoGuanStateNode"));
    EXPECT_TRUE(client.shows("Player0:TuoGuanImagic"));

    client.run("tap BrelMJButton_QuXiaoTuoGuan");
    // The tap alone changes nothing in the dealer. A held message is the sign that the request has
    // arrived and been answered.
    ASSERT_TRUE(client.runUntil([&] { return table().holdsMessages(); })) << "the server was not asked";
    passOnAll();
    EXPECT_FALSE(client.shows("TuoGuanStateNode"));
    EXPECT_FALSE(client.shows("Player0:TuoGuanImagic"));
}

TEST_F(BrelHeldRoomTest, AClaimThatRunsOutIsPassedAndThePlayerPlaysOnHimself) {
    passOnUntilOfferedADiscard();
    ASSERT_TRUE(client.shows("SelfActionNode"));
    const std::size_t melds = dealer().cards(0).melds.size();
    // The clock moves on by the whole time allowed for an offer, so the claim runs out without an
    // answer.
    table().advance(standin::kOfferTime);
    passOnAll();
    // The dealer may by now wait for chair 0 again, for a discard, so waiting alone is no failure;
    // only an offer is.
    EXPECT_FALSE(dealer().awaits(0) && dealer().offer(0).actions != 0) << "the offer stands";
    EXPECT_EQ(dealer().cards(0).melds.size(), melds);
    EXPECT_FALSE(client.shows("SelfActionNode"));
    // A missed claim counts as a pass and, unlike a missed turn, does not lead to the player being
    // played for.
    EXPECT_FALSE(client.shows("TuoGuanStateNode"));
    EXPECT_FALSE(client.shows("Player0:TuoGuanImagic"));
}

TEST_F(BrelHeldRoomTest, AChowOfTwoRunsAsksWhichWithTheClaimedCardInTheMiddle) {
    passOnUntilLocalMove();
    // With 0x14 as the claimed card, the left action makes the run 0x14, 0x15, 0x16 and the centre
    // action 0x13, 0x14, 0x15.
    receive(SUB_S_OPERATE_NOTIFY, CMD_S_OperateNotify{{}, BrelMJ_ACTION_LEFT | BrelMJ_ACTION_CENTER, 0x14});
    ASSERT_TRUE(client.shows("BrelMJButton_ChiAction"));
    client.run("tap BrelMJButton_ChiAction");
    client.run("frames 10");

    // The faces are named by colour, from 1, and value.
    const auto faces = [&](const std::string& option) {
        std::vector<std::string> shown;
        for (const std::string& image : client.tree("ChiCardBg:" + option).images()) {
            // Only the faces are kept, and only the file name after the last slash, so frames and
            // backgrounds do not count.
            if (image.find("Tile/") != std::string::npos) shown.push_back(image.substr(image.rfind('/') + 1));
        }
        return shown;
    };
    // 0x14 has suit 1 and value 4, which gives 24.png when colours are counted from 1. It stands
    // in the middle although it is the lowest card of this run.
    EXPECT_THAT(faces("Chi_Card_Temp1"), ElementsAre("25.png", "24.png", "26.png"));
    EXPECT_THAT(faces("Chi_Card_Temp2"), ElementsAre("23.png", "24.png", "25.png"));
    EXPECT_FALSE(client.shows("ChiCardBg:Chi_Card_Temp3"));
}

TEST_F(BrelHeldRoomTest, TheActionRowStandsThePassButtonFirstAndTheOfferedActionsAfterIt) {
    passOnUntilLocalMove();
    receive(SUB_S_OPERATE_NOTIFY, CMD_S_OperateNotify{{}, BrelMJ_ACTION_PENG | BrelMJ_ACTION_GANG, 0x17});
    // All the positions come from this one picture of the row, so they belong to the same frame.
    const WidgetTree row = client.tree("SelfActionNode");
    const auto centre = [&](std::string_view name) { return row.find(name).box.centre(); };
    const engine::Point pass = centre("BrelMJButton_GuoAction");
    const engine::Point pung = centre("BrelMJButton_PengAction");
    const engine::Point kong = centre("BrelMJButton_GangAction");
    EXPECT_FLOAT_EQ(pass.y, pung.y);
    EXPECT_FLOAT_EQ(pung.y, kong.y);
    // The row is filled from the right: pass, then pung, then kong. With the equal distances
    // checked next, the kong is sure to lie to the left of the pung.
    EXPECT_LT(pung.x, pass.x);
    EXPECT_FLOAT_EQ(pass.x - pung.x, pung.x - kong.x);
    EXPECT_THAT(row.findAll("BrelMJButton_ChiAction"), IsEmpty());
    for (const std::string_view face : {"BrelMJButton_PengAction_Card", "BrelMJButton_GangAction_Card"})
        EXPECT_THAT(row.find(face).image, testing::EndsWith("/27.png")) << face;
}

TEST_F(BrelTableTest, LeavingAReplayStopsItsSteps) {
    startMadeUpReplay();
    client.run("wait GameRecordControlPlane");
    client.run("frames 150"); // The first step.
    const std::string progress = client.text("GameRecordPercentTxt");
    // One of nine steps is 11%. A fixed text is expected, so that a replay that had not begun
    // could not pass as one that stopped.
    EXPECT_EQ(progress, "11%");
    LumoScenceManager::Instance()->InHomeScence();
    // Eight times the frames that the first step was given, so a replay still running would have
    // moved on.
    client.run("frames 1200");
    // The home scene is showing now, so the text is read from the game scene itself.
    EXPECT_EQ(WidgetFun::getText(BrelMJGameScence::Instance(), "GameRecordPercentTxt"), progress);
    EXPECT_TRUE(client.shows("Button_zhanji"));
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, BrelMessageByMessageTest, testing::Range<std::uint32_t>(1, 7));

} // namespace
