// The XZDD standing rooms over a slow or failing link. A player who taps faster than the server's answers come back
// sends one discard each turn, and no other until the server has taken it; a join whose answer is lost ends at the
// table all the same.
#include "GameLib/Game/Game/XZDD/Rules/CMD_XZDD.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Games.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/HurriedDiscards.h"
#include "Tests/Support/Client/XZDDRoom.h"

namespace {

using standin::XZDDDealer;
using Phase = XZDDDealer::Phase;

/// One way, to the client: the server's answers, the next deal among them, reach the client late.
constexpr standin::Seconds kDelay{0.3};
constexpr int kTurns = 6;
constexpr int kMostSteps = 1500;
/// Of real time, which the delay takes.
constexpr float kStepSeconds = 0.1F;
constexpr float kSecondsForAnAnswer = 2;

/// Of the standing room: 0 swaps three and has a missing suit, 1 has the wild card.
class XZDDSlowLink : public ClientTest, public testing::WithParamInterface<std::size_t> {
protected:
    XZDDSlowLink() {
        state.moveGameServer(xzddRoomServer(servers).port(), relay.port());
        client.signIn();
        client.joinRoom(xzddRoomNumber(servers, GetParam()));
        client.run("wait GameXZDDPlane");
        relay.delay(kDelay, {});
    }

    XZDDDealer& dealer() { return xzddDealer(myRoom()); }
    standin::Chair myChair() { return myRoom().chairOf(me().userId).value(); }
    DiscardCount discards() {
        return countDiscards(relay.traffic(), XZDD_SUB_C_OUT_CARD, XZDD_SUB_S_OUT_CARD, myChair());
    }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, xzddRoomServer(servers).port()};
};

TEST_P(XZDDSlowLink, AHurriedPlayerSendsOneDiscardATurn) {
    ASSERT_TRUE(client.runUntil([&] { return dealer().phase() != Phase::Over; })) << "no hand was dealt";
    const standin::Chair chair = myChair();
    for (int step = 0; discards().taken < kTurns && dealer().phase() != Phase::Over; ++step) {
        ASSERT_LT(step, kMostSteps) << "the hand stands still";
        if (dealer().awaits(chair)) {
            const standin::Move move = dealer().botMove(chair);
            const auto discard = move.payload.as<XZDD_CMD_C_OutCard>();
            if (move.sub == XZDD_SUB_C_OUT_CARD &&
                tapDiscardsInAHurry(client, discard.value().cbCardData, dealer().cards(chair).hand)) {
                const int taken = discards().taken;
                client.runUntil([&] { return discards().taken > taken; }, kSecondsForAnAnswer);
                continue;
            }
            // The swap, the suit and the claims are not what this is about: they go to the room at once.
            if (move.sub != XZDD_SUB_C_OUT_CARD) myRoom().play(chair, move.sub, move.payload);
        }
        const std::size_t passed = relay.traffic().size();
        client.runUntil([&] { return relay.traffic().size() > passed; }, kStepSeconds);
    }
    client.runUntil([&] { return discards().sent == discards().taken; }, kSecondsForAnAnswer);

    const DiscardCount count = discards();
    EXPECT_EQ(count.sentUnanswered, 0) << "of " << count.sent << " discards";
    EXPECT_EQ(count.sent, count.taken);
    EXPECT_GT(count.taken, 0);
}

INSTANTIATE_TEST_SUITE_P(StandingRooms, XZDDSlowLink, testing::Values(0, 1));

class XZDDRoomRequests : public ClientTest {
protected:
    XZDDRoomRequests() {
        state.moveGameServer(xzddRoomServer(servers).port(), relay.port());
        client.signIn();
    }

    FaultyRelay relay{servers.loop(), servers.deployment().cipher, xzddRoomServer(servers).port()};
};

TEST_F(XZDDRoomRequests, AJoinWhoseAnswerIsLostEndsAtTheTableOfTheRoomJoined) {
    relay.cutAfterRequest(MDM_GR_PRIVATE, SUB_GR_JOIN_PRIVATE);
    client.joinRoom(xzddRoomNumber(servers, 0));
    ASSERT_TRUE(client.runUntil([&] { return relay.hasCutAfterRequest(); }, 5)) << "the join was not sent";
    const standin::Room& room = myRoom();

    client.run("wait GameXZDDPlane 10");
    EXPECT_TRUE(client.runUntil([&] { return room.isLinked(room.chairOf(me().userId).value()); }, 5))
        << "not in the room that was joined";
    EXPECT_FALSE(client.shows("TopMsg"));
}

TEST_F(XZDDRoomRequests, AJoinWhoseAnswerIsLostAndThatJoinedNothingEndsWithTheNetworkBanner) {
    const std::string number = std::to_string(std::stoi(xzddRoomNumber(servers, 0)) + 1);
    relay.cutAfterRequest(MDM_GR_PRIVATE, SUB_GR_JOIN_PRIVATE);
    client.joinRoom(number);
    ASSERT_TRUE(client.runUntil([&] { return relay.hasCutAfterRequest(); }, 5)) << "the join was not sent";
    EXPECT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("NetError")));
    EXPECT_FALSE(client.shows("GameXZDDPlane"));
}

} // namespace
