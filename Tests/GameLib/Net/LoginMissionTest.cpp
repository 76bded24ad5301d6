// Client and stand-in share their records, so these tests spell out the bytes instead.
#include "GameLib/Platform/PFDefine/Text.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"
#include "GameLib/Platform/PFKernel/CGPLoginMission.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"
#include "Tests/Support/FakeJava.h"
#include "Tests/Support/Net/ScriptedServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Message = ScriptedServer::Message;

namespace {

std::string zeros(std::size_t count) {
    return padded({}, count);
}

// The fixture is the mission's sink itself and turns each callback into a line of text, so a test
// can compare the order of events as well as their content.
class LoginMissionTest : public NetTest, public IGPLoginMissionSink {
protected:
    LoginMissionTest() { mission.setMissionSink(this); }

    void onGPLoginSuccess() override { events.emplace_back("success"); }
    // Notes whether the link is still up at the moment of the callback, which a check made later
    // could no longer tell.
    void onGPLoginComplete() override { events.emplace_back(mission.isAlive() ? "complete, still open" : "complete"); }
    void onGPLoginFailure(DWORD code, const char* text) override { events.push_back(joinedText(code, ' ', text)); }
    void onGPError(int code) override { events.push_back(joinedText("error ", code)); }

    // Sends a logon and takes the request off the server. Tests that go on to reply must call it
    // first, as it also opens the connection when there is none.
    Message logOn() {
        CMD_GP_LogonAccounts request;
        setFieldText(request.szAccounts, "WeiXin42");
        setFieldText(request.szPassword, "s3cret");
        mission.loginAccount(request);
        return server.receive();
    }

    void awaitClose() {
        ASSERT_TRUE(runUntil([&] { return !server.isConnected(); }));
    }

    // Must stay ahead of mission, which reads the server's port while the members are being
    // initialised in order.
    ScriptedServer server;
    CGPLoginMission mission{"127.0.0.1", server.port()};
    const tagGlobalUserData& user = *CGlobalUserInfo::GetInstance()->GetGlobalUserData();
    CServerListData& list = *CServerListData::shared();
    std::vector<std::string> events;
};

TEST_F(LoginMissionTest, ARegistrationFollowsARefusedLogonOnTheSameConnection) {
    EXPECT_EQ(logOn(), (Message{1, 2,
                                fromHex("d0070000") + zeros(33) + padded("s3cret", 33) + padded("WeiXin42", 32) +
                                    fromHex("0300 0000")}));
    // Code 3 and a GBK text. The refusal leaves the link open, which is why the registration below
    // arrives without a second connection.
    server.sendBytes(1, 101, fromHex("03000000 b2bb"));
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("3 不"));

    CMD_GP_RegisterAccounts request;
    setFieldText(request.szAccounts, "WeiXin42");
    setFieldText(request.szPassword, "0ther");
    setFieldText(request.szNickName, "小明");
    mission.registerServer(request);
    EXPECT_EQ(server.receive(), (Message{1, 3,
                                         fromHex("d0070000") + zeros(33) + padded("0ther", 33) + zeros(36) +
                                             padded("WeiXin42", 32) + padded("小明", 32) + zeros(67) + "\3"}));
    EXPECT_EQ(server.connections(), 1);
    // The record now holds the password of the registration, not that of the refused logon.
    EXPECT_STREQ(user.szPassword, "0ther");
    EXPECT_FALSE(log.contains("s3cret") || log.contains("0ther"));
}

TEST_F(LoginMissionTest, ALogonThatIsNeverAnsweredFailsAfterTheTimeLimit) {
    logOn();
    const int framesOfTheLimit = static_cast<int>(CSocketMission::kReplyTimeLimit / kFrame);
    runFrames(framesOfTheLimit - 10);
    EXPECT_TRUE(mission.isAlive());
    EXPECT_THAT(events, testing::IsEmpty());

    runFrames(20);
    // Three numbers tell the ways to fail apart: 0 for no answer in time, -1 for a lost connection
    // and -2 for a message that was refused.
    EXPECT_THAT(events, ElementsAre("error 0"));
    awaitClose();

    // The next try connects afresh. A refusal leaves the link as the server leaves it, and is no failure of it.
    logOn();
    EXPECT_EQ(server.connections(), 2);
    server.sendBytes(1, 101, fromHex("02000000 b2bb"));
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    // The reply has to stop the clock: two full limits later there must be no further event.
    runFrames(2 * framesOfTheLimit);
    EXPECT_THAT(events, ElementsAre("error 0", "2 不"));
}

TEST_F(LoginMissionTest, TheAnswerFillsTheUserAndTheServerList) {
    logOn();
    // Fifteen characters are 30 bytes on the wire but 45 in UTF-8. The field keeps the ten that
    // fit whole, 30 bytes, and does not split the eleventh.
    std::string nickname;
    for (int i = 0; i < 15; ++i)
        nickname += fromHex("c2e9"); // 麻, which takes three bytes in UTF-8.
    // The fixed part is 85 bytes long and the nickname fills the rest. f9 ff and so on is -7, and
    // 08 00 00 00 01 00 00 00 is 0x100000008, which would lose its upper half in 32 bits.
    server.sendBytes(1, 100,
                     fromHex("0100 02000000 03000000") + zeros(12) + fromHex("04000000 00000000 05000000 06") +
                         fromHex("f9ffffffffffffff 0800000001000000 02 00") + std::string(32, 'a') + nickname);

    const auto kind = [](const char* id) { return padded(zeros(6) + fromHex(id), 82); };
    // c800 is kind 200, 6c20 is port 0x206c = 8300, and 09000000 is the number of players online.
    const auto gameServer = [](const char* id) {
        return padded(fromHex("c800 0000 0000") + fromHex(id) + fromHex("0800 6c20 0500000000000000"), 32) +
               padded(fromHex("09000000"), 12) + padded("10.0.0.1", 32) + padded("name", 32);
    };
    const auto match = [](const char* hex) { return padded(fromHex(hex), 99); };
    server.sendBytes(2, 101, kind("c800") + kind("2c01"));
    server.sendBytes(2, 104, gameServer("0100") + gameServer("0200"));
    // Server 1 has match 0x0b and server 2 match 0x0d; match 0x0c belongs to server 99, which is
    // not in the list.
    server.sendBytes(2, 105, match("0100 0b000000") + match("6300 0c000000") + match("0200 0d000000"));
    // Names match 0x0c for server 1 and 0x0d for server 2. A sign-up counts when both numbers fit,
    // so server 2 is marked and server 1 is not.
    server.sendBytes(1, 106, fromHex("0100 0c000000 00000000  0200 0d000000 00000000  0100"));
    for (const int sub : {100, 300, 301, 302, 200})
        server.send(2, sub);
    for (const int sub : {103, 107, 102})
        server.send(1, sub);
    awaitClose();

    EXPECT_THAT(events, ElementsAre("success", "complete"));
    EXPECT_THAT((std::vector<SCORE>{user.wFaceID, user.dwUserID, user.dwGameID, user.dwLogonValue, user.dwSpreaderID,
                                    user.cbLogonFlag, user.lUserScore, user.lUserInsure, user.cbGender}),
                ElementsAre(1, 2, 3, 4, 5, 6, -7, 0x100000008, 2));
    EXPECT_EQ(CGlobalUserInfo::GetInstance()->GetUserInsureInfo()->lUserInsure, user.lUserInsure);
    EXPECT_EQ(user.szAccounts, std::string(31, 'a'));
    EXPECT_STREQ(user.szNickName, "麻麻麻麻麻麻麻麻麻麻");

    ASSERT_TRUE(list.SearchGameKind(200) && list.SearchGameKind(300) && list.SearchGameServer(1));
    const CGameServerItem* const second = list.SearchGameServer(2);
    ASSERT_TRUE(second && second->IsPrivateRoom() && !second->IsMatchRoom());
    EXPECT_EQ(joinedText(second->m_server.szServerAddr, ':', second->m_server.wServerPort), "10.0.0.1:8300");
    // The kind sums up its servers: 9 + 9.
    EXPECT_EQ(DWORD{list.SearchGameKind(200)->m_kind.dwOnLineCount}, 18U);
    EXPECT_TRUE(second->m_signedUp);
    EXPECT_FALSE(list.SearchGameServer(1)->m_signedUp);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(LoginMissionTest, AMessageOfAWrongSizeOrUnknownNumberClosesTheConnectionAsALostOne) {
    // The sizes miss by one byte: 84 of 85 for the logon answer, 107 of 108 for a server, and 247
    // for three kinds of 82 bytes plus one. The rest are unknown numbers, or a main number that
    // does not belong here.
    const int refused[][3] = {{1, 100, 84},  {1, 101, 3},   {1, 106, 11}, {1, 200, 5}, {1, 999, 0},
                              {2, 101, 247}, {2, 104, 107}, {2, 105, 98}, {2, 999, 0}, {3, 100, 85}};
    for (const auto& [main, sub, size] : refused) {
        SCOPED_TRACE(joinedText(main, '/', sub));
        logOn();
        // Filled with ones rather than zeros, so that a message taken in by mistake would leave a
        // visible user id or a kind 0x0101 behind.
        server.sendBytes(main, sub, std::string(size, '\1'));
        awaitClose();
        // Empties the list for the next round, which begins with a new logon because the link is
        // gone.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("error -2"));
    }
    EXPECT_EQ(log.count("closing the link to the server over the refused message"), std::ssize(refused));
    EXPECT_EQ(user.dwUserID, 0U);
    EXPECT_EQ(list.SearchGameKind(0x0101), nullptr);
}

TEST_F(LoginMissionTest, AnUpdateNoticeOpensItsAddressAndALostConnectionIsReported) {
    FakeJava java;
    logOn();
    // Six bytes come before the address, which runs to the end of the message.
    server.sendBytes(1, 200, zeros(6) + "https://example.org/new");
    server.close();
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_THAT(java.calls, ElementsAre(R"(showWebView "https://example.org/new")"));
    // The notice adds no event of its own; what is reported is the connection lost after it.
    EXPECT_THAT(events, ElementsAre("error -1"));
}

} // namespace
