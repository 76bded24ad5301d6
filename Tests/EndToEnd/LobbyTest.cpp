// The lobby as players meet it: the real client, steered through the driver, against the real stand-in.
#include "Tests/EndToEnd/Programs.h"

#include <gmock/gmock.h>

namespace {

// The home screen and the table ask different questions, which lets a test tell which exit the
// back key led to.
constexpr const char* kHomeExitQuestion = "确定要退出游戏吗？";
constexpr const char* kTableExitQuestion = "确定要离开牌桌吗？座位将为您保留。";
constexpr const char* kWrongRoomNumber = "房间号有误，请重新输入";

class LobbyEndToEnd : public testing::Test {
protected:
    /// For a client that keeps its profile in the folder of that name, so that a later one finds what it stored.
    std::vector<std::string> signingInAs(const std::string& user, const std::string& profile) const {
        return {"--user", user, "--profile", folder.path(profile)};
    }

    static void typeDigits(DrivenClient& client, const std::string& button, const std::string& digits) {
        // The keys of a pad share one name and are told apart by their Idex: "30" taps Idex=3 and
        // then Idex=0.
        for (const char digit : digits)
            client.run("tap " + button + " Idex=" + digit);
    }

    TempDirectory folder;
    StandInServers servers{{"--seed", "1", "--pace", "0", "--humans", "2"}};
};

/// Where a part of a volume bar lies.
engine::Rect barPart(DrivenClient& client, const std::string& bar, const std::string& image) {
    // The parts are known by their picture, and only the bar's direct children are looked at.
    for (const WidgetTree& part : client.tree(bar).children)
        if (part.image == image) return part.box;
    // The exception ends the test with the missing picture's name, where an empty box would give a
    // misleading measure.
    throw std::runtime_error(bar + " has no " + image);
}

/// How far the bar is filled, from 0 to 1.
float barFill(DrivenClient& client, const std::string& bar) {
    // The bar has no number to read, so the widths are compared: a fill of 140 on a track of 200
    // gives 0.7.
    return barPart(client, bar, "Common/SliderFill.png").size.width /
           barPart(client, bar, "Common/SliderTrack.png").size.width;
}

TEST_F(LobbyEndToEnd, ASecondSignInFindsTheSameAccountAndTheVolumesThatWereSaved) {
    {
        // This client has to end before the next one signs in with the same profile, hence the
        // scopes.
        DrivenClient client(servers.configFile(), signingInAs("欧阳春花秋月", "first"));
        client.signIn();
        EXPECT_EQ(client.text("HomeID"), "100001");
        EXPECT_EQ(client.text("HomeName"), "欧阳春花秋月");

        client.run("tap Button_HomeSet");
        // Nothing has been stored in this profile yet, so 0.7 is the volume a new player starts
        // with.
        EXPECT_NEAR(barFill(client, "SetBar1"), 0.7, 0.01);
        const engine::Rect knob = client.tree("SetBarSider1").find("Button").box;
        const engine::Rect track = barPart(client, "SetBar1", "Common/SliderTrack.png");
        const engine::Point from = knob.centre();
        // The drag goes level from the knob's centre to one knob's width beyond the track's left
        // end. It overshoots on purpose, so that the volume ends at exactly nothing.
        client.run("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                   std::to_string(track.left() - knob.size.width) + " " + std::to_string(from.y));
        client.run("tap Button_HideSet");
        EXPECT_FALSE(client.shows("SetPlane"));
    }
    {
        DrivenClient client(servers.configFile(), signingInAs("欧阳春花秋月", "first"));
        client.signIn();
        EXPECT_EQ(client.text("HomeID"), "100001");
        client.run("tap Button_HomeSet");
        EXPECT_NEAR(barFill(client, "SetBar1"), 0, 0.01);
        // The second bar was not touched, so it shows that the two volumes are stored apart.
        EXPECT_NEAR(barFill(client, "SetBar2"), 0.7, 0.01);
    }
    DrivenClient someoneElse(servers.configFile(), signingInAs("李四", "second"));
    someoneElse.signIn();
    // The next number after 100001: the second sign-in under the first name used none up.
    EXPECT_EQ(someoneElse.text("HomeID"), "100002");
}

TEST_F(LobbyEndToEnd, StoredVolumesOutOfRangeAreReadAsTheNearestEnd) {
    TempDirectory profile;
    // One value lies far above the range and one far below it; the bars must show full and empty.
    profile.write("settings.json", R"({"SetBar1": "2147483647", "SetBar2": "-1e30"})");
    DrivenClient client(servers.configFile(), {"--profile", profile.path()});
    client.signIn();
    client.run("tap Button_HomeSet");
    EXPECT_NEAR(barFill(client, "SetBar1"), 1, 0.01);
    EXPECT_NEAR(barFill(client, "SetBar2"), 0, 0.01);
    const engine::Rect knob = client.tree("SetBarSider1").find("Button").box;
    // A full bar alone would not show a knob that has run off the track, so its place is checked
    // too, with one point to spare for rounding.
    EXPECT_LE(knob.centre().x, barPart(client, "SetBar1", "Common/SliderTrack.png").right() + 1);
}

TEST_F(LobbyEndToEnd, TheBackKeyClosesWhatIsOpenAndThenAsksBeforeTheClientEnds) {
    DrivenClient client(servers.configFile(), signingInAs("小明", "profile"));
    client.run("wait Button_WeiXinLogon");
    client.run("back");
    client.run("wait AccessTxt");
    EXPECT_EQ(client.text("AccessTxt"), kHomeExitQuestion);
    client.run("tap Button_PopCancel");
    EXPECT_FALSE(client.shows("AccessPlane"));

    client.signIn();
    client.run("tap Button_Show_Join_Private");
    client.run("back");
    EXPECT_FALSE(client.shows("JoinRoomPlane"));
    client.run("tap Button_zhanji");
    client.run("back");
    EXPECT_FALSE(client.shows("RecordListPlane"));
    // Closing a panel uses up the key press, so the question about leaving must not have come up
    // as well.
    EXPECT_FALSE(client.shows("AccessPlane"));

    client.createRoom();
    client.run("back");
    client.run("wait AccessTxt");
    EXPECT_EQ(client.text("AccessTxt"), kTableExitQuestion);
    // The same button that ends the client from the home screen only leads back there from the
    // table.
    client.run("tap Button_PopAccess");
    client.run("wait HomeID");
    EXPECT_FALSE(client.shows("GameBrelMJPlane"));

    client.run("back");
    client.run("wait AccessTxt");
    EXPECT_EQ(client.text("AccessTxt"), kHomeExitQuestion);
    client.run("tap Button_PopAccess");
    EXPECT_TRUE(client.exits());
}

TEST_F(LobbyEndToEnd, TwoPlayersMeetByTheRoomsNumberAndTheirAgentsDealInRoomCards) {
    DrivenClient host(servers.configFile(), signingInAs("欧阳春花秋月", "host"));
    host.signIn();
    DrivenClient guest(servers.configFile(), signingInAs("李四", "guest"));
    guest.signIn();
    // Checked before he is made an agent, so that the button's presence later on is known to come
    // from that.
    EXPECT_FALSE(guest.shows("Button_SellItem"));

    // The first to sign in is the chief agent, who makes the other one an agent and hands him cards.
    host.run("tap Button_DaiLi");
    typeDigits(host, "StepIDPlane_Button_JoinNum", "100002");
    host.run("tap StepIDPlane_Button_Next");
    host.run("wait StepSurePlane_Button_SetDaiLi");
    host.run("tap StepSurePlane_Button_SetDaiLi");
    EXPECT_TRUE(host.comesToRead("StepSurePlane_DaiLiTxt", "3"));
    host.run("tap Button_SellItemClose");

    host.run("tap Button_SellItem");
    typeDigits(host, "StepIDPlane_Button_JoinNum", "100002");
    host.run("tap StepIDPlane_Button_Next");
    typeDigits(host, "StepSocrePlane_Button_JoinNum", "30");
    host.run("tap StepSocrePlane_Button_Next");
    host.run("wait StepSurePlane_Button_Sure");
    EXPECT_EQ(host.text("StepSurePlane_UserName"), "李四");
    host.run("tap StepSurePlane_Button_Sure");
    // Thirty cards change hands: the host goes from 100 to 70, and the guest, who also had 100, is
    // expected to read 130 below.
    EXPECT_TRUE(host.comesToRead("HomeGold", "70"));

    guest.run("tap HomeMenu:Button_HomeAddGold");
    EXPECT_TRUE(guest.comesToRead("HomeGold", "130"));
    guest.run("tap Button_BuyClose");
    EXPECT_TRUE(guest.shows("Button_SellItem"));
    // Being an agent lets him sell cards but not appoint others, which stays with the chief.
    EXPECT_FALSE(guest.shows("Button_DaiLi"));

    host.createRoom();
    // The label may be shown before its number has arrived, so both are waited for; an empty
    // number would spoil the joining below.
    ASSERT_TRUE(host.runUntil([&] { return host.shows("RoomID") && !host.text("RoomID").empty(); }));
    const std::string number = host.text("RoomID");

    guest.joinRoom("999999");
    EXPECT_TRUE(guest.comesToRead("TopMsg", kWrongRoomNumber));
    // The panel is still open after the refusal, so the pad is cleared and the right number typed
    // into it, without going through joinRoom again.
    guest.run("tap Button_JoinNumReset");
    typeDigits(guest, "JoinRoomPlane:Button_JoinNum", number);
    guest.run("wait GameBrelMJPlane 30");
    EXPECT_TRUE(guest.comesToRead("RoomID", number));
}

} // namespace
