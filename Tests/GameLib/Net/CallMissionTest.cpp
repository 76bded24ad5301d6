// Client and stand-in share their records, so these tests spell out the bytes instead.
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "Tests/Support/Net/MissionLog.h"
#include "Tests/Support/Net/ScriptedServer.h"
#include "Tests/Support/WidgetTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Message = ScriptedServer::Message;

namespace {

// Numbers travel with the low byte first, so user 7 is 07 00 00 00.
const std::string kOwnId = fromHex("07000000");
const std::string kPassword = padded("s3cret", 33);
// The common reply: a four-byte code followed by text that runs to the end of the message.
const std::string kSuccess = fromHex("00000000") + "ok";

// Gives each test a scripted server, a sink that writes down what the mission reports, and user 7
// as the logged-in account. Tests queue calls on a mission, then play the server's side with
// exchange and compare the sink's events once the mission has closed the link.
class CallMissionTest : public WidgetTest {
protected:
    CallMissionTest() {
        user.dwUserID = 7;
        user.cbGender = 1;
        setFieldText(user.szPassword, "s3cret");
        // A second password, sent in place of the user's own when a request speaks for another
        // account.
        Deployment::current().accountPassword = "shar3d";
    }
    // Runs after each test, so no mission may write either password to the log, whatever the test
    // itself checks.
    ~CallMissionTest() override { EXPECT_FALSE(log.contains("s3cret") || log.contains("shar3d")); }

    template <class Mission>
    std::unique_ptr<Mission> make() {
        auto mission = std::make_unique<Mission>("127.0.0.1", server.port());
        mission->setMissionSink(&sink);
        mission->setFailureSink(&sink);
        return mission;
    }

    /// Expects the request, and that no other comes before it is answered.
    void exchange(int sub, const std::string& request, int replySub, const std::string& reply) {
        EXPECT_EQ(server.receive(), (Message{3, sub, request}));
        // Leaves time for a second request that was wrongly sent early to arrive, before the check
        // that none did.
        runFrames(5);
        EXPECT_FALSE(server.hasMessage());
        server.sendBytes(3, replySub, reply);
    }

    void awaitClose() {
        // The server does not hang up in these exchanges; the mission closes the link itself once
        // its queue is empty.
        ASSERT_TRUE(runUntil([&] { return !server.isConnected(); }));
    }

    ScriptedServer server;
    MissionLog sink;
    tagGlobalUserData& user = *CGlobalUserInfo::GetInstance()->GetGlobalUserData();
};

TEST_F(CallMissionTest, RequestsGoOneByOneOverOneConnection) {
    const auto mission = make<CGPublicNoticMission>();
    mission->PublicNotice("first");
    mission->PublicNotice("second");
    exchange(500, padded("first", 32), 501, kSuccess);
    // Queued while the second request is still open, so it goes out over the same connection. The
    // 32-byte field takes 31 characters and a zero, but the event below still names the full 40.
    mission->PublicNotice(std::string(40, 'k'));
    // The text ends at its first zero byte, so the 78 behind it must not appear in the event.
    exchange(500, padded("second", 32), 901, fromHex("05000000 6e6f 00 78"));
    exchange(500, padded(std::string(31, 'k'), 32), 501, fromHex("00000000"));
    awaitClose();
    EXPECT_THAT(sink.events, ElementsAre("first 0 ok", "second 5 no", std::string(40, 'k') + " 0 "));
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(CallMissionTest, TheQueueOutlastsAFailedConnectAndAnUnknownReply) {
    const auto mission = make<CGPublicNoticMission>();
    // No connection can be made without an address, yet the request stays queued and goes out
    // first after the next call.
    mission->setUrl(nullptr, server.port());
    mission->PublicNotice("first");
    mission->setUrl("127.0.0.1", server.port());
    mission->PublicNotice("second");
    // An unknown reply number closes the link. The request it answered is dropped without an
    // event, while "second" stays in the queue until the next call connects again.
    exchange(500, padded("first", 32), 777, kSuccess);
    awaitClose();

    mission->PublicNotice("third");
    exchange(500, padded("second", 32), 501, kSuccess);
    exchange(500, padded("third", 32), 501, kSuccess);
    awaitClose();
    EXPECT_THAT(sink.events, ElementsAre("second 0 ok", "third 0 ok"));
}

TEST_F(CallMissionTest, ARequestThatIsNeverAnsweredFailsAfterTheTimeLimitAndTheNextConnectsAfresh) {
    loadPackagedScripts();
    add(NoticeMsg::Instance());
    const auto mission = make<CGPGameRecordMission>();
    mission->GetGameRecordList(7);
    mission->GetPrivateRandTotalRecord(42);
    EXPECT_EQ(server.receive(), (Message{3, 550, kOwnId}));

    const int framesOfTheLimit = static_cast<int>(CSocketMission::kReplyTimeLimit / kFrame);
    // Stops ten frames short of the limit, where the link must still be open; the twenty frames
    // after that end ten frames past it.
    runFrames(framesOfTheLimit - 10);
    EXPECT_TRUE(server.isConnected());
    EXPECT_FALSE(log.contains("onEventTCPSocketError"));
    runFrames(20);
    awaitClose();
    // Its owner is told, and tells the player as it sees fit.
    EXPECT_THAT(sink.failures, ElementsAre("CGPGameRecordMission"));
    EXPECT_FALSE(WidgetFun::getChildWidget(NoticeMsg::Instance(), "TopNoticeMsgBack")->isVisible());

    // The request that waited goes out first, on a connection of its own.
    mission->GetGameRecordList(7);
    // The request for room 42 is the first on the new connection, so the one that timed out is not
    // repeated. The list request that follows it comes from the call just above.
    exchange(551, fromHex("00000000 2a000000"), 551, fromHex("00000000"));
    exchange(550, kOwnId, 550, fromHex("00000000 00000000"));
    awaitClose();
    EXPECT_EQ(server.connections(), 2);
    EXPECT_THAT(sink.events, ElementsAre("room 0:", "rooms"));
}

TEST_F(CallMissionTest, EachProfileChangeCarriesItsOwnFieldAndTheLatestGender) {
    const auto mission = make<CGPIndividualMission>();
    mission->modifyName("Alice");
    mission->modifyGender(2);
    mission->modifyHeadHttp("url");
    mission->modifyPhoneNumber("1234567890123");
    mission->modifyUserGps("1:2");
    mission->modifyUserChannel("ch");
    mission->modifyName("Mallory");

    // Each change begins with gender, user id and password. The name asked for before
    // modifyGender(2) carries 1, the later ones 2.
    const auto head = [](char gender) { return gender + kOwnId + kPassword; };
    // A field is its byte count, its type and its text: 0500 is five bytes for "Alice" and 0100 is
    // type 1.
    exchange(303, head(1) + fromHex("0500 0100") + "Alice", 900, kSuccess);
    exchange(303, head(2), 900, kSuccess);
    exchange(303, head(2) + fromHex("0300 0a00") + "url", 900, kSuccess);
    // Thirteen digits went in and eleven go out, with 0b00 as the matching count.
    exchange(303, head(2) + fromHex("0b00 0700") + "12345678901", 900, kSuccess);
    exchange(303, head(2) + fromHex("0300 0d00") + "1:2", 900, kSuccess);
    exchange(303, head(2) + fromHex("0200 0c00") + "ch", 900, kSuccess);
    exchange(303, head(2) + fromHex("0700 0100") + "Mallory", 901, fromHex("01000000") + "no");
    awaitClose();

    EXPECT_THAT(sink.events, ElementsAre("success 3 ok", "success 3 ok", "success 5 ok", "success 3 ok", "success 3 ok",
                                         "success 6 ok", "failure 3 no"));
    // The refused "Mallory" must not reach the record. An accepted picture address leaves
    // szHeadHttp as it was, whereas the accepted channel is stored.
    EXPECT_STREQ(user.szNickName, "Alice");
    EXPECT_STREQ(user.szUserChannel, "ch");
    EXPECT_STREQ(user.szHeadHttp, "");
    EXPECT_EQ(CGlobalUserInfo::GetInstance()->getPhoneNumber(), "12345678901");
}

TEST_F(CallMissionTest, OneColonInASpreaderTextNamesAnotherUser) {
    const auto mission = make<CGPIndividualMission>();
    mission->modifySpreader("258:3");
    mission->modifySpreader("1:2:3");
    // The number before the colon becomes the user id, 258 being 02 01 00 00, and the shared
    // password goes with it. With two colons the whole text is sent under the own id and password.
    exchange(105, fromHex("02010000") + padded("shar3d", 33) + padded("3", 32), 520, padded("", 12) + "set");
    exchange(105, kOwnId + kPassword + padded("1:2:3", 32), 900, kSuccess);
    awaitClose();
    EXPECT_THAT(sink.events, ElementsAre("success 4 set", "success 4 ok"));
}

TEST_F(CallMissionTest, OnlyTheOwnAccountInfoEntersTheRecord) {
    // Builds a record of 212 bytes with the user id at offset 2. The block of 32 ones fills the
    // address field and leaves no room for a closing zero.
    const auto info = [](const std::string& id, const std::string& nickname) {
        return padded(padded(fromHex("0000") + id, 30) + fromHex("03000000"), 67) + padded("name", 32) +
               padded(nickname, 64) + std::string(32, '1') + fromHex("0500000000000000 0600000000000000 02");
    };
    const auto mission = make<CGPIndividualMission>();
    // -1 asks for the own account, so the request carries id 7.
    mission->queryAccountInfo(-1);
    mission->queryAccountInfo(8);
    exchange(304, kOwnId, 304, info(kOwnId, fromHex("c2e9")));
    exchange(304, fromHex("08000000"), 304, info(fromHex("08000000"), "other"));
    awaitClose();

    EXPECT_THAT(sink.events, ElementsAre("account 7 麻", "account 8 other"));
    // Still the own name, although the record of user 8 came last. It arrived as the GBK bytes c2
    // e9 and is stored as UTF-8.
    EXPECT_STREQ(user.szNickName, "麻");
    // The last of the 32 characters gives way to the terminator.
    EXPECT_EQ(user.szUserIP, std::string(31, '1'));
    EXPECT_THAT((std::vector<SCORE>{user.dwSpreaderID, user.lUserScore, user.lUserInsure, user.cbGender}),
                ElementsAre(3, 5, 6, 2));
}

TEST_F(CallMissionTest, OverlongAndUnknownFieldsOfAProfileAreSkipped) {
    const std::string head = kOwnId + fromHex("09000000 02000000");
    // A field of type 10 with 300 bytes, too long for its target, and then one byte of the unknown
    // type 0x63. Both must be stepped over by their stated size.
    const std::string skipped = fromHex("2c01 0a00") + std::string(300, 'u') + fromHex("0100 6300 78");
    const auto mission = make<CGPIndividualMission>();
    mission->query(7);
    mission->query(7);
    exchange(302, kOwnId, 301, head + skipped);
    exchange(302, kOwnId, 301, head + fromHex("0100 0a00 68  0100 0b00 69  0100 0c00 63  0100 0d00 67") + skipped);
    awaitClose();

    // The first reply held nothing usable and brings "info 1" alone; the second also reports a
    // profile.
    EXPECT_THAT(sink.events, ElementsAre("info 1", "profile 7 9/2 i,h,c,g", "info 1"));
    EXPECT_EQ(joinedText(user.szUserIP, user.szHeadHttp, user.szUserChannel), "ihc");
}

TEST_F(CallMissionTest, AReplyThatIsTooShortIsIgnoredAndTheQueueWaits) {
    const auto mission = make<CGPIndividualMission>();
    mission->query(8);
    mission->queryAccountInfo(8);
    server.receive();
    // Each size is one byte below what its reply needs, such as 211 for the account record of 212
    // bytes or 3 for a reply that starts with a four-byte code.
    for (const auto& [sub, size] : {std::pair{304, 211}, {301, 11}, {520, 11}, {900, 3}, {901, 3}}) {
        server.sendBytes(3, sub, padded("", size));
    }
    // The reply number decides, not the code: 901 is a failure even with code 0. It also releases
    // the second request.
    server.sendBytes(3, 901, kSuccess);
    exchange(304, fromHex("08000000"), 901, kSuccess);
    awaitClose();
    EXPECT_THAT(sink.events, ElementsAre("failure 1 ok", "failure 2 ok"));
}

TEST_F(CallMissionTest, AnInGameServerReplyHasExactlyEightBytes) {
    const auto mission = make<CGUserInGameServerInfo>();
    mission->PerformInGameServerID(7);
    // Twelve bytes are too many, so this reply is passed over and the request stays open for the
    // eight-byte one that follows.
    exchange(305, kOwnId, 305, kOwnId + fromHex("01000000 00000000"));
    server.sendBytes(3, 305, kOwnId + fromHex("02000000"));
    awaitClose();
    EXPECT_THAT(sink.events, ElementsAre("7 plays in 2"));
}

TEST_F(CallMissionTest, BattleRecordsAreReadInTheirWireOrder) {
    // Eight 16-bit numbers: year 0x07e0 = 2016, month 3, weekday 6, day 5, then 08:09:10 and no
    // milliseconds.
    const std::string time = fromHex("e007 0300 0600 0500 0800 0900 0a00 0000");
    const std::string extras = fromHex("01000000 78 0e000000 0f000000");
    // Lists and texts are preceded by their count: one score of -3, then three bytes of "rec". The
    // hand's own number is 0x15 = 21.
    const std::string hand = fromHex("0d000000 15000000 01000000 fdffffff 03000000") + "rec" + time + extras;
    const std::string room = fromHex("40e20100 01000000 07000000 01000000 02000000 c2e9 01000000 04000000") + time +
                             fromHex("02000000") + hand + hand + fromHex("2a000000") + extras;

    const auto mission = make<CGPGameRecordMission>();
    mission->GetGameRecordList(7);
    mission->GetPrivateRandTotalRecord(42);
    mission->GetPrivateRandChildRecord(21);
    mission->GetPrivateRandTotalRecord(42);
    exchange(550, kOwnId, 550, fromHex("00000000 02000000") + room + room);
    exchange(551, fromHex("00000000 2a000000"), 551, room);
    exchange(552, fromHex("00000000 15000000"), 552, hand);
    // Twelve bytes end right after the list of users. What arrived is still reported and the lists
    // behind it stay empty.
    exchange(551, fromHex("00000000 2a000000"), 551, room.substr(0, 12));
    awaitClose();

    EXPECT_THAT(sink.events, ElementsAre("rooms 42 42", "room 123456: 21=rec 21=rec", "hand 21=rec", "room 123456:"));
    const tagPrivateRandTotalRecord& whole = sink.rooms.at(0);
    EXPECT_THAT(whole.kUserID, ElementsAre(7));
    // Names in these records keep the bytes of the wire; the account record above converts them.
    EXPECT_THAT(whole.kNickName, ElementsAre(fromHex("c2e9")));
    EXPECT_THAT(whole.kScore, ElementsAre(4));
    EXPECT_THAT(whole.kRecordChild.at(1).kScore, ElementsAre(-3));
    EXPECT_EQ(whole.kRecordChild.at(1).kPlayTime.toString1(), "2016-03-05\n08:09:10");
    EXPECT_THAT(sink.rooms.at(1).kScore, IsEmpty());
}

TEST_F(CallMissionTest, ASaleAndTheListOfSalesAreStreams) {
    const auto mission = make<CGSellItemMission>();
    mission->sellItem({.dwUserID = 7, .strPassword = "s3cret", .dwTargetID = 123456, .dwItemCount = 10});
    mission->GetSellRecordList(7);
    // Texts in a stream have a length in front and no padding, so the password takes 4 + 6 bytes
    // here instead of a field of 33.
    exchange(1103, kOwnId + fromHex("06000000") + "s3cret" + fromHex("40e20100 01000000 0a000000"), 901,
             fromHex("02000000 b2bb"));
    exchange(1104, kOwnId, 1104, fromHex("01000000 40e20100 63000000 0a000000 02000000 c2e9") + padded("", 16));
    awaitClose();
    EXPECT_THAT(sink.events, ElementsAre("sale 2 不", "sales 10 to 123456 麻"));
}

TEST_F(CallMissionTest, TwoOrdersStayTwoAndOnlyAnAcceptedOneRefreshesTheAccount) {
    loadPackagedScripts();
    ScriptDataManager::getInterface()->setValue<std::string>("address", "127.0.0.1");
    ScriptDataManager::getInterface()->setValue("Port", server.port());
    add(NoticeMsg::Instance());

    CGPShopInfoMission mission("127.0.0.1", server.port());
    mission.UpShopOder({7, 1, 600, "a", "b", "c", ""});
    // Queued before the first order is answered, to show that it neither replaces nor merges with
    // that one. Its empty texts are sent as a zero length.
    mission.UpShopOder({7, 2, 1200, "d", "", "", "e"});
    exchange(1102, kOwnId + fromHex("01000000 58020000 01000000 61 01000000 62 01000000 63 00000000"), 901,
             fromHex("01000000 b2bb"));
    exchange(1102, kOwnId + fromHex("02000000 b0040000 01000000 64 00000000 00000000 01000000 65"), 900, kSuccess);
    EXPECT_EQ(textOf("TopMsg"), "不");
    // The refused order set off no such request, or it would have arrived in place of the second
    // order.
    EXPECT_EQ(server.receive(), (Message{3, 304, kOwnId}));
    EXPECT_EQ(textOf("TopMsg"), "ok");
}

} // namespace
