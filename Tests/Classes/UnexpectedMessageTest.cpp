// A server that sends what the client does not expect: the client says so in a warning that names the message, and
// drops it or ends the link, but it reports no failed check, which is for its own broken assumptions.
#include "GameLib/Kernel/kernel/server/IServerItem.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Net/FaultyRelay.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

constexpr WORD kUnknownMain = 77;
constexpr WORD kUnknownSub = 5;
constexpr const char* kClosingLine = "closing the link to the server over the refused message 3/305";
/// Asked by nobody but the sign-in.
const CMD_GP_InGameSeverID kUnaskedReply{1, 0};

class UnexpectedMessage : public ClientTest {
protected:
    bool warns(const std::string& text) const {
        const std::vector<std::string> lines = log.warnings();
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    /// As the server's answer would have been lost. Nothing else is an error.
    void expectTheLinkToEndOverIt() {
        EXPECT_THAT(log.errors(), Each(HasSubstr(kClosingLine)));
        EXPECT_EQ(log.failedChecks(), 0);
        log.clear();
    }
};

TEST_F(UnexpectedMessage, AnUnknownMainCommandOnTheRoomLinkIsDroppedAndTheRoomPlaysOn) {
    FaultyRelay relay{servers.loop(), servers.deployment().cipher, servers.roomServers().front()->port()};
    state.moveGameServer(servers.roomServers().front()->port(), relay.port());
    client.signIn();
    client.createRoom();
    relay.insertMessage(kUnknownMain, kUnknownSub, {"abc", 3});
    ASSERT_TRUE(client.runUntil([&] { return warns("main command 77, sub 5"); }, 5)) << "no warning";
    client.run("frames 30");
    EXPECT_EQ(log.failedChecks(), 0);
    EXPECT_TRUE(IServerItem::get()->IsService());
    EXPECT_TRUE(client.shows("GameBrelMJPlane"));
}

class UnexpectedPlazaMessage : public UnexpectedMessage {
protected:
    UnexpectedPlazaMessage() { Deployment::current().scriptValues["Port"] = int{relay.port()}; }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, servers.plaza().port()};
};

TEST_F(UnexpectedPlazaMessage, AReplyOfAnotherKindThanTheOneAwaitedEndsTheLinkWithAWarning) {
    client.signIn();
    relay.insertAfterRequest(MDM_GP_SERVICE, SUB_GP_RECORD_LIST, MDM_GP_SERVICE, SUB_GP_IN_GAME_SERVER, kUnaskedReply);
    client.run("tap Button_zhanji");
    ASSERT_TRUE(client.runUntil([&] { return warns("main command 3, sub 305"); }, 5)) << "no warning";
    EXPECT_THAT(log.warnings(), Contains(HasSubstr("CGPGameRecordMission")));
    expectTheLinkToEndOverIt();
}

TEST_F(UnexpectedPlazaMessage, AnUnaskedReplyBeforeTheLogonSuccessEndsTheLinkWithAWarning) {
    relay.insertAfterRequest(MDM_GP_LOGON, SUB_GP_LOGON_ACCOUNTS, MDM_GP_SERVICE, SUB_GP_IN_GAME_SERVER, kUnaskedReply);
    client.run("wait Button_WeiXinLogon");
    client.run("tap Button_WeiXinLogon");
    ASSERT_TRUE(client.runUntil([&] { return warns("main command 3, sub 305"); }, 5)) << "no warning";
    EXPECT_THAT(log.warnings(), Contains(HasSubstr("CGPLoginMission")));
    expectTheLinkToEndOverIt();
}

} // namespace
