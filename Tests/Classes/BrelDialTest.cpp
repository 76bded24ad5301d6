// The dial in the middle of the Brel table lights the side of whoever is to discard, from each chair of the table.
#include "StandIn/Games.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/FullTable.h"

#include <gtest/gtest.h>

namespace {

using standin::BrelDealer;
using standin::Chair;

constexpr int kTurns = 9;

class BrelDialTest : public ClientTest, public testing::WithParamInterface<Chair> {
protected:
    // Humans are set to the full chair count, as guests made by the test take each chair but the
    // client's.
    BrelDialTest()
        : ClientTest({.seed = 1, .pace = {}, .humans = standin::kChairCount, .games = standin::allGames()}) {}

    standin::RoomServer& roomServer() const { return *servers.roomServers().at(0); }

    Guests guests;
};

TEST_P(BrelDialTest, LightsTheSideOfTheChairWhoseTurnItIs) {
    const Chair local = GetParam();
    client.signIn();
    DWORD number = 0;
    // Whoever comes first owns the room.
    for (Chair chair = 0; chair < local; ++chair) {
        // Chairs go by order of arrival, so these guests must enter before the client. With local
        // at 2, chair 0 creates the room, chair 1 joins it by number, and chair 3 is filled only
        // after the client.
        RoomGuest& guest = *(guests.at(chair) = newGuest(servers, roomServer(), chair));
        if (chair == 0) {
            ASSERT_TRUE(guest.create());
            number = guest.roomInfo().dwRoomNum;
        } else {
            ASSERT_TRUE(guest.join(number));
        }
        guest.getReady();
    }
    // At chair 0 the loop above has not run and number is still 0, so it is read from the client's
    // own new room for the later guests to join by.
    if (local == 0) {
        client.createRoom();
        number = myRoom().terms().number;
    } else {
        client.joinRoom(std::to_string(number));
        // The table must be up before the next guest joins, or that guest could take the client's
        // chair.
        client.run("wait GameBrelMJPlane 30");
    }
    for (Chair chair = local + 1; chair < standin::kChairCount; ++chair) {
        guests.at(chair) = newGuest(servers, roomServer(), chair);
        ASSERT_TRUE(guests[chair]->join(number));
        guests[chair]->getReady();
    }
    // The entry of guests at local is never filled, so a client seated elsewhere would make the
    // turns below meaningless.
    ASSERT_EQ(myRoom().chairOf(me().userId), local);

    expectTheDialToFollowTheTurns<BrelDealer>(
        client, [this]() -> BrelDealer& { return brelDealer(myRoom()); }, guests, local, kTurns,
        files.path("turn.png"));
}

INSTANTIATE_TEST_SUITE_P(FromEachChair, BrelDialTest, testing::Range<Chair>(0, standin::kChairCount));

} // namespace
