// The room client against a server that says what the stand-in never would. Requests are compared with literal bytes.
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "Tests/GameLib/Room/PlainTable.h"
#include "Tests/Support/Net/ScriptedServer.h"

#include <gmock/gmock.h>

using standin::Payload;
using testing::ElementsAre;
using testing::IsEmpty;
using Message = ScriptedServer::Message;

namespace {

// Checks how the room client speaks and reads its protocol, against a ScriptedServer that takes
// its requests and sends nothing by itself. A test opens a link with connect, then plays the
// server by passing messages straight to the client's read handler, and looks at the requests, the
// table, the banner or the log. The usual order is logon, configuration, users, end of logon
// (1/102), table; sitDown goes through all of it. The accounts, server list and room object are
// shared singletons, which the RoomLink fixture fills before each test.
constexpr DWORD kMe = 0x0101;
// Room numbers from 120000 to 129999 lead to this server, as the first two digits are the server's
// id plus 10.
constexpr WORD kServerId = 2;
constexpr tagUserStatus kStanding{INVALID_TABLE, INVALID_CHAIR, US_STANDING};

/// Its requests go unanswered.
class SilentPlaza {
public:
    // Points the client's settings at a listener whose callbacks are empty, so that lobby requests
    // stay on this machine and bring nothing back.
    SilentPlaza() {
        ScriptDataManager::getInterface()->setValue<std::string>("address", standin::kLoopback);
        ScriptDataManager::getInterface()->setValue("Port", int{m_listener.port()});
    }

private:
    standin::EventLoop m_loop;
    // Needs the loop to exist, so it is declared after it.
    standin::Listener m_listener{m_loop, {}, {}};
};

class RoomLink : public NetTest {
protected:
    // Runs after the members below are built, so list can already ask the scripted server for its
    // port.
    RoomLink() {
        tagGlobalUserData* const user = UserInfo::Instance()->getUserData();
        user->dwUserID = kMe;
        setFieldText(user->szPassword, "secret");
        list(kServerId);
    }

    /// The kind itself is never listed.
    void list(WORD serverId, DWORD users = 0, WORD type = SERVER_TYPE_PRIVATE, int port = 0) {
        tagGameServer listed{};
        listed.wKindID = RoomClient::kKind;
        listed.wServerID = serverId;
        listed.wServerType = type;
        // Port 0 means the scripted server. Listing an id again changes its entry, which tests use
        // to set the number of users.
        listed.wServerPort = static_cast<WORD>(port != 0 ? port : server.port());
        listed.dwOnLineCount = users;
        setFieldText(listed.szServerAddr, standin::kLoopback);
        CServerListData::shared()->InsertGameServer(&listed);
    }

    /// Hands the message to the client as its socket would, and returns whether it is accepted.
    bool feed(int main, int sub, const Payload& payload = {}) {
        return room.onEventTCPSocketRead(main, sub, payload.bytes.data(), static_cast<int>(payload.bytes.size()));
    }
    bool feedBytes(int main, int sub, const std::string& bytes) {
        return feed(main, sub, {bytes.data(), bytes.size()});
    }

    // Announces a user: a fixed head followed by his texts as raw fields.
    void enter(DWORD userId, tagUserStatus status, const std::string& fields = {}) {
        tagUserInfoHead head{};
        head.dwUserID = userId;
        head.kStatus = status;
        EXPECT_TRUE(feed(3, 100, Payload(head).append({fields.data(), fields.size()})));
    }
    // Changes the status of a user already announced; one who was not is ignored.
    void move(DWORD userId, tagUserStatus status) { EXPECT_TRUE(feed(3, 102, CMD_GR_UserStatus{userId, status})); }

    // Returns the logon request, so a test that calls this begins with no message waiting.
    Message connect() {
        client.connectGameServerByServerID(kServerId);
        return server.receive();
    }
    // Accepts the logon and describes a room with four chairs to a table.
    void configure() {
        feed(1, 100, CMD_GR_LogonSuccess{0x20000000, 7});
        feed(2, 101, CMD_GR_ConfigServer{4, 4, {}});
    }
    /// Up to the first seat of table 1.
    void sitDown() {
        connect();
        configure();
        enter(kMe, {1, 0, US_READY});
        feed(1, 102);
        // Takes the request that follows, so that the test receives only what it causes itself.
        server.receive();
        // The open table has no players until the user is announced again.
        enter(kMe, {1, 0, US_READY});
    }

    ScriptedServer server;
    SilentPlaza plaza;
    RoomClient client{scene};
    PlainTable& table = *add(engine::make<PlainTable>(client));
    // Bound after client: get() gives null while no room object exists.
    CServerItem& room = static_cast<CServerItem&>(*IServerItem::get());
};

TEST_F(RoomLink, SendsItsRequestsByteForByte) {
    client.createRoom(1, 0x04030201);
    // Numbers go out lowest byte first, so the user id 0x0101 reads 01010000, and the password
    // fills a fixed field of 66 bytes.
    EXPECT_EQ(server.receive(),
              (Message{1, 1, fromHex("03000a06 00000000 03000606 01010000") + padded("secret", 66) + fromHex("c800")}));
    configure();
    EXPECT_EQ(UserInfo::Instance()->getUserRight(), 0x20000000U);
    enter(kMe, kStanding);
    feed(1, 102);
    // Both ids are 0xFFFF: with no seat yet, the client asks for one without naming a table or a
    // chair.
    EXPECT_EQ(server.receive(), (Message{3, 3, padded(fromHex("ffff ffff"), 37)}));
    // A second connection is refused while this link is up.
    EXPECT_FALSE(room.ConnectServer(client.SearchGameServer(kServerId), 0, 0));

    // Two of these bring out one request to create a room; the message received after it already
    // belongs to the next step.
    feedBytes(10, 401, "short");
    feed(10, 401);
    // Choice 1 and then the mask 0x04030201, whose bytes appear as 01 02 03 04.
    EXPECT_EQ(server.receive(), (Message{10, 402, padded(fromHex("00 01 00 01020304"), 39)}));

    move(kMe, {3, 2, US_SEATED});
    EXPECT_EQ(server.receive(), (Message{100, 1, fromHex("00 03000606 03000606")}));
    enter(kMe, {3, 2, US_SEATED});
    EXPECT_EQ(server.receive(), (Message{100, 2, ""}));

    client.privateScreen->Button_DismissPrivateNot(nullptr, nullptr);
    EXPECT_EQ(server.receive(), (Message{10, 406, fromHex("00")}));
    GameBase::sendTalkBiaoQing(2, "smile");
    // Type 3, chair 2 and the name, padded over the text field of 128 bytes and the 4 of a length
    // that stays 0.
    EXPECT_EQ(server.receive(), (Message{100, 12, fromHex("03 02") + padded("smile", 132)}));
    table.Button_ExitGameBase(nullptr, nullptr);
    EXPECT_EQ(server.receive(), (Message{3, 4, fromHex("0300 0200 00")}));

    client.typeRoomNumber(123456);
    server.receive();
    feed(10, 401);
    // The number typed was kept until the server was ready for it: 123456 is 0x0001E240, sent as
    // 40 e2 01 00.
    EXPECT_EQ(server.receive(), (Message{10, 404, fromHex("40e20100")}));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(RoomLink, ReadsTheStreamedRoomRecordsInWireOrder) {
    sitDown();
    // Fields follow one another without gaps. The scores are a list with its count in front: 2,
    // then 5 and -3. The final cc shows that reading went on at the right place after the list.
    feedBytes(10, 405, fromHex("aa bb 06000000 01 02000000 40e20100 01010000 08000000 02000000 05000000 fdffffff cc"));
    EXPECT_EQ(std::tuple(table.room.dwGameRuleMask, table.room.cbStarted, table.room.dwPlayCount, table.room.dwRoomNum,
                         table.room.dwCreatorID, table.room.dwPlayTotal, table.room.cbReservedLast),
              std::tuple(6U, 1, 2U, 123456U, kMe, 8U, 0xCC));
    EXPECT_THAT(table.room.kScore, ElementsAre(5, -3));

    // Two lists: one value of eight bytes, -2, and then two counters of one byte, 7 and 9.
    feedBytes(10, 407, fromHex("01000000 feffffffffffffff 02000000 0709"));
    ASSERT_TRUE(table.totals);
    EXPECT_THAT(table.totals->lPlayerWinLose, ElementsAre(-2));
    EXPECT_THAT(table.totals->cbCounters, ElementsAre(7, 9));
}

TEST_F(RoomLink, RejectsRecordsOfTheWrongSize) {
    struct Case {
        int main;
        int sub;
        std::size_t size;
        bool accepted;
    };
    // Many cases lie right at a limit: 3/103 fails with 4 bytes and passes with 5, and 200/1
    // passes with 16376 and fails with 16377. A size may be accepted and still have no effect, as
    // with 100/12, which adds no talk.
    const Case cases[] = {
        {2, 101, 9, false},   {3, 100, 77, false},     {3, 101, 55, false},    {3, 101, 60, true},
        {3, 102, 8, false},   {3, 102, 12, true},      {3, 103, 4, false},     {3, 103, 5, true},
        {9, 401, 7, false},   {9, 404, 0, true},       {9, 404, 51, false},    {9, 409, 19, false},
        {9, 407, 3, true},    {10, 403, 13, false},    {10, 403, 12, true},    {10, 406, 807, false},
        {10, 405, 3, true},   {100, 100, 3, false},    {100, 12, 133, true},   {100, 200, 4, false},
        {1000, 1, 13, false}, {100, 10, 16377, false}, {200, 1, 16377, false}, {200, 1, 16376, true},
        {1000, 2, 0, true},   {4, 100, 1, true},       {2, 101, 12, true},
    };
    sitDown();
    for (const Case& one : cases) {
        EXPECT_EQ(feedBytes(one.main, one.sub, std::string(one.size, '\0')), one.accepted)
            << one.main << '/' << one.sub << " of " << one.size;
    }
    EXPECT_THAT(table.talks, IsEmpty());
    EXPECT_TRUE(table.shown);

    // Kept out of the table because it ends the link: the size is right, but 101 chairs are too
    // many, and the game closes with it.
    EXPECT_FALSE(feed(2, 101, CMD_GR_ConfigServer{1, 101, {}}));
    EXPECT_FALSE(table.shown);
    EXPECT_EQ(room.GetServiceStatus(), enServiceStatus::LinkDown);
}

TEST_F(RoomLink, SurvivesALogonThatBringsNoUser) {
    connect();
    configure();
    // The logon ends without the user ever having been announced, so there is no own user and no
    // table. Later requests and messages must cope with that.
    EXPECT_TRUE(feed(1, 102));
    EXPECT_EQ(client.banner(), "No Table");
    EXPECT_FALSE(room.PerformStandUpAction());
    EXPECT_TRUE(feed(100, 2));
    EXPECT_TRUE(feed(100, 101));
    EXPECT_FALSE(feed(200, 1)) << "no game is installed";
}

TEST_F(RoomLink, SystemMessagesShowTheirTextAndSomeCloseTheGame) {
    const std::pair<WORD, bool> types[] = {
        {0x0001, false}, {0x0002, false}, {0x0100, true}, {0x0200, true}, {0x0400, true}};
    // Sits down anew in each round, because a closing type leaves no open table behind.
    for (const auto& [type, closes] : types) {
        sitDown();
        // The bytes are 你好 in the server's GBK encoding, and the banner must have them as UTF-8.
        // The number behind them differs in each round, so an old banner cannot pass for the new
        // one.
        const std::string text = joinedText("\xC4\xE3\xBA\xC3", type);
        const CMD_GR_SystemMessage head{type, static_cast<WORD>(text.size())};
        EXPECT_TRUE(feed(1000, 1, Payload(head).append({text.data(), text.size()})));
        EXPECT_EQ(client.banner(), joinedText("你好", type));
        EXPECT_EQ(table.shown, !closes);
    }
}

TEST_F(RoomLink, SeatsTheLocalUserFirstAndOnlyThoseWhoPlayAtTheTable) {
    connect();
    configure();
    enter(kMe, kStanding);
    // Only user 2 belongs at table 1. User 3 sits at another table, 4 looks on, 5 has chair 4
    // where the last is 3, and 6 lies outside the room altogether.
    enter(2, {1, 3, US_SEATED});
    enter(3, {2, 0, US_SEATED});
    enter(4, {1, 1, US_LOOKON});
    enter(5, {1, 4, US_SEATED});
    enter(6, {900, 900, US_SEATED});
    enter(7, kStanding);
    feed(1, 102);
    move(kMe, {1, 0, US_SEATED});
    enter(8, {1, 1, US_SEATED});
    // A change of status opens the table but does not fill it; the announcement that follows does.
    EXPECT_THAT(table.players(), IsEmpty());

    enter(kMe, {1, 0, US_SEATED});
    move(7, {1, 2, US_SEATED});
    // User 99 was never announced, so this seat goes to nobody.
    move(99, {1, 2, US_SEATED});
    EXPECT_THAT(table.userIds(), ElementsAre(kMe, 2, 8, 7));
    // Users 1 to 4 of the list hold chairs 0, 3, 1 and 2, so none is free.
    EXPECT_EQ(room.GetSpaceChairId(1), INVALID_CHAIR);

    IClientUserItem* const leaving = room.SearchUserByUserID(2);
    move(2, {INVALID_TABLE, INVALID_CHAIR, US_LEFT});
    EXPECT_THAT(table.userIds(), ElementsAre(kMe, 8, 7));
    // The object of a user who left is blanked and not freed, so a pointer kept by the game stays
    // usable.
    EXPECT_EQ(leaving->GetUserID(), 0U);
    // Eight users were announced and one has left; user 99 does not count.
    EXPECT_EQ(DWORD{client.SearchGameServer(kServerId)->m_server.dwOnLineCount}, 7U);

    // A new configuration with fewer chairs arrives while somebody sits in chair 2. He stays
    // reachable there.
    feed(2, 101, CMD_GR_ConfigServer{1, 2, {}});
    move(7, {1, 2, US_READY});
    EXPECT_EQ(table.getBasePlayerByChairID(2)->GetUserStatus(), US_READY);

    move(kMe, kStanding);
    EXPECT_FALSE(table.shown);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(RoomLink, TakesTheLocalUserByItsIdWhoeverIsAnnouncedFirst) {
    connect();
    configure();
    // Another user comes first, so a client that took the first arrival for itself would fail
    // here.
    enter(2, {1, 1, US_SEATED});
    enter(kMe, {1, 0, US_SEATED});
    feed(1, 102);
    ASSERT_NE(room.GetMeUserItem(), nullptr);
    EXPECT_EQ(room.GetMeUserItem()->GetUserID(), kMe);
    EXPECT_EQ(room.GetUserAttribute().dwUserID, kMe);
    EXPECT_TRUE(table.shown);
}

TEST_F(RoomLink, ALogonThatIsNeverAnsweredIsALostLinkAfterFifteenSeconds) {
    constexpr WORD kOtherServer = 5;
    list(kOtherServer);
    connect();
    EXPECT_FALSE(client.connectGameServerByServerID(kOtherServer)) << "a logon is under way";
    EXPECT_EQ(client.getActServerID(), kServerId);

    // The two runs stop just before and just after the limit of fifteen seconds.
    runSeconds(14.9F);
    EXPECT_EQ(room.GetServiceStatus(), enServiceStatus::Connecting);
    runSeconds(0.2F);
    EXPECT_EQ(room.GetServiceStatus(), enServiceStatus::LinkDown);
    EXPECT_TRUE(runUntil([&] { return !server.isConnected(); }, 0));
    // A logon without an answer is given up and not tried again.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(RoomLink, ARequestWhoseServerCannotBeReachedSaysSoAndIsForgotten) {
    constexpr WORD kUnreachable = 3;
    standin::EventLoop loop;
    standin::Listener refusing(loop, {}, {});
    refusing.setDown(true);
    // One user here and none on the unreachable server make createRoom choose the latter, as it
    // prefers the emptiest.
    list(kServerId, 1);
    list(kUnreachable, 0, SERVER_TYPE_PRIVATE, refusing.port());
    const std::string failure = utility::getScriptString("NetError");

    const std::function<void()> requests[] = {[&] { client.createRoom(); },
                                              [&] { client.typeRoomNumber((kUnreachable + 10) * 10000 + 1); }};
    for (const auto& request : requests) {
        // Clears the banner, or the second round would find the message of the first.
        NoticeMsg::Instance()->ShowTopMsg("");
        request();
        ASSERT_TRUE(runUntil([&] { return client.banner() == failure; })) << client.banner();
        EXPECT_EQ(room.GetServiceStatus(), enServiceStatus::LinkDown);

        // Nothing is left to go out on the next link.
        connect();
        configure();
        // This message releases a request that is waiting, as in the test of the bytes, so silence
        // proves that the failed one was dropped.
        feed(10, 401);
        runFrames(2);
        EXPECT_FALSE(server.hasMessage());
        client.disconnectServer();
    }
}

TEST_F(RoomLink, ReadsAUsersTextsWithinTheirFields) {
    connect();
    // Each field is a size, an id and the text. The name has 32 bytes and is cut to 31. The group
    // name claims 33 and is dropped whole. Id 0x63 is unknown and skipped, so the next text is
    // still found. The last claims 9 bytes where 3 are left, and must not replace the name.
    enter(kMe, kStanding,
          fromHex("2000 0a00") + std::string(32, 'n') + fromHex("2100 0b00") + std::string(33, 'g') +
              fromHex("0100 6300 78") + fromHex("0200 0c00") + "uw" + fromHex("0900 0a00") + "cut");
    EXPECT_EQ(room.GetMeUserItem()->GetNickName(), std::string(31, 'n'));
    EXPECT_STREQ(room.GetMeUserItem()->GetGroupName(), "");
    EXPECT_STREQ(room.GetMeUserItem()->GetUnderWrite(), "uw");
}

TEST_F(RoomLink, AddsAChangeOfTheOwnScoreToTheAccount) {
    CGlobalUserInfo::GetInstance()->setScores(100, 10);
    sitDown();
    // The message holds totals, not changes. From 0 to 5 adds 5 to the account's 100, and from 0
    // to -2 turns 10 into 8. The same message again is no change and adds nothing.
    CMD_GR_UserScore update{kMe, {}};
    update.kScore.lScore = 5;
    update.kScore.lInsure = -2;
    update.kScore.dwWinCount = 3;
    update.kScore.dwLostCount = 1;
    feed(3, 101, update);
    feed(3, 101, update);
    EXPECT_EQ(UserInfo::Instance()->getUserScore(), 105);
    EXPECT_EQ(UserInfo::Instance()->getUserInsure(), 8);
    // Three wins in four games.
    EXPECT_FLOAT_EQ(room.GetMeUserItem()->GetUserWinRate(), 75);
}

TEST_F(RoomLink, QuickSitDownPrefersCompanyAndAsksOnce) {
    connect();
    configure();
    enter(kMe, kStanding);
    // Fills table 1, so that table 2 with its one player is the table that has both company and a
    // free chair; chair 1 is the first free one.
    for (WORD chair = 0; chair < 4; ++chair)
        enter(10 + chair, {1, chair, US_SEATED});
    enter(20, {2, 0, US_SEATED});
    feed(1, 102);
    EXPECT_TRUE(log.contains("wTableID =2  wCharID =1"));
    // The first request is still unanswered, so another is refused. A quick sit-down reports
    // success but sends nothing, as the count in the log shows.
    EXPECT_FALSE(room.PerformSitDownAction(2, 3, false, nullptr));
    EXPECT_TRUE(room.PerformQuickSitDown());
    EXPECT_EQ(log.count("PerformSitDownAction send"), 1);
}

TEST_F(RoomLink, CutsVoteCountsAndDropsTalkThatDoesNotFit) {
    sitDown();
    // All bits set makes both counts huge. They are cut to what the record can hold before anybody
    // uses them as a length.
    feedBytes(10, 406, std::string(808, '\xFF'));
    ASSERT_EQ(table.votes.size(), 1U);
    EXPECT_EQ(DWORD{table.votes[0].dwAgreeCount}, 100U);
    EXPECT_EQ(DWORD{table.votes[0].dwRefuseCount}, 99U);

    // Four messages that are dropped: a clip that claims 3 bytes and has 2, a clip of no length,
    // type 4 where the last is 3, and chair 9, which the table does not have.
    feedBytes(100, 12, padded("", 130) + fromHex("03000000 0102"));
    feedBytes(100, 12, padded("", 134));
    feedBytes(100, 12, padded(fromHex("04 00"), 134));
    feedBytes(100, 12, padded(fromHex("01 09"), 134));
    EXPECT_THAT(table.talks, IsEmpty());
}

TEST_F(RoomLink, AHandlerMayAddHandlersAndCloseTheGame) {
    std::string calls;
    const auto record = [&](char call) { return [&calls, call](const void*, int) { calls += call; }; };
    table.addNetCB(1, record('a'), "first");
    // This handler adds another to the list that is being run. The new one must wait for the next
    // message, and adding it must not disturb the run.
    table.addNetCB(
        1, [&](const void*, int) { table.addNetCB(1, record('c'), "late"); }, "adds");
    table.addNetCB(1, record('b'), "second");
    table.addNetCB(
        2, [&](const void*, int) { table.ExitGame(); }, "leaves");
    sitDown();
    // The first message gives "ab" and adds one late handler. The second gives "abc" and adds
    // another, which gets no turn, so the record ends as "ababc".
    feed(200, 1);
    feed(200, 1);
    feed(200, 2);

    // What the socket had read behind that message must not leak into the next link.
    EXPECT_TRUE(feed(200, 1));
    enter(2, {1, 1, US_SEATED});
    EXPECT_EQ(calls, "ababc");
    EXPECT_FALSE(table.shown);

    sitDown();
    EXPECT_THAT(table.userIds(), ElementsAre(kMe));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(RoomLink, AKindWithoutAGameBreaksTheLink) {
    // Stands for a game that is not installed. Without a table the seat is of no use, so the
    // client gives up the link.
    client.showTable = [](WORD /*kind*/) { return nullptr; };
    connect();
    enter(kMe, {1, 0, US_SEATED});
    feed(1, 102);
    EXPECT_EQ(room.GetServiceStatus(), enServiceStatus::LinkDown);
}

TEST_F(RoomLink, ALostGameClosesAfterThreeSeconds) {
    sitDown();
    server.close();
    ASSERT_TRUE(runUntil([&] { return !room.IsService(); }, 0));
    // The game stays on screen for three seconds after the loss, with the checks at 2.9 and 3.1.
    runSeconds(2.9F);
    EXPECT_TRUE(table.shown);
    runSeconds(0.2F);
    EXPECT_FALSE(table.shown);
}

TEST_F(RoomLink, TheExitButtonWorksWithTheLinkDown) {
    sitDown();
    server.close();
    ASSERT_TRUE(runUntil([&] { return !room.IsService(); }, 0));
    // The exit cannot wait for an answer here, so the table closes at once.
    table.Button_ExitGameBase(nullptr, nullptr);
    EXPECT_FALSE(table.shown);
}

TEST_F(RoomLink, NewRoomsGoToThePrivateServerWithTheFewestUsers) {
    list(kServerId, 5);
    // The emptiest server of all, but of another type: it is chosen when any type will do and
    // passed over for private rooms. Of the two private ones with 3 users, server 5 wins over 7.
    list(3, 0, 1);
    list(5, 3);
    list(7, 3);
    EXPECT_EQ(client.privateScreen->getGameServerByKind(RoomClient::kKind, SERVER_TYPE_PRIVATE),
              client.SearchGameServer(5));
    EXPECT_EQ(client.privateScreen->getGameServerByKind(RoomClient::kKind, SERVER_TYPE_ANY),
              client.SearchGameServer(3));
}

TEST_F(RoomLink, CachesOnlyCompleteIndividualInformation) {
    sitDown();
    enter(2, {1, 1, US_SEATED});
    const TAG_UserIndividual complete{kMe, 7, 2, "10.0.0.1", "https://heads.example/1", "", "1:2"};
    // Has no picture and so is incomplete: it is shown for now but not kept.
    const TAG_UserIndividual headless{2, 0, 0, "10.0.0.2", "", "", "3:4"};
    table.onGPAccountInfoHttpIP(&complete);
    table.onGPAccountInfoHttpIP(&headless);
    EXPECT_EQ(table.getBasePlayerByUserID(2)->GetGPS(), "3:4");

    // An announcement wipes the user's record.
    enter(kMe, {1, 0, US_READY});
    enter(2, {1, 1, US_SEATED});
    EXPECT_EQ(table.getSelfGamePlayer()->GetHeadHttp(), "https://heads.example/1");
    EXPECT_EQ(table.getSelfGamePlayer()->GetUserStarValue(), 4U);
    EXPECT_EQ(table.getBasePlayerByUserID(2)->GetGPS(), "");
}

TEST(RoomClientObject, LivesFromTheFirstCreateToTheLastDestory) {
    IServerItem* const room = IServerItem::create();
    EXPECT_EQ(IServerItem::create(), room);
    // Calls of create are counted: after two of them the first destory leaves the object alive and
    // the second ends it. The third finds nothing and must not upset the count, so that create
    // works again.
    IServerItem::destory();
    EXPECT_EQ(IServerItem::get(), room);
    IServerItem::destory();
    IServerItem::destory();
    EXPECT_EQ(IServerItem::get(), nullptr);
    EXPECT_NE(IServerItem::create(), nullptr);
}

} // namespace
