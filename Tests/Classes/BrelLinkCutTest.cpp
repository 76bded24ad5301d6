// A Brel room in which the link to the room is cut again and again, as a failing network cuts it.
#include "Tests/Classes/BrelLinkTest.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

namespace {

constexpr int kCutsPerRoom = 10;
constexpr float kSecondsToComeBack = 30;

class BrelLinkCuts : public BrelLinkTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    BrelLinkCuts() : BrelLinkTest(GetParam()) {}

    /// Both ends learn of it from their sockets.
    void failTheLink() override {
        const std::vector<int> links = roomLinks(servers);
        ASSERT_THAT(links, testing::SizeIs(1)) << "the client has no link to the room, or more than one";
        ::shutdown(links.front(), SHUT_RDWR);
        ASSERT_TRUE(client.runUntil([&] { return !myRoom().isLinked(0); }, 5)) << "the room did not see the cut";
    }
};

TEST_P(BrelLinkCuts, EachCutComesBackToTheSameSeatAndTiles) {
    failAgainAndAgain(kCutsPerRoom, kSecondsToComeBack);
}

// Ten rooms of ten cuts: a hundred points of a room.
INSTANTIATE_TEST_SUITE_P(Seeds, BrelLinkCuts, testing::Range<std::uint32_t>(1, 11));

} // namespace
