// The client in the stand-in's private rooms, over loopback.
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"
#include "Tests/GameLib/Room/PlainTable.h"
#include "Tests/Support/AudioCapture.h"
#include "Tests/Support/Net/FakeTable.h"
#include "Tests/Support/Net/RoomTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Plays private rooms from end to end with the real client: screens and buttons on one side, a
// room server in the same process on the other. ClaimDealer is the smallest game that can be won,
// and optionsFor hands it to the server. The fixtures differ in how many people a table waits for,
// with bots in the other chairs. Fixture helpers press a button or send a request, then run the
// loop until the answer shows in the PlainTable, the banner or the server's state. Since answers
// arrive later, a check that follows a request without such a wait tests what the client does by
// itself.
constexpr WORD SUB_C_CLAIM = 1;
constexpr WORD SUB_S_DEAL = 100;
constexpr BYTE kStatusPlaying = 101;
// An hour, far beyond what the room tests run for, so that there a hand ends by a claim or by a
// dismissal. The FakeTable test reaches the limit by moving its own clock.
constexpr Seconds kHandTime{3600};

/// The first to claim a hand wins a point from each of the others. A hand that nobody claims in time is drawn.
class ClaimDealer : public Dealer {
public:
    explicit ClaimDealer(Table& table) : m_table(table) {}

    // Deals and sets the limit of the hand. The timer is not cancelled here when a claim comes
    // first; the table drops it with the hand, which the FakeTable test checks.
    void startHand() override {
        m_running = true;
        // Counted before it is used, so the first hand is 1 in scene texts and in replays.
        ++hand;
        m_table.sendToAll(SUB_S_DEAL, {});
        m_table.after(kHandTime, [this] { finish({}); });
    }

    // Returns false for a message that is not the game's. A claim from chair 0 gives the scores 3,
    // -1, -1, -1, which add up to zero.
    bool onMessage(Chair chair, WORD sub, const Payload& /*payload*/) override {
        if (sub != SUB_C_CLAIM) return false;
        HandResult result;
        result.scores.fill(-1);
        result.scores[chair] = 3;
        result.statistics[chair].selfDrawnWins = 1;
        // Charged to chair 3 whoever claims, so that the totals hold a count outside the row of
        // chair 0, whose player makes the claims in these tests.
        result.statistics[3].discardsWonOn = 1;
        // The replay of a hand is just its number, by which a test can tell which hand a record
        // belongs to.
        result.replay.pushValue(hand);
        finish(std::move(result));
        return true;
    }

    // What a player who comes back is shown: the status byte is 101 during a hand and 0 between
    // hands, and the text names the hand and the chair asked for.
    GameScene scene(Chair chair) const override {
        return {m_running ? kStatusPlaying : BYTE{0},
                Payload().appendText(joinedText("hand ", hand, " chair ", chair))};
    }
    void onOffline(Chair chair) override { absences.push_back(joinedText("off ", chair)); }
    void onReturn(Chair chair) override { absences.push_back(joinedText("back ", chair)); }

    int hand = 0;
    // Absences and returns in the order in which they were reported, such as "off 0", "back 0".
    std::vector<std::string> absences;

private:
    // Ends a hand for both a claim and the time limit. The flag is cleared before the table is
    // told, so that whatever finishHand leads to finds no hand running, and a new hand begun from
    // there would keep its own flag.
    void finish(HandResult result) {
        m_running = false;
        m_table.finishHand(std::move(result));
    }

    Table& m_table;
    bool m_running = false;
};

// Two games under the same dealer. The first has no standing rooms; the second, reached as
// roomServer(1), has two, of one hand and of two. The table has four chairs, and bots take those
// not meant for humans: with humans = 2 there are two bots. A vote lasts an hour unless a test
// shortens it.
Options optionsFor(int humans, Seconds voteTime = Seconds{3600}) {
    const DealerFactory makeDealer = [](Table& table) { return std::make_unique<ClaimDealer>(table); };
    return {.seed = 1,
            .pace = {},
            .humans = humans,
            .voteTime = voteTime,
            .games = {{RoomClient::kKind, "麻将", makeDealer, {}},
                      {300, "常开", makeDealer, {{"one hand", 0x30, 1}, {"two hands", 0x40, 2}}}}};
}

// Reads the stored setting and not the copy in UserInfo, so a test sees what has really been
// saved.
int rememberedServer() {
    return engine::Settings::instance().integer("InGameServerID", 0);
}

class PrivateRoom : public RoomTest {
protected:
    // With one human the other three chairs go to bots, so a room starts without anyone else
    // joining.
    explicit PrivateRoom(const Options& options = optionsFor(1)) : RoomTest(options) {
        // Counts deals over the whole test, across rooms and games.
        table.addNetCB(
            SUB_S_DEAL, [this](const void* /*data*/, int /*size*/) { ++deals; }, "deal");
    }
    // Adds a check to each test of the fixtures below: the client may have logged no error by the
    // end.
    ~PrivateRoom() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    // The table can be on screen before the room's record has come, and until then its number is
    // 0. A failed ASSERT in these helpers leaves the helper but not the test that called it.
    void awaitTable() {
        ASSERT_TRUE(runUntil([&] { return table.shown && table.room.dwRoomNum != 0; }));
    }
    // Waits for the exact total since the test began. Asking again for a deal already counted
    // returns at once, but a number that has been passed is never met.
    void awaitDeal(int count) {
        ASSERT_TRUE(runUntil([&] { return deals == count; }));
    }
    // Looks for a part of the banner, since the server's sentences may say more than the words
    // given.
    void awaitBanner(const std::string& text) {
        ASSERT_TRUE(runUntil([&] { return client.banner().find(text) != std::string::npos; })) << client.banner();
    }
    // Claims and waits for the end of the hand. Between hands the player is back to US_SEATED;
    // after the last hand the totals arrive, and they end the wait as well.
    void claimHand() {
        GameBase::SendSocketData(SUB_C_CLAIM);
        ASSERT_TRUE(runUntil([&] { return table.myStatus() == US_SEATED || table.totals; }));
    }
    // The button only raises a question, and the request goes out when that is confirmed. Tests
    // can still read the question afterwards.
    void askToDismiss() {
        client.privateScreen->Button_DismissPrivate(nullptr, nullptr);
        client.confirm();
    }

    PlainTable& table = *add(engine::make<PlainTable>(client));
    int deals = 0;
};

/// The user owns a room in which a friend sits too, and the first hand has been dealt.
class SharedRoom : public PrivateRoom {
protected:
    explicit SharedRoom(const Options& options = optionsFor(2)) : PrivateRoom(options) {}

    // The friend needs the room's number to join, hence the wait for the table first. The client
    // gets ready by itself, so the friend's readiness is what starts the hand. A fatal failure in
    // here keeps the test body from running.
    void SetUp() override {
        client.createRoom();
        awaitTable();
        ASSERT_TRUE(guest.join(table.room.dwRoomNum));
        guest.getReady();
        awaitDeal(1);
    }

    Account& friendAccount = addAccount("小红");
    // Built from friendAccount, so it has to be declared after it.
    RoomGuest guest{roomServer(), friendAccount};
};

TEST_F(PrivateRoom, IsPlayedToItsTotalsAgainstBotsAndRecorded) {
    // Choice 0 plays four hands and costs one card, as the checks below show; 0x22 must come back
    // as the room's rule mask.
    client.createRoom(0, 0x22);
    awaitDeal(1);
    const DWORD number = table.room.dwRoomNum;
    // A room's number contains its server: the first two digits less 10. Number 110000, for
    // example, belongs to server 1.
    EXPECT_EQ(serverOfRoom(static_cast<int>(number)), client.getActServerID());
    EXPECT_EQ(rememberedServer(), client.getActServerID());
    EXPECT_EQ(table.room.dwGameRuleMask, 0x22U);
    EXPECT_EQ(table.room.dwCreatorID, me.userId);
    ASSERT_EQ(table.players().size(), 4U);
    EXPECT_EQ(table.getSelfGamePlayer()->GetNickName(), "小明");
    EXPECT_EQ(table.getBasePlayerByChairID(1)->GetNickName(), "湘江老李");
    // The address of the picture comes after the player himself, so it is waited for.
    ASSERT_TRUE(runUntil([&] { return !table.getBasePlayerByChairID(3)->GetHeadHttp().empty(); }));

    // Scores add up over the hands: after the second they are 6, -2, -2, -2. The ready sent after
    // the fourth hand must not start a fifth, which the count of deals at the end confirms.
    for (int hand = 1; hand <= 4; ++hand) {
        awaitDeal(hand);
        EXPECT_EQ(table.room.dwPlayCount, static_cast<DWORD>(hand));
        claimHand();
        EXPECT_THAT(table.room.kScore, ElementsAre(3 * hand, -hand, -hand, -hand));
        GameBase::sendReady();
    }

    ASSERT_TRUE(table.totals);
    EXPECT_THAT(table.totals->lPlayerWinLose, ElementsAre(12, -4, -4, -4));
    // Eight counters for each of four chairs. Chair 0 has won four hands, counted at index 0, and
    // chair 3 has been charged four times, at index 3 * 8 + 2 = 26.
    std::vector<BYTE> counters(32);
    counters[0] = counters[3 * 8 + 2] = 4;
    EXPECT_EQ(table.totals->cbCounters, counters);
    // With the last hand played, neither the client nor the account is bound to the server any
    // more, though the table is still open.
    EXPECT_EQ(rememberedServer(), UserInfo::kNoServer);
    EXPECT_EQ(me.serverId, 0);

    ASSERT_EQ(state.battleRecords().size(), 1U);
    const auto& record = state.battleRecords().front();
    EXPECT_EQ(record.iRoomNum, static_cast<int>(number));
    ASSERT_EQ(record.kRecordChild.size(), 4U);
    // The last hand's replay is the number 4 in four bytes, lowest first.
    EXPECT_EQ(record.kRecordChild.back().kRecordData, datastream("\4\0\0\0", 4));

    table.Button_ExitGameBase(nullptr, nullptr);
    // The client shows its room cards as getUserInsure, and after the exit that must have caught
    // up with the one card spent.
    ASSERT_TRUE(runUntil([&] { return UserInfo::Instance()->getUserInsure() == State::kWelcomeRoomCards - 1; }));
    EXPECT_FALSE(table.shown);
    EXPECT_THAT(table.players(), IsEmpty());
    EXPECT_EQ(deals, 4);
}

TEST_F(PrivateRoom, SaysWhyItCannotBeCreatedOrJoined) {
    // Digits 99 would mean server 89, which is not listed. The client finds that out alone, so the
    // banner is there without a wait.
    client.typeRoomNumber(990000);
    EXPECT_EQ(client.banner(), utility::getScriptString("JoinRoomNumError"));

    // Server 1 exists, so this number gets as far as the server, which knows no such room.
    client.typeRoomNumber(110000);
    awaitBanner("房间不存在");

    // Where a room takes one human, its owner alone fills it, although bots hold the other chairs.
    RoomGuest owner(roomServer(), addAccount("小红"));
    ASSERT_TRUE(owner.create());
    client.typeRoomNumber(owner.roomInfo().dwRoomNum);
    awaitBanner("房间人数已满");

    client.createRoom(7);
    awaitBanner("无法创建");

    // Changes the account on the server's side. One card would pay for choice 0 but is too little
    // for choice 1.
    me.roomCards = 1;
    client.createRoom(1);
    awaitBanner("房卡不足");

    // The client still sends the password it logged on with, so here the logon itself is refused
    // and the link ends up down.
    me.password = "changed";
    client.createRoom();
    awaitBanner("密码错误");
    EXPECT_EQ(IServerItem::get()->GetServiceStatus(), enServiceStatus::LinkDown);
    EXPECT_EQ(table.timesShown, 0);
}

TEST_F(PrivateRoom, IsNotCreatedOnAServerThatSleeps) {
    // The notice names the server by its port. The client has to fetch it before it drops the
    // server from its choice, hence the request and the wait.
    state.notices["SleepServer"] = joinedText("1:", roomServer().port());
    client.privateScreen->ReqNotEnterServerID();
    ASSERT_TRUE(runUntil([&] { return !client.privateScreen->getGameServerByKind(RoomClient::kKind, 8); }));
    client.createRoom();
    // Checked without a wait: with no server to choose, the client answers at once.
    EXPECT_EQ(client.banner(), "Game Server Not Find");
}

TEST_F(PrivateRoom, KeypadShowsSixDigitsAtMost) {
    // Joins the six places into one string; an empty place adds nothing.
    const auto shown = [&] {
        std::string digits;
        for (int place = 0; place < 6; ++place)
            digits += WidgetFun::getText(scene, joinedText("JoinTxt", place));
        return digits;
    };
    // Deleting from an empty number must do nothing. After that the seventh digit typed is
    // ignored: 9876543 shows as 987654.
    client.privateScreen->Button_JoinNumDel(nullptr, nullptr);
    client.typeRoomNumber(9876543);
    EXPECT_EQ(shown(), "987654");
    client.privateScreen->Button_JoinNumDel(nullptr, nullptr);
    EXPECT_EQ(shown(), "98765");
    client.privateScreen->Button_JoinNumReset(nullptr, nullptr);
    EXPECT_EQ(shown(), "");
}

TEST_F(PrivateRoom, AStandingOneIsFreeIsRecordedAndOpensAgain) {
    // The first standing room, which has the mask 0x30 and lasts one hand, so a single claim
    // brings the totals.
    const DWORD number = roomServer(1).standingNumber(0);
    client.typeRoomNumber(number);
    awaitDeal(1);
    EXPECT_EQ(table.room.dwGameRuleMask, 0x30U);
    claimHand();
    ASSERT_TRUE(table.totals);

    IServerItem::get()->sendRecord(MDM_GR_PRIVATE, SUB_GR_AGAIN_PRIVATE, CMD_GR_Again_Private{});
    // The second deal of the test but the first of the new game: same number, same four players,
    // scores back at zero. There is still one battle record, because the new game has not ended.
    awaitDeal(2);
    EXPECT_EQ(table.room.dwRoomNum, number);
    EXPECT_THAT(table.room.kScore, ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(table.players().size(), 4U);
    EXPECT_EQ(me.roomCards, State::kWelcomeRoomCards);
    ASSERT_EQ(state.battleRecords().size(), 1U);
    EXPECT_EQ(state.battleRecords().front().iRoomNum, static_cast<int>(number));
}

TEST_F(PrivateRoom, KeepsTheSeatOfOneWhoWalksOutInMidHand) {
    client.createRoom();
    awaitDeal(1);
    const DWORD number = table.room.dwRoomNum;
    table.Button_ExitGameBase(nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] { return !table.shown; }));

    // A number on the other server. Having a seat in a running game, the user is not let in there
    // but is told the number of his own room.
    client.typeRoomNumber(roomServer(1).standingNumber(0));
    awaitBanner(std::to_string(number));

    // Asking for a new room leads back to the old one too, as long as its game runs.
    client.createRoom();
    awaitTable();
    EXPECT_EQ(table.room.dwRoomNum, number);
}

TEST_F(PrivateRoom, NewerLinkOfTheSameUserTakesTheSeatOver) {
    client.createRoom();
    awaitDeal(1);
    // Logs on with the account that the client is using, which pushes the client's link out.
    RoomGuest elsewhere(roomServer(), me);
    awaitBanner("别处登录");
    // Time enough for the client to come back by itself, as it does after a lost link. Here it
    // must not, or the two links would take the seat from each other in turn.
    runSeconds(5);
    EXPECT_FALSE(table.shown);
    EXPECT_TRUE(elsewhere.isConnected());
    EXPECT_EQ(elsewhere.users.at(me.userId).cbUserStatus, US_PLAYING);
}

class GatheringRoom : public PrivateRoom {
protected:
    // With three humans expected and two present, one chair stays empty and no hand starts, so the
    // tests see a room that is still gathering.
    GatheringRoom() : PrivateRoom(optionsFor(3)) {}

    Account& friendAccount = addAccount("小红");
    RoomGuest guest{roomServer(), friendAccount};
};

TEST_F(GatheringRoom, IsJoinedByNumberAndLeftAgain) {
    ASSERT_TRUE(guest.create());
    client.typeRoomNumber(guest.roomInfo().dwRoomNum);
    awaitTable();
    EXPECT_EQ(table.getSelfChairID(), 1);
    // The local user is listed first although he sits in chair 1; the friend, who created the
    // room, has chair 0. The third is the one bot.
    EXPECT_THAT(table.userIds(), ElementsAre(me.userId, friendAccount.userId, testing::Ge(State::kFirstBotId)));
    // The client has got ready without being asked to, and the friend is told so.
    ASSERT_TRUE(runUntil([&] { return guest.users.at(me.userId).cbUserStatus == US_READY; }));

    askToDismiss();
    awaitBanner("只有房主");

    table.Button_ExitGameBase(nullptr, nullptr);
    // Before the first hand, leaving gives up the seat at once, whereas in mid-hand it is kept.
    ASSERT_TRUE(runUntil([&] { return !table.shown && !guest.users.contains(me.userId); }));
    EXPECT_EQ(me.serverId, 0);
}

TEST_F(GatheringRoom, AStandingOneHasNoOwnerAmongThePlayers) {
    const DWORD number = roomServer(1).standingNumber(0);
    client.typeRoomNumber(number);
    awaitTable();
    RoomGuest second(roomServer(1), friendAccount);
    ASSERT_TRUE(second.join(number));
    // Creator 0 is no user's id, so nobody at the table passes for the owner, and the request to
    // dismiss is refused.
    EXPECT_EQ(table.room.dwCreatorID, 0U);
    EXPECT_EQ(second.roomInfo().dwCreatorID, 0U);

    askToDismiss();
    awaitBanner("只有房主");
    table.Button_ExitGameBase(nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] { return !second.users.contains(me.userId); }));
    // Gives a dismissal time to arrive before the check that none has come.
    runSeconds(1);
    EXPECT_TRUE(second.received(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS).empty());
    EXPECT_EQ(roomServer(1).roomOf(friendAccount.userId), roomServer(1).room(number));
    // Without this the comparison above would also hold if both sides were null.
    EXPECT_NE(roomServer(1).room(number), nullptr);
}

TEST_F(GatheringRoom, IsDismissedByItsOwnerForFree) {
    client.createRoom();
    awaitTable();
    const DWORD number = table.room.dwRoomNum;
    ASSERT_TRUE(guest.join(number));

    askToDismiss();
    // Before the first hand the owner is asked another question than during a game, and the room
    // closes without a vote, even with a friend in it.
    EXPECT_EQ(client.question(), utility::getScriptString("PrivateTxt0"));
    awaitBanner("房间已解散");
    EXPECT_FALSE(table.shown);
    EXPECT_EQ(me.roomCards, State::kWelcomeRoomCards);
    // The number is no longer valid once the room is gone.
    EXPECT_FALSE(guest.join(number));
}

TEST_F(SharedRoom, CarriesTalkOfAllFourTypesBothWays) {
    AudioCapture audio;
    const TempDirectory farm;
    ASSERT_TRUE(engine::Files::instance().setWritableDirectory(farm.path("farm/")));

    // As many frames of the lowest rate as a packet holds, and the rest of the packet's room in frames of no data.
    std::string clip = "#!AMR\n";
    // A frame is 13 bytes: the header byte 0x04 and 12 bytes of data. Less than one frame's room
    // is left after the loop, and the one-byte frames bring the clip to exactly MAX_TALK_VOICE.
    while (clip.size() + 13 <= MAX_TALK_VOICE)
        clip += '\x04' + std::string(12, '\0');
    clip.resize(MAX_TALK_VOICE, '\x7C');

    // One byte over the limit. It is refused before anything is sent, so the friend hears four
    // messages and not five.
    GameBase::sendTalkFile(0, files.write("long.amr", clip + '\x7C'));
    EXPECT_EQ(client.banner(), "Record Error");
    GameBase::sendTalkFile(0, files.write("clip.amr", clip));
    // 126 letters and a character of three bytes make 129, one more than the 128 of the text
    // field. The character is dropped whole and not split, which leaves the 126 letters.
    GameBase::sendTalkString(0, std::string(126, 'a') + "好");
    GameBase::sendTalkDefine(0, "快点");
    GameBase::sendTalkBiaoQing(0, "smile");

    const auto& heard = guest.received(MDM_GF_FRAME, SUB_GF_TABLE_TALK);
    ASSERT_TRUE(runUntil([&] { return heard.size() == 4; }));
    // The head of a talk message is 134 bytes: type, chair, 128 of text and 4 for the length of
    // the clip. The clip follows it.
    EXPECT_EQ(std::string(heard[0].bytes.begin() + 134, heard[0].bytes.end()), clip);
    EXPECT_EQ(heard[1].bytes.size(), 134U);

    // The friend claims the owner's chair, and leaves the text without a terminator.
    const std::string unterminated = std::string("\1\0", 2) + std::string(128, 'b') + "cccc";
    guest.send(MDM_GF_FRAME, SUB_GF_TABLE_TALK, {unterminated.data(), unterminated.size()});
    // The client's own four messages come back to it as well, and the friend's is the fifth. That
    // one must carry his real chair, 1, and text cut at the 128 bytes of the field.
    ASSERT_TRUE(runUntil([&] { return table.talks.size() == 5; }));

    using Talk = PlainTable::Talk;
    EXPECT_THAT(table.talks, ElementsAre(Talk{0, TALK_VOICE, ""}, Talk{0, TALK_TEXT, std::string(126, 'a')},
                                         Talk{0, TALK_PHRASE, "快点"}, Talk{0, TALK_EMOTICON, "smile"},
                                         Talk{1, TALK_TEXT, std::string(128, 'b')}));
    EXPECT_THAT(audio.effects(), ElementsAre(farm.path("farm/TableTalk1.wav")));
}

// Any player at the table may send clips, as many as he likes.
TEST_F(SharedRoom, KeepsAVoiceClipOnlyWhileItIsPlayed) {
    const TempDirectory farm;
    const std::string profile = farm.path("farm/");
    ASSERT_TRUE(engine::Files::instance().setWritableDirectory(profile));
    const auto filesInProfile = [&] { return std::distance(std::filesystem::directory_iterator(profile), {}); };

    // From the friend's chair: nearly as many frames of the lowest rate as a packet holds.
    constexpr int kFrames = 1200;
    // A header of 6 bytes and 1200 frames of 13 give 15606 bytes.
    std::string clip = "#!AMR\n";
    for (int frame = 0; frame < kFrames; ++frame)
        clip += '\x04' + std::string(12, '\0');
    const auto clipSize = static_cast<DWORD>(clip.size());
    // Built by hand as type 0, chair 1, an empty text, the length of the clip and the clip.
    const std::string talk = std::string("\0\1", 2) + std::string(128, '\0') +
                             std::string(reinterpret_cast<const char*>(&clipSize), sizeof clipSize) + clip;

    // What each clip played held when it was asked for.
    std::vector<std::size_t> played;
    // The file is read inside the callback because it is removed after playing. A missing file
    // counts as 0 bytes and fails the comparison of sizes below.
    engine::Audio::instance().setObserver([&](const engine::Audio::Request& request) {
        if (request.kind == engine::Audio::Request::Kind::Effect)
            played.push_back(engine::Files::instance().read(request.file).value_or("").size());
    });
    constexpr std::size_t kClips = 200;
    std::ptrdiff_t mostFiles = 0;
    for (std::size_t sent = 1; sent <= kClips; ++sent) {
        guest.send(MDM_GF_FRAME, SUB_GF_TABLE_TALK, {talk.data(), talk.size()});
        // Each clip is waited for before the next is sent, and the directory is counted on every
        // check, so that the peak is seen and not just the end.
        ASSERT_TRUE(runUntil([&] {
            mostFiles = std::max(mostFiles, filesInProfile());
            return played.size() == sent;
        }));
    }
    // The observer refers to variables of this test and has to be gone before they are.
    engine::Audio::instance().setObserver({});

    // 44 bytes of WAV header and 320 for each frame, which is 160 samples of 16 bits: 44 + 1200 *
    // 320 = 384044.
    EXPECT_EQ(played, std::vector<std::size_t>(kClips, 44 + kFrames * 320)) << "a whole WAV file for each clip";
    EXPECT_EQ(std::ranges::count(table.talks, PlainTable::Talk{1, TALK_VOICE, ""}), std::ssize(played));
    EXPECT_EQ(filesInProfile(), 0);
    EXPECT_LE(mostFiles, 2);

    // A run that was killed while it played a clip leaves its files, which the next one removes.
    for (const char* name : {"TableTalk7.arm", "TableTalk7.wav", "TableTalk.wav", "TableTalk8.arm.keep", "notes.txt"})
        farm.write(joinedText("farm/", name), "x");
    // Takes the two files with a number and the exact ending. A name without a number, one with a
    // further ending and a foreign file stay.
    GameBase::removeLeftoverClips();
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(profile))
        kept.push_back(entry.path().filename());
    EXPECT_THAT(kept, testing::UnorderedElementsAre("TableTalk.wav", "TableTalk8.arm.keep", "notes.txt"));
}

TEST_F(SharedRoom, OutlastsARefusedDismissalAndEndsOnAnAgreedOne) {
    askToDismiss();
    EXPECT_EQ(client.question(), utility::getScriptString("SureDismissPrivate"));
    ASSERT_TRUE(runUntil([&] { return table.votes.size() == 3; })) << "the owner and both bots";
    // One refusal ends the vote. It brings two messages: the count of 3 to 1 with the chair that
    // refused, then an empty count for the closed vote.
    guest.vote(false);
    ASSERT_TRUE(runUntil([&] { return table.votes.size() == 5; }));
    EXPECT_EQ(DWORD{table.votes[3].dwAgreeCount}, 3U);
    EXPECT_EQ(DWORD{table.votes[3].dwRefuseCount}, 1U);
    EXPECT_EQ(DWORD{table.votes[3].dwRefuseChairID[0]}, guest.chair());
    EXPECT_EQ(DWORD{table.votes[4].dwAgreeCount}, 0U);

    // The refused vote has left the hand running, so it can be claimed; with further hands to come
    // there are no totals yet.
    claimHand();
    EXPECT_FALSE(table.totals);

    // No hand is dealt under an open vote.
    guest.vote(true);
    guest.vote(true);
    guest.getReady();
    ASSERT_TRUE(runUntil([&] { return table.votes.back().dwAgreeCount == 3; }));
    GameBase::sendReady();
    ASSERT_TRUE(runUntil([&] { return table.myStatus() == US_READY; }));
    // Now the owner's request is the fourth agreement. The game ends with the scores of the one
    // hand played, and no second hand has been dealt although all were ready.
    askToDismiss();
    ASSERT_TRUE(runUntil([&] { return table.totals.has_value(); }));
    EXPECT_THAT(table.totals->lPlayerWinLose, ElementsAre(3, -1, -1, -1));
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(state.battleRecords().size(), 1U);
}

TEST_F(SharedRoom, PlaysAgainTogetherUnderANewNumber) {
    const DWORD first = table.room.dwRoomNum;
    askToDismiss();
    guest.vote(true);
    ASSERT_TRUE(runUntil([&] { return table.totals.has_value(); }));

    // The friend asks first, so the new room is his: he leaves the old table, which drops to three
    // players, and he pays the card. The client's own request then takes it to the same new room.
    guest.send(MDM_GR_PRIVATE, SUB_GR_AGAIN_PRIVATE, CMD_GR_Again_Private{});
    guest.getReady();
    ASSERT_TRUE(runUntil([&] { return table.players().size() == 3; }));
    IServerItem::get()->sendRecord(MDM_GR_PRIVATE, SUB_GR_AGAIN_PRIVATE, CMD_GR_Again_Private{});
    awaitDeal(2);
    EXPECT_NE(table.room.dwRoomNum, first);
    EXPECT_EQ(table.room.dwRoomNum, guest.roomInfo().dwRoomNum);
    EXPECT_EQ(table.players().size(), 4U);
    EXPECT_EQ(friendAccount.roomCards, State::kWelcomeRoomCards - 1);
}

class ShortVote : public SharedRoom {
protected:
    // Fifty milliseconds for a vote, so that the time limit decides it and not an answer.
    ShortVote() : SharedRoom(optionsFor(2, Seconds{0.05})) {}
};

// The friend cannot answer while offline, and when the time is up his silence counts as a yes. His
// account must be released too, or he would still be bound to a room that has ended.
TEST_F(ShortVote, TakesThoseWhoAreAwayToAgree) {
    guest.disconnect();
    ASSERT_TRUE(runUntil([&] { return table.getBasePlayerByChairID(1)->GetUserStatus() == US_OFFLINE; }));
    askToDismiss();
    ASSERT_TRUE(runUntil([&] { return table.totals.has_value(); }));
    EXPECT_EQ(friendAccount.serverId, 0);
    EXPECT_EQ(roomServer().roomOf(friendAccount.userId), nullptr);
}

class Recovery : public SharedRoom {
protected:
    // Expects a single failure to have happened during hand 1. The number is taken from the
    // server, since the client's own record may be out of date.
    void expectBackInTheSameSeat() {
        const DWORD number = myRoom().terms().number;
        ASSERT_TRUE(runUntil([&] { return table.timesShown == 2 && table.room.dwRoomNum == number; }));
        EXPECT_EQ(table.scene, std::pair(int{kStatusPlaying}, std::string("hand 1 chair 0")));
        // One absence and one return: a second reconnection would add to this list.
        EXPECT_THAT(dynamic_cast<ClaimDealer&>(myRoom().dealer()).absences, ElementsAre("off 0", "back 0"));

        // Past every timer that the failure has set.
        runSeconds(20);
        EXPECT_EQ(table.timesShown, 2);
        EXPECT_EQ(table.getSelfChairID(), 0);
        EXPECT_EQ(table.players().size(), 4U);
        EXPECT_EQ(guest.users.at(me.userId).cbUserStatus, US_PLAYING);
        // Being shown the table is not enough: the returned player must be able to play on.
        claimHand();
    }
};

TEST_F(Recovery, AfterFifteenSecondsWithoutAHeartbeat) {
    // Much longer than fifteen seconds, which shows that heartbeats alone keep an idle link up.
    runSeconds(40);
    roomServer().setSendsHeartbeats(false);
    // Less than fifteen, with a margin because the last heartbeat came some time before they were
    // switched off.
    runSeconds(13.5);
    EXPECT_EQ(table.timesShown, 1);
    EXPECT_TRUE(table.shown);

    ASSERT_TRUE(runUntil([&] { return !table.shown; }));
    EXPECT_EQ(WidgetFun::getText(scene, "NoticeMsg1"), utility::getScriptString("NetReconnectError"));
    // Switched on again before the client returns, or the new link would be lost in the same way.
    roomServer().setSendsHeartbeats(true);
    expectBackInTheSameSeat();
}

TEST_F(Recovery, AfterTheServerClosesTheSocket) {
    roomServer().cutLink(me.userId);
    ASSERT_TRUE(runUntil([&] { return guest.users.at(me.userId).cbUserStatus == US_OFFLINE; }));
    // A cut link does not close the table at once, even though the other players already see the
    // user as offline.
    EXPECT_TRUE(table.shown);
    expectBackInTheSameSeat();
}

TEST_F(Recovery, AfterTheBackground) {
    // Going to the background and back at once still counts as one absence, which the shared check
    // expects.
    client.applicationDidEnterBackground();
    client.applicationWillEnterForeground();
    expectBackInTheSameSeat();
}

TEST_F(Recovery, AfterLeavingByTheBackKeyAndLoggingOnAgain) {
    // The first press is taken by the open table and asks a question. With the table closed the
    // key is no longer handled, hence false below.
    EXPECT_TRUE(client.BackKey());
    EXPECT_EQ(client.question(), utility::getScriptString("GameExitKeyBack"));
    client.confirm();
    EXPECT_FALSE(table.shown);
    EXPECT_FALSE(client.BackKey());

    // Forgets the server that the client remembers, so that the way back has to come from the new
    // logon.
    UserInfo::Instance()->setPrivateInGameServerID(UserInfo::kNoServer);
    logOn(me);
    expectBackInTheSameSeat();
}

TEST_F(Recovery, EndsInTheLobbyWhenTheRoomIsGoneByThen) {
    askToDismiss();
    ASSERT_TRUE(runUntil([&] { return table.votes.size() == 3; }));
    roomServer().cutLink(me.userId);
    // The fourth agreement ends the game while the client is away. On its return there is no seat,
    // so the table closes and the remembered server is cleared as well.
    guest.vote(true);
    ASSERT_TRUE(runUntil([&] { return !table.shown; }));
    EXPECT_EQ(rememberedServer(), UserInfo::kNoServer);
}

TEST(FakeTable, RunsADealersTimersOnItsOwnClock) {
    FakeTable table;
    ClaimDealer dealer(table);
    dealer.startHand();
    // One message for each of the four chairs.
    EXPECT_EQ(table.sent.size(), 4U);
    table.advance(kHandTime / 2);
    EXPECT_THAT(table.results, IsEmpty());
    // The two halves add up to exactly the limit, at which the timer is due.
    table.advance(kHandTime / 2);
    EXPECT_EQ(table.results.size(), 1U);

    dealer.startHand();
    dealer.onMessage(2, SUB_C_CLAIM, {});
    // A timer left over from the claimed hand would later end the following one as drawn.
    EXPECT_FALSE(table.runNextTimer());
}

} // namespace
