// The dial in the middle of the XZDD table lights the side of whoever is to discard, from each chair of the table.
#include "StandIn/Games.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/FullTable.h"
#include "Tests/Support/Client/XZDDRoom.h"

#include <gtest/gtest.h>

namespace {

using standin::Chair;
using standin::XZDDDealer;

/// The standing room in which play begins with the deal.
constexpr std::size_t kWildCardRoom = 1;
constexpr int kTurns = 9;

class XZDDDialTest : public ClientTest, public testing::WithParamInterface<Chair> {
protected:
    XZDDDialTest()
        : ClientTest({.seed = 1, .pace = {}, .humans = standin::kChairCount, .games = standin::allGames()}) {}

    void seatGuest(Chair chair, DWORD number) {
        guests.at(chair) = newGuest(servers, xzddRoomServer(servers), chair);
        ASSERT_TRUE(guests[chair]->join(number));
        guests[chair]->getReady();
    }

    Guests guests;
};

TEST_P(XZDDDialTest, LightsTheSideOfTheChairWhoseTurnItIs) {
    const Chair local = GetParam();
    client.signIn();
    const DWORD number = xzddRoomServer(servers).standingNumber(kWildCardRoom);
    for (Chair chair = 0; chair < local; ++chair)
        seatGuest(chair, number);
    client.joinRoom(std::to_string(number));
    client.run("wait GameXZDDPlane");
    for (Chair chair = local + 1; chair < standin::kChairCount; ++chair)
        seatGuest(chair, number);
    ASSERT_EQ(myRoom().chairOf(me().userId), local);

    expectTheDialToFollowTheTurns<XZDDDealer>(
        client, [this]() -> XZDDDealer& { return xzddDealer(myRoom()); }, guests, local, kTurns,
        files.path("turn.png"));
}

INSTANTIATE_TEST_SUITE_P(FromEachChair, XZDDDialTest, testing::Range<Chair>(0, standin::kChairCount));

} // namespace
