// What a player sees of the XZDD table, in the driver's tree and in shots: at its fullest, with four kongs and 25
// discards at every seat, and as the hand changes under the player's eyes.
#include "Engine/Graphics/Image.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "StandIn/Games.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/FullestTable.h"
#include "Tests/Support/Client/XZDDRoom.h"

#include <gmock/gmock.h>

#include <map>

namespace {

constexpr std::size_t kSwapRoom = 0;
/// The standing room with the wild card, in which play begins with the deal.
constexpr std::size_t kWildCardRoom = 1;
constexpr engine::Rect kScreen{{0, 0}, {1280, 720}};

/// Grey, as a card is that may not be played: its ivory is darkened.
bool looksGrey(const engine::Image& shot, const engine::Rect& tile) {
    // Near the top of the face, clear of its figure and of any mark.
    const int x = static_cast<int>(tile.left() + tile.size.width * 0.2F);
    const int y = shot.height() - 1 - static_cast<int>(tile.top() - tile.size.height * 0.14F);
    return shot.at(x, y).rgb().g < 205;
}

class XZDDTableLook : public ClientTest {
protected:
    XZDDTableLook() : ClientTest({.seed = 1, .pace = {}, .games = standin::allGames()}) {}

    XZDDGameScence& table() { return *YubSingleton<XZDDGameScence>::Instance(); }
    standin::Chair myChair() { return myRoom().chairOf(me().userId).value(); }

    void sitDown(std::size_t room) {
        client.signIn();
        client.joinRoom(xzddRoomNumber(servers, room));
        client.run("wait GameXZDDPlane");
    }

    /// Sits down in the room with the wild card and, once the dealer waits for the player, shows the fullest table.
    void showFullestTable() {
        sitDown(kWildCardRoom);
        ASSERT_TRUE(client.runUntil([&] { return xzddDealer(myRoom()).awaits(myChair()); }));
        const XZDD_CMD_S_StatusPlay play = xzddFullestScene(myChair());
        table().OnEventSceneMessage(XZDD_GS_PLAY, false, &play, sizeof play);
        client.run("frames 120");
    }

    template <class Record>
    void hear(WORD sub, const Record& record) {
        table().OnEventGameMessage(sub, &record, sizeof record);
    }

    /// Where each discard of a seat view lies, in the order of play.
    std::vector<engine::Point> discardCentres(int view) {
        const int chair = (myChair() - view + MAX_PLAYER) % MAX_PLAYER;
        std::map<BYTE, engine::Point> byCard;
        for (const WidgetTree& tile : client.tree("Player" + std::to_string(view) + ":CardNode2").children) {
            EXPECT_TRUE(kScreen.contains(tile.box.origin) && kScreen.contains({tile.box.right(), tile.box.top()}))
                << "a discard of seat " << view << " is cut off at " << tile.box.left() << ", " << tile.box.bottom();
            const std::string digits = tile.image.substr(tile.image.rfind('.') - 2, 2);
            byCard[static_cast<BYTE>((digits[0] - '1') << 4 | (digits[1] - '0'))] = tile.box.centre();
        }
        std::vector<engine::Point> centres;
        for (int place = 0; place < kDiscardsAtTheFullest; ++place)
            centres.push_back(byCard.at(xzddFullestDiscard(chair, place)));
        return centres;
    }
};

TEST_F(XZDDTableLook, TheLeftSeatsDiscardsAreTheRightSeatsTurnedToFaceTheOtherWay) {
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

TEST_F(XZDDTableLook, ASwapByDiceThatLandsAfterTheFirstDrawLeavesTheOtherSuitsGrey) {
    sitDown(kSwapRoom);
    client.run("wait ExchangeCardNode");
    client.run("frames 90");
    std::vector<BYTE> given;
    table().seatView(0).getUpCardList(given);
    ASSERT_EQ(given.size(), 3U);

    // As a server tells a player whose time for the swap ran out: the cards went by dice, the suits were chosen and the
    // first card is drawn, all before the dice have come to rest.
    const WORD me = myChair();
    constexpr XZDD_HuanCards kReceived{0x21, 0x25, 0x29};
    hear(XZDD_SUB_S_HUAN_PAI_CHENG_DU,
         XZDD_CMD_S_HuanPaiChengDu{me, {given[0], given[1], given[2]}, kReceived, 0x0304});
    XZDD_CMD_S_XuanQue chosen{{CARD_COLOR_TONG, CARD_COLOR_TONG, CARD_COLOR_TONG, CARD_COLOR_TONG}, 0};
    chosen.cbQueColor[me] = CARD_COLOR_TIAO;
    hear(XZDD_SUB_S_XUAN_QUE, chosen);
    hear(XZDD_SUB_S_SEND_CARD, XZDD_CMD_S_SendCard{0x11, 0, me, {}, 0});
    client.run("frames 200"); // The dice, and the received cards' way into the hand.

    const std::vector<WidgetTree> tiles = client.tree("Player0:CardNode1").findAll("XZDD_HAND_0");
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(MAX_COUNT));
    client.run("shot " + files.path("hand.png"));
    const engine::Image shot = engine::Image::load(files.path("hand.png")).value();
    ASSERT_EQ(shot.width(), kScreen.size.width);
    for (const WidgetTree& tile : tiles) {
        // Only the missing suit, which the swap brought, may be discarded.
        const bool missingSuit = tile.image[tile.image.rfind('.') - 2] == '0' + CARD_COLOR_TIAO;
        EXPECT_EQ(looksGrey(shot, tile.box), !missingSuit) << tile.image;
    }
}

TEST_F(XZDDTableLook, TheSettlementShowsThatMoreLinesFollowAndScrollsToThem) {
    sitDown(kWildCardRoom);
    ASSERT_TRUE(client.runUntil([&] { return xzddDealer(myRoom()).awaits(myChair()); }));
    const WORD me = myChair();
    const WORD other = (me + 1) % MAX_PLAYER;

    // A hand of many kongs: the player's lines run far beyond the list, while another player's fit.
    constexpr int kKongs = 16;
    XZDD_AllEndInfo end;
    end.lGameScore.assign(MAX_PLAYER, 0);
    end.lHuRight22Score.assign(MAX_PLAYER, 0);
    end.lHuRight23Score.assign(MAX_PLAYER, 0);
    end.kHandCardList.resize(MAX_PLAYER);
    for (int kong = 0; kong < kKongs; ++kong) {
        XZDD_CMD_S_GangScore payment{me, other, 0, std::vector<SCORE>(MAX_PLAYER, 0)};
        payment.lGameScore[me] = kong + 1;
        payment.lGameScore[other] = -(kong + 1);
        end.lGameScore[me] += kong + 1;
        end.lGameScore[other] -= kong + 1;
        end.kGangScoreList.push_back(payment);
    }
    const datastream bytes = toStream(end);
    table().OnEventGameMessage(XZDD_SUB_S_GAME_END, bytes.data(), static_cast<int>(bytes.size()));
    client.run("frames 120");
    client.run("tap XZDD_Button_ResultDetail");
    client.run("wait GameResoult2");
    client.run("frames 60");

    const std::string mine = "ResoultPlayer" + std::to_string(me);
    const engine::Rect list = client.tree(mine).box;
    const auto lastLine = [&] { return client.tree(mine).findAll("XZDDGameResoultState").back().box; };
    const auto thumb = [&] { return client.tree("GameResoult2").find("ListScrollThumb").box; };
    ASSERT_EQ(client.tree(mine).findAll("XZDDGameResoultState").size(), static_cast<std::size_t>(kKongs));
    EXPECT_LT(lastLine().bottom(), list.bottom()) << "the lines run beyond the list";
    const engine::Rect atTop = thumb();
    EXPECT_NEAR(atTop.top(), list.top(), 1) << "the bar says that the list shows its start";
    EXPECT_LT(atTop.size.height, list.size.height * 0.8F) << "and that more follows";

    // A drag brings the last line into sight, and the bar follows.
    const engine::Point centre = list.centre();
    for (int drag = 0; drag < 4; ++drag) {
        client.run(utility::toString("drag ", centre.x, " ", list.bottom() + 20, " ", centre.x, " ", list.top() - 20));
        client.run("frames 60");
    }
    EXPECT_GE(lastLine().bottom(), list.bottom() - 1) << "the last line can be reached";
    EXPECT_NEAR(thumb().bottom(), list.bottom(), 1);

    // The lines of a player that fit need no bar.
    client.run("tap Button_ResoultPlayer" + std::to_string((me + 2) % MAX_PLAYER));
    client.run("frames 10");
    EXPECT_TRUE(client.tree("GameResoult2").findAll("ListScrollBar").empty());
}

} // namespace

TEST_F(XZDDTableLook, TheWildCardsOfTheHandAreMarked) {
    showFullestTable();
    const std::vector<WidgetTree> tiles = client.tree("Player0:CardNode1").findAll("XZDD_HAND_0");
    ASSERT_EQ(tiles.size(), 2U);
    for (const WidgetTree& tile : tiles) {
        const bool wild = tile.image.ends_with("45.png");
        EXPECT_EQ(tile.findAll("WildMark").size(), wild ? 1U : 0U) << tile.image;
    }
}
