// The XZDD table at its fullest: four kongs and 25 discards at every seat, as a player sees it in the driver's tree.
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "StandIn/Games.h"
#include "StandIn/XZDD/XZDDDealer.h"
#include "StandIn/XZDD/XZDDRules.h"
#include "Tests/Support/Client/ClientTest.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using mahjong::cardOf;

/// The standing room with the wild card, in which play begins with the deal.
constexpr std::size_t kWildCardRoom = 1;
constexpr int kDiscardsPerSeat = 25;
constexpr int kKongsPerSeat = MAX_WEAVE;
constexpr engine::Rect kScreen{{0, 0}, {1280, 720}};

/// The discards of a chair are all different, so that each tells its place in the order of play.
BYTE discardOf(int chair, int place) {
    return cardOf((chair * 7 + place) % mahjong::kSuitKinds);
}

/// More than a real hand can hold, and the local player about to discard.
XZDD_CMD_S_StatusPlay fullestScene(WORD localChair) {
    XZDD_CMD_S_StatusPlay play{};
    play.wBankerUser = localChair;
    play.wCurrentUser = localChair;
    play.cbLeftCardCount = 20;
    play.wOutCardUser = INVALID_CHAIR;
    for (WORD chair = 0; chair < MAX_PLAYER; ++chair) {
        play.cbDiscardCount[chair] = kDiscardsPerSeat;
        for (int place = 0; place < kDiscardsPerSeat; ++place)
            play.cbDiscardCard[chair][place] = discardOf(chair, place);
        play.cbWeaveCount[chair] = kKongsPerSeat;
        for (int meld = 0; meld < kKongsPerSeat; ++meld) {
            const BYTE card = cardOf(chair * kKongsPerSeat + meld + 9);
            play.WeaveItemArray[chair][meld] = {XZDD_ACTION_GANG, card, static_cast<BYTE>(meld == 0 ? 0 : 1), 0,
                                                static_cast<WORD>((chair + meld) % MAX_PLAYER)};
        }
    }
    play.cbCardCount = 2;
    play.cbCardData[0] = cardOf(0);
    play.cbCardData[1] = XZDD_MAGIC_CARD;
    return play;
}

class XZDDFullTableTest : public ClientTest {
protected:
    XZDDFullTableTest() : ClientTest({.seed = 1, .pace = {}, .games = standin::allGames()}) {}

    standin::RoomServer& roomServer() const {
        for (const auto& server : servers.roomServers()) {
            if (server->game().id == standin::xzdd::kKindId) return *server;
        }
        throw std::logic_error("no server deals this game");
    }
    standin::XZDDDealer& dealer() { return dynamic_cast<standin::XZDDDealer&>(myRoom().dealer()); }

    /// Sits down in the room with the wild card and, once the dealer waits for the player, shows the fullest table.
    void showFullestTable() {
        client.signIn();
        client.joinRoom(std::to_string(roomServer().standingNumber(kWildCardRoom)));
        client.run("wait GameXZDDPlane");
        const standin::Chair chair = myRoom().chairOf(me().userId).value();
        ASSERT_TRUE(client.runUntil([&] { return dealer().awaits(chair); }));
        const XZDD_CMD_S_StatusPlay play = fullestScene(chair);
        YubSingleton<XZDDGameScence>::Instance()->OnEventSceneMessage(XZDD_GS_PLAY, false, &play, sizeof play);
        client.run("frames 120");
    }

    /// Where each discard of a seat view lies, in the order of play.
    std::vector<engine::Point> discardCentres(int view) {
        const int chair = (myRoom().chairOf(me().userId).value() - view + MAX_PLAYER) % MAX_PLAYER;
        std::map<BYTE, engine::Point> byCard;
        for (const WidgetTree& tile : client.tree("Player" + std::to_string(view) + ":CardNode2").children) {
            EXPECT_TRUE(kScreen.contains(tile.box.origin) && kScreen.contains({tile.box.right(), tile.box.top()}))
                << "a discard of seat " << view << " is cut off at " << tile.box.left() << ", " << tile.box.bottom();
            const std::string digits = tile.image.substr(tile.image.rfind('.') - 2, 2);
            byCard[static_cast<BYTE>((digits[0] - '1') << 4 | (digits[1] - '0'))] = tile.box.centre();
        }
        std::vector<engine::Point> centres;
        for (int place = 0; place < kDiscardsPerSeat; ++place)
            centres.push_back(byCard.at(discardOf(chair, place)));
        return centres;
    }
};

TEST_F(XZDDFullTableTest, TheLeftSeatsDiscardsAreTheRightSeatsTurnedToFaceTheOtherWay) {
    showFullestTable();
    const std::vector<engine::Point> right = discardCentres(1);
    const std::vector<engine::Point> left = discardCentres(3);
    ASSERT_EQ(right.size(), left.size());
    EXPECT_GT(right[1].y, right[0].y) << "the right seat's discards run up the screen, away from the player";
    for (std::size_t place = 1; place < left.size(); ++place) {
        const engine::Point fromRight = right[place] - right[0];
        const engine::Point fromLeft = left[place] - left[0];
        EXPECT_NEAR(fromLeft.x, -fromRight.x, 1) << "discard " << place;
        EXPECT_NEAR(fromLeft.y, -fromRight.y, 1) << "discard " << place;
    }
}

} // namespace

TEST_F(XZDDFullTableTest, TheWildCardsOfTheHandAreMarked) {
    showFullestTable();
    const std::vector<WidgetTree> tiles = client.tree("Player0:CardNode1").findAll("XZDD_HAND_0");
    ASSERT_EQ(tiles.size(), 2U);
    for (const WidgetTree& tile : tiles) {
        const bool wild = tile.image.ends_with("45.png");
        EXPECT_EQ(tile.findAll("WildMark").size(), wild ? 1U : 0U) << tile.image;
    }
}
