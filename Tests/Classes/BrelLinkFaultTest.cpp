// A Brel room whose link runs through a relay that spoils it, again and again, as a bad network or a bad server would.
// However the link fails, the client finds its way back to the same room and plays on at its table.
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "Tests/Classes/BrelLinkTest.h"
#include "Tests/Support/Net/FaultyRelay.h"

#include <gmock/gmock.h>

namespace {

enum class Fault {
    SpoiledCheckCode, ///< With another message right behind the spoiled one.
    RefusedRecord,    ///< A game status of a size that no game status has.
    Silence,          ///< The server stops answering, and the link stays open.
    UnansweredLogon,  ///< After a cut, the first logons go unanswered.
    UnreadEchoes,     ///< The server stops reading, and its heartbeats keep coming.
};

constexpr int kFailuresPerRoom = 5;
/// Of game time, from the moment that the client can tell that something is wrong.
constexpr float kSecondsToComeBack = 5;
constexpr float kSecondsToComeBackFromALogon = 20;
/// The first unanswered logon is given up with the game, three seconds after the cut; the second one must time out.
constexpr int kUnansweredLogons = 2;
constexpr float kLongestSilence = 15;
/// Some sixteen megabytes of echoes, several times what the kernel buffers hold.
constexpr int kMostUnreadEchoes = 1000;

const char* const kClosingLine = "closing the link to the server over";

class BrelLinkFaults : public BrelLinkTest, public testing::WithParamInterface<std::tuple<Fault, std::uint32_t>> {
protected:
    BrelLinkFaults() : BrelLinkTest(std::get<1>(GetParam())) {
        state.moveGameServer(roomServer().port(), relay.port());
    }
    ~BrelLinkFaults() override {
        // Only what the client closed over.
        EXPECT_THAT(log.errors(), testing::Each(testing::HasSubstr(kClosingLine)));
        log.clear();
    }

    standin::RoomServer& roomServer() const { return *servers.roomServers().front(); }
    Fault fault() const { return std::get<0>(GetParam()); }

    void failTheLink() override {
        m_linksBefore = relay.serverLinks();
        switch (fault()) {
        case Fault::SpoiledCheckCode:
            relay.spoilNextMessage();
            ASSERT_TRUE(client.runUntil([&] { return relay.hasSpoiled(); }, 5)) << "the server sent nothing";
            break;
        case Fault::RefusedRecord: relay.insertMessage(MDM_GF_FRAME, SUB_GF_GAME_STATUS, {"abc", 3}); break;
        case Fault::Silence:
            relay.stall();
            ASSERT_TRUE(client.runUntil([] { return !IServerItem::get()->IsService(); }, kLongestSilence + 1))
                << "the client did not give up on the silent link";
            break;
        case Fault::UnreadEchoes: {
            relay.stopReadingClients();
            const std::string echoed(SIZE_TCP_PAYLOAD, 'h');
            const standin::Payload beat(echoed.data(), echoed.size());
            int beats = 0;
            while (IServerItem::get()->IsService() && beats++ < kMostUnreadEchoes) {
                relay.insertMessage(MDM_KN_COMMAND, SUB_KN_HEARTBEAT, beat);
                client.run("frames 1");
            }
            ASSERT_FALSE(IServerItem::get()->IsService()) << "the client kept the link to a server that reads nothing";
            break;
        }
        case Fault::UnansweredLogon:
            relay.ignoreConnections(kUnansweredLogons);
            relay.cut();
            ASSERT_TRUE(
                client.runUntil([&] { return relay.ignoredConnections() == m_ignoredBefore + kUnansweredLogons; }, 10))
                << "the client did not log on again";
            m_ignoredBefore = relay.ignoredConnections();
            break;
        }
    }

    bool isLinkedAgain() override { return relay.serverLinks() > m_linksBefore && myRoom().isLinked(0); }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, roomServer().port()};

private:
    int m_linksBefore = 0;
    int m_ignoredBefore = 0;
};

TEST_P(BrelLinkFaults, EachFailureComesBackToTheSameSeatAndTilesAndPlaysOn) {
    failAgainAndAgain(kFailuresPerRoom,
                      fault() == Fault::UnansweredLogon ? kSecondsToComeBackFromALogon : kSecondsToComeBack);
    if (fault() == Fault::SpoiledCheckCode || fault() == Fault::RefusedRecord) {
        EXPECT_EQ(log.count(kClosingLine), kFailuresPerRoom);
    }
}

class BrelRoomRequests : public ClientTest {
protected:
    BrelRoomRequests() {
        state.moveGameServer(roomServer().port(), relay.port());
        client.signIn();
    }

    standin::RoomServer& roomServer() const { return *servers.roomServers().front(); }
    void tapCreate() {
        client.run("tap Button_Show_Create_Private");
        client.run("tap Button_XZCreateRoom");
    }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, roomServer().port()};
};

TEST_F(BrelRoomRequests, ACreateThatTheRoomNeverAnswersEndsWithABannerAndMayBeMadeAgain) {
    relay.ignoreConnections(1);
    tapCreate();
    ASSERT_TRUE(client.runUntil([&] { return relay.ignoredConnections() == 1; }, 5)) << "no connect";
    EXPECT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("NetError")));
    EXPECT_EQ(roomServer().roomOf(me().userId), nullptr);

    tapCreate();
    client.run("wait GameBrelMJPlane 30");
    EXPECT_NE(roomServer().roomOf(me().userId), nullptr);
}

TEST_F(BrelRoomRequests, ACreateWhoseAnswerIsLostEndsAtTheTableOfTheRoomThatWasMade) {
    relay.cutAfterRequest(MDM_GR_PRIVATE, SUB_GR_CREATE_PRIVATE);
    tapCreate();
    ASSERT_TRUE(client.runUntil([&] { return relay.hasCutAfterRequest(); }, 5)) << "the create was not sent";
    ASSERT_NE(roomServer().roomOf(me().userId), nullptr);
    const int roomsBefore = relay.serverLinks();

    client.run("wait GameBrelMJPlane 10");
    EXPECT_EQ(relay.serverLinks(), roomsBefore + 1);
    EXPECT_TRUE(client.runUntil([&] { return myRoom().isLinked(0); }, 5)) << "not in the room that was made";
    EXPECT_FALSE(client.shows("TopMsg"));
}

// The room link's own way back finds the room gone, and leaves the table for home.
TEST_F(BrelRoomRequests, ADismissalWhoseAnswerIsLostEndsAtHomeAsTheRoomIsGone) {
    client.createRoom();
    relay.cutAfterRequest(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS);
    client.run("wait Button_DismissPrivate");
    client.run("tap Button_DismissPrivate");
    client.run("wait Button_PopAccess");
    client.run("tap Button_PopAccess");
    ASSERT_TRUE(client.runUntil([&] { return relay.hasCutAfterRequest(); }, 5)) << "the dismissal was not sent";
    EXPECT_EQ(roomServer().roomOf(me().userId), nullptr);

    client.run("wait Button_Show_Create_Private 10");
    EXPECT_FALSE(client.shows("GameBrelMJPlane"));
    EXPECT_FALSE(client.shows("TopMsg"));
}

std::string nameOf(const testing::TestParamInfo<BrelLinkFaults::ParamType>& info) {
    constexpr const char* kNames[] = {"SpoiledCheckCode", "RefusedRecord", "Silence", "UnansweredLogon",
                                      "UnreadEchoes"};
    return std::string(kNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
           std::to_string(std::get<1>(info.param));
}

// Four rooms of five failures for each fault: twenty points of a room.
INSTANTIATE_TEST_SUITE_P(Seeds, BrelLinkFaults,
                         testing::Combine(testing::Values(Fault::SpoiledCheckCode, Fault::RefusedRecord, Fault::Silence,
                                                          Fault::UnansweredLogon, Fault::UnreadEchoes),
                                          testing::Range<std::uint32_t>(1, 5)),
                         nameOf);

} // namespace
