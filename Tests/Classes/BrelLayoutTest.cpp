// Nothing on the Brel table covers anything else or loses its shape, in any phase of a room and at the fullest table,
// on a window of the design's shape, a phone's and a tablet's: the boxes of the driver's tree, grouped by what they
// belong to, do not meet, and no head, button, tile, dial or text is drawn wider or narrower than it is.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"
#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "Tests/Classes/BrelPlay.h"
#include "Tests/Support/Client/FullestTable.h"
#include "Tests/Support/Client/TableLayout.h"

namespace {

ScreenLayout brelLayout(engine::Size window) {
    ScreenLayout layout = tableSeatsLayout(window);
    layout += {
        .groups = {{"SelfActionNode", "offer buttons"},
                   {"HuRays", ""},
                   {"ChiCardBg", "chow choice"},
                   {"FreeStateNode", "ready button"},
                   {"TuoGuanStateNode", "trustee band"},
                   {"GoldRoomInfo", "exit button"},
                   {"PrivateInfo", "room bar"},
                   {"TalkButtons", "talk buttons"},
                   {"BrelMJ_Button_GameSet", "settings button"},
                   {"GameSetPlane", "settings"},
                   {"GameRecordControlPlane", "replay controls"},
                   {"GameJieSuanNode", "settlement"},
                   {"PrivateEndPlane", "totals"},
                   {"PrivateDismissPlane", "dismiss vote"}},
        .allowed = {},
        .marks = {},
        .excused = {},
        .stretchable = {"TrusteeBand"},
        .shades = {"PopupShade"},
        .overShades = {},
    };
    return layout;
}

constexpr DWORD kEveryOtherOffer = BrelMJ_ACTION_PENG | BrelMJ_ACTION_GANG | BrelMJ_ACTION_HU;
/// A card that can be chowed in two runs or three.
constexpr BYTE kOfferedCard = 0x14;
/// The longest ready strip: one suit's nine kinds.
constexpr BYTE kMostWaits[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
constexpr std::pair<DWORD, std::string_view> kChows[] = {
    {BrelMJ_ACTION_LEFT | BrelMJ_ACTION_CENTER, "two runs"},
    {BrelMJ_ACTION_LEFT | BrelMJ_ACTION_CENTER | BrelMJ_ACTION_RIGHT, "three runs"},
};

class BrelLayoutTest : public ClientTest, public testing::WithParamInterface<engine::Size> {
protected:
    BrelLayoutTest() { client.signIn(); }

    void expectNothingMeets(const std::string& phase) { ::expectNothingMeets(client, m_layout, "brel", phase); }

    void dealt() {
        client.createRoom(0, 1);
        ASSERT_TRUE(client.runUntil([&] { return brelDealer(myRoom()).isPlaying(); }));
    }

    /// Every offer at once, and then the choice of the chow's run.
    void expectOffersClear(const std::string& where) {
        for (const auto& [chows, runs] : kChows) {
            const CMD_S_OperateNotify offer{{}, chows | kEveryOtherOffer, kOfferedCard};
            BrelMJGameScence::Instance()->OnEventGameMessage(SUB_S_OPERATE_NOTIFY, &offer, sizeof offer);
            client.run("frames 30");
            expectNothingMeets("offer" + where);
            BrelMJGameScence::Instance()->seatView(0).showReadyCards(kMostWaits);
            client.run("frames 30");
            expectNothingMeets("offer beside the ready strip" + where);
            BrelMJGameScence::Instance()->seatView(0).showReadyCards({});
            client.run("tap BrelMJButton_ChiAction");
            client.run("frames 30");
            expectNothingMeets("chow choice of " + std::string(runs) + where);
        }
    }

    BrelByTouch player{client, [this]() -> standin::BrelDealer& { return brelDealer(myRoom()); }};
    WindowOfSize m_window{GetParam()};
    ScreenLayout m_layout = brelLayout(GetParam());
};

TEST_P(BrelLayoutTest, DuringAHandNothingMeets) {
    dealt();
    // The heads make way for the tiles as they are dealt.
    for (int frame = 0; frame <= 40; frame += 2) {
        expectNothingMeets("deal, frame " + std::to_string(frame));
        client.run("frames 2");
    }
    expectOffersClear("");
}

TEST_P(BrelLayoutTest, AtTheFullestTableNothingMeets) {
    dealt();
    showFullestTable();
    expectNothingMeets("fullest table");
    expectEnlargedDiscardsClear(client, *BrelMJGameScence::Instance(), m_layout, "brel", "fullest table");
    expectOffersClear(" at the fullest table");
}

TEST_P(BrelLayoutTest, AtAHandsEndAndInTheTotalsNothingMeets) {
    client.createRoom(0, 1);
    player.playHand();
    client.run("wait GameJieSuanNode");
    client.run("frames 30");
    expectNothingMeets("settlement");
    client.run("tap BrelMJButton_JieSuanClose");
    client.run("wait BrelMJButton_Ready");
    expectNothingMeets("hand end, ready");

    CMD_GF_Private_End_Info totals;
    totals.lPlayerWinLose = {6, -2, -2, -2};
    totals.cbCounters.assign(MAX_PLAYER * PRIVATE_COUNTERS_PER_CHAIR, 1);
    BrelMJGameScence::Instance()->OnSocketSubPrivateEnd(&totals);
    client.run("wait PrivateEndPlane");
    client.run("frames 30");
    expectNothingMeets("totals");
}

TEST_P(BrelLayoutTest, DuringAReplayNothingMeets) {
    startMadeUpReplay();
    client.run("wait GameRecordControlPlane");
    for (int step = 0; step < 3; ++step) {
        client.run("frames 150");
        expectNothingMeets("replay, step " + std::to_string(step));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BrelLayoutTest, testing::ValuesIn(kCheckedWindows), windowName);

} // namespace
