// The lobby against the stand-in, in one process: what a player does between the login screen and a table, and
// what the servers then know.
#include "Classes/ClientLumo_Kesh/Scene/EffectScence.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Kernel/network/CSocketMission.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"
#include "StandIn/Brel/BrelDealer.h"
#include "Tests/Support/Client/ClientTest.h"
#include "Tests/Support/Client/LobbyPanels.h"
#include "Tests/Support/Net/FakeTable.h"
#include "Tests/Support/Net/FaultyRelay.h"
#include "Tests/Support/Net/RoomGuest.h"
#include "Tests/Support/Net/ScriptedServer.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Banners are compared through the key of their text, so that a new wording in the script does not
// break the tests.
std::string scriptText(const std::string& key) {
    return utility::getScriptString(key);
}

// The options pass straight to ClientTest, so a derived fixture has to settle them before this
// constructor runs.
class Lobby : public ClientTest {
protected:
    explicit Lobby(const standin::Options& options = defaultOptions()) : ClientTest(options) {}

    /// What the top banner says, once it has said it.
    bool banners(const std::string& text) { return client.comesToRead("TopMsg", text); }

    // The keys of a keypad share one name and differ in their Idex: "05" taps Idex=0 and then
    // Idex=5. The panel with the keypad has to be open already.
    void typeDigits(const std::string& button, const std::string& digits) {
        for (const char digit : digits)
            client.run("tap " + button + " Idex=" + digit);
    }

    /// Another person, who has signed in before.
    standin::Account& addPerson(const std::string& nickname) {
        // The nickname goes to the servers in GBK, while the account name is built from the text
        // as it is given.
        return state.addPerson("WeiXin" + nickname, servers.deployment().accountPassword, standin::gbk(nickname));
    }
};

TEST_F(Lobby, TheFirstSignInRegistersTheWeChatAccountAndFillsThePlayersCard) {
    client.signIn();
    EXPECT_EQ(me().userId, standin::State::kFirstUserId);
    EXPECT_EQ(me().nickname, standin::gbk("小明"));
    // The name kept in the settings has to be the one that the servers know, or the next sign-in
    // would be for another account.
    EXPECT_EQ(engine::Settings::instance().text("Accounts"), me().name);
    EXPECT_TRUE(me().name.starts_with("WeiXin"));

    // The balance is waited for; the id and the name are then read without a wait of their own.
    EXPECT_TRUE(client.comesToRead("HomeGold", "100"));
    EXPECT_EQ(client.text("HomeID"), "100001");
    EXPECT_EQ(client.text("HomeName"), "小明");
    EXPECT_TRUE(client.comesToRead("SysSpeakerTxt", "欢迎光临！创建房间，邀请好友，随时开局。"));
    EXPECT_TRUE(log.contains("playBackMusic :GameXZDD/sound/homeMusic.mp3"));
}

// Checks first that the pictures are on the GPU, since their absence later would otherwise prove
// nothing.
TEST_F(Lobby, TheLoginScreensLargePicturesLeaveTheGpuOnceThePlayerIsIn) {
    const TempDirectory shots;
    client.run("wait Button_WeiXinLogon");
    // Taking a shot has the screen drawn, which brings its pictures to the GPU.
    client.run("shot " + shots.path("login.png"));
    engine::TextureCache& cache = engine::TextureCache::instance();
    // The same pointers are used again after the sign-in: the texture objects stay, and only what
    // they hold on the GPU is expected to go.
    const std::array<engine::Texture*, 3> pictures{cache.load("Login/Logo.png"), cache.load("Login/Motto.png"),
                                                   cache.load("loginBg.png")};
    for (const engine::Texture* picture : pictures)
        ASSERT_TRUE(picture->isUploaded()) << picture->file();

    client.signIn();
    // The background stays under the lobby, where the home screen covers it.
    for (int frame = 0; frame < 3; ++frame)
        client.run("shot " + shots.path("home.png"));
    for (const engine::Texture* picture : pictures)
        EXPECT_FALSE(picture->isUploaded()) << picture->file();
}

TEST_F(Lobby, AnOpenPanelKeepsTouchesFromWhatLiesUnderItAndCanBeClosed) {
    client.signIn();
    // With no panel open, this spot does open the player's card. Without that proof the taps below
    // could miss everything and the test would still pass.
    client.run("tap-at 68 658");
    client.run("wait PlayerInfoPlane");
    client.run("tap Button_PopInfoClose");
    for (const LobbyPanel& panel : kLobbyPanels) {
        client.run(utility::toString("tap ", panel.opener));
        client.run(utility::toString("wait ", panel.name));
        // Where the player's card and the records button of home lie.
        client.run("tap-at 68 658");
        // Both spots are tapped before anything is checked, so one look afterwards covers the two
        // panels that they could open.
        client.run("tap-at 410 42");
        // Neither panel may show unless it is the very one that is open: for RecordListPlane the
        // comparison gives true, and that panel is expected to be there.
        for (const std::string_view other : {"PlayerInfoPlane", "RecordListPlane"})
            EXPECT_EQ(client.shows(std::string(other)), other == panel.name)
                << panel.name << " lets through to " << other;

        client.run(utility::toString("tap ", panel.closer));
        // Closing may take some frames, and the next opener can be tapped only when this panel no
        // longer covers it.
        EXPECT_TRUE(client.runUntil([&] { return !client.shows(panel.name); })) << panel.name;
    }
}

TEST_F(Lobby, TheNoticesRunThroughTheSpeakerLineInTurnAndSetTheShopTitleAndTheShareAddress) {
    // The two bars in a row leave an empty notice between the first and the third, and it gets its
    // turn like the others.
    state.notices["LUMO_KESH_NOTICE"] = "第一条||第三条";
    state.notices["QUON_SHOP_TXT"] = "找代理买房卡";
    state.notices["DownLoadHttp"] = "https://example.org/get";
    client.signIn();

    std::vector<std::string> shown;
    // Keeps a line only when it differs from the last one kept, and ignores whatever is shown
    // before the first notice. Five entries make one full round of three and the first two of the
    // next.
    const auto lineChanges = [&] {
        if (!client.shows("SysSpeakerTxt")) return false;
        const std::string line = client.text("SysSpeakerTxt");
        if (shown.empty() ? line == "第一条" : shown.back() != line) shown.push_back(line);
        return shown.size() == 5;
    };
    ASSERT_TRUE(client.runUntil([&] {
        // The line is looked at once in thirty frames, so a notice has to stay longer than that to
        // be noticed.
        client.run("frames 30");
        return lineChanges();
    }));
    // After the third notice the round begins again with the first, and the empty one follows it
    // as before.
    EXPECT_THAT(shown, ElementsAre("第一条", "", "第三条", "第一条", ""));
    client.run("tap HomeMenu:Button_HomeAddGold");
    EXPECT_EQ(client.text("BuyShopTitle"), "找代理买房卡");
    // One notice sets both addresses, so they are checked against the same text.
    EXPECT_EQ(ScriptData<std::string>("WeiXinSharUrl").Value(), "https://example.org/get");
    EXPECT_EQ(ScriptData<std::string>("LumoWeiXinSharUrl").Value(), "https://example.org/get");
}

TEST_F(Lobby, TheChannelFieldBindsACodeOnceTheServiceHasCheckedIt) {
    client.signIn();
    client.run("tap HomeMenu:Button_HomeAddGold");
    ASSERT_TRUE(client.comesToRead("HomeGold", "100"));

    // Nothing typed: nothing is asked, and the balance stays.
    client.run("tap Button_SetChannel");
    // Nothing is expected to happen, so there is no event to wait for; the frames give a wrong
    // request the time to show itself.
    client.run("frames 30");
    EXPECT_EQ(client.text("HomeGold"), "100");
    EXPECT_FALSE(client.shows("TopMsg"));

    // A service that cannot be reached has not said that the code is good.
    const std::string serviceUrl =
        std::exchange(Deployment::current().accountService.url, "http://127.0.0.1:1/api/queryweixin?");
    client.run("tap Edit_HomeChannel");
    client.run("type 8866");
    client.run("tap Button_SetChannel");
    EXPECT_TRUE(banners(scriptText("NetError")));
    // The account is looked at only some time after the banner, so that a binding that arrived
    // late would be caught too.
    client.run("frames 60");
    EXPECT_THAT(me().channel, IsEmpty());

    Deployment::current().accountService.url = serviceUrl;
    // Nothing is typed again: the field still holds 8866, and the tap alone sends it to the
    // service.
    client.run("tap Button_SetChannel");
    EXPECT_TRUE(client.runUntil([&] { return me().channel == "8866"; }));
}

TEST_F(Lobby, AChannelCodeReachesTheServiceAsOneValue) {
    client.signIn();
    client.run("tap HomeMenu:Button_HomeAddGold");
    client.run("tap Edit_HomeChannel");
    // Sent as it stands, the service would read the channel 5, and accept it.
    client.run("type 5&channel=6 号");
    client.run("tap Button_SetChannel");
    // The text holds an ampersand, an equals sign, a space and a character outside ASCII. Arriving
    // whole, it matches no channel, so the refusal shows that it was not cut at the ampersand.
    EXPECT_TRUE(banners(scriptText("ChannelError")));
    client.run("frames 60");
    EXPECT_THAT(me().channel, IsEmpty());
}

TEST_F(Lobby, ARoomIsCreatedOnTheChosenTerms) {
    client.signIn();
    // The arguments choose among the terms on offer. The choice 1 and 1 gives eight hands and the
    // rule bit 0x4, read here from the server's room and not from the screen.
    client.createRoom(1, 1);
    EXPECT_EQ(myRoom().terms().hands, 8);
    EXPECT_EQ(myRoom().terms().rules, 0x4U);
    EXPECT_TRUE(client.comesToRead("RoomID", std::to_string(myRoom().terms().number)));
}

// Leaves the table twice and comes back once through each of the two buttons, creating and
// joining, since either could lead to a second room.
TEST_F(Lobby, APlayerWhoLeftTheTableIsTakenBackToHisSeatRatherThanToASecondRoomAndToldSo) {
    client.signIn();
    client.createRoom();
    // Noted before the player leaves, because the comparison with it is what tells the old room
    // from a new one.
    const DWORD number = myRoom().terms().number;
    for (const char* const panel : {"Button_Show_Create_Private", "Button_Show_Join_Private"}) {
        client.run("back");
        client.run("wait Button_PopAccess");
        client.run("tap Button_PopAccess");
        client.run("wait HomeID");

        client.run(std::string("tap ") + panel);
        // Looked for before the wait for the table, as the banner goes away by itself.
        EXPECT_TRUE(client.comesToRead("TopMsg", utility::getScriptString("BackToKeptSeat"))) << panel;
        client.run("wait GameBrelMJPlane 30");
        EXPECT_EQ(myRoom().terms().number, number);
        EXPECT_TRUE(client.comesToRead("RoomID", std::to_string(number))) << panel;
    }
}

// Changes only the number of humans and keeps the other default options.
class LobbyOfTwo : public Lobby {
protected:
    LobbyOfTwo() : Lobby(withHumans(2)) {}

    // Static, because it runs for the base class's argument, before the base and the members of
    // this object exist.
    static standin::Options withHumans(int humans) {
        standin::Options options = defaultOptions();
        options.humans = humans;
        return options;
    }
};

TEST_F(LobbyOfTwo, ARoomIsJoinedByItsNumberAndAWrongNumberIsSaidToBeWrong) {
    client.signIn();
    const standin::Account& friendOfMine = addPerson("老王");
    // The friend talks to the room server without a client of his own, so his room exists before
    // the player looks for it.
    RoomGuest guest(*servers.roomServers().at(0), friendOfMine);
    ASSERT_TRUE(guest.create());
    const DWORD number = roomOf(servers, friendOfMine).terms().number;

    client.joinRoom("999999");
    EXPECT_TRUE(banners(scriptText("JoinRoomNumError")));
    // A wrong number leaves the panel open, and the second try goes on in it.
    EXPECT_TRUE(client.shows("JoinRoomPlane"));

    // The digits of the wrong number still stand in the field and would come before the new ones.
    client.run("tap Button_JoinNumReset");
    typeDigits("JoinRoomPlane:Button_JoinNum", std::to_string(number));
    client.run("wait GameBrelMJPlane 30");
    EXPECT_EQ(myRoom().terms().number, number);
}

TEST_F(LobbyOfTwo, AnInvitationNamesTheRoomItsHandsAndItsRules) {
    client.signIn();
    client.createRoom(1, 1);
    const std::string number = std::to_string(myRoom().terms().number);
    client.run("wait Button_PrivateWeiXinFriend");
    client.run("tap Button_PrivateWeiXinFriend");

    const auto shared = engine::Files::instance().read(engine::Files::instance().writableDirectory() + "share-1.txt");
    ASSERT_TRUE(shared);
    // The text ends with a line break, so the split gives an empty fourth part after the three
    // lines. The hands and the rule are those that createRoom(1, 1) chose.
    EXPECT_THAT(utility::split(*shared, "\n"),
                ElementsAre("月满麻将 房间号：" + number, "共8局，庄闲翻倍，三缺一，就等你来！",
                            "https://mahjong.example/download", ""));
}

/// A room of two hands of the Brel game, whose first the player won.
class Records : public Lobby {
protected:
    // The sign-in comes first because the record needs the player's user id. The other three ids
    // need no accounts, as the record carries the nicknames itself.
    Records() {
        client.signIn();
        tagPrivateRandTotalRecord room;
        room.iRoomNum = 113456;
        room.kUserID = {static_cast<int>(me().userId), 900001, 900002, 900003};
        for (const char* name : {"小明", "欧阳春花秋月", "湘江老李", "辣妹子"})
            room.kNickName.push_back(standin::gbk(name));
        // The lists run in parallel: the place of a score is also the place of its player in
        // kUserID and kNickName.
        room.kScore = {12, 0, -5, -7};
        room.kPlayTime = {2017, 1, 0, 1, 0, 0, 0, 0};
        room.kRecordChild = {hand({12, -4, -4, -4}), hand({0, 4, -2, -2})};
        state.addBattleRecord(room);
    }

    /// With the replay of a hand that bots played.
    static tagPrivateRandRecordChild hand(const std::vector<int>& scores) {
        // All four seats are bots, so nobody has to be waited for and the replay comes from the
        // real dealer.
        FakeTable table;
        table.bots = {true, true, true, true};
        standin::BrelDealer dealer(table);
        dealer.startHand();
        // Each timer may set the next one. Running them until none is left plays the hand to its
        // end without any real time passing.
        while (table.runNextTimer()) {
        }
        tagPrivateRandRecordChild hand;
        hand.kScore = scores;
        // The fields are year, month, day of the week, day, hour, minute, second and milliseconds,
        // so this reads 2017-01-01 10:05:00. The third number takes no part in the text shown.
        hand.kPlayTime = {2017, 1, 0, 1, 10, 5, 0, 0};
        hand.kRecordData = table.results.at(0).replay;
        return hand;
    }
};

TEST_F(Records, TheListLeadsToARoomAndTheRoomToTheReplayOfAHand) {
    client.run("tap Button_zhanji");
    client.run("wait GameReocrdListItem");
    // One copy of the row serves all the checks below, so they speak of the same moment.
    const WidgetTree room = client.tree("GameReocrdListItem");
    EXPECT_EQ(room.find("RoomNum").text, "113456");
    EXPECT_EQ(room.find("PlayTime").text, "2017-01-01\n00:00:00");
    // A gain carries a plus sign, a loss its minus, and zero stands without a sign, as the next
    // name shows.
    EXPECT_EQ(room.find("PlayerTxt0").text, "小明:+12");
    EXPECT_EQ(room.find("PlayerTxt1").text, "欧阳春花秋月:0");
    EXPECT_EQ(room.find("PlayerTxt3").text, "辣妹子:-7");
    // The mark goes by the player's own score, here +12, so there is one win mark and no loss mark
    // among the four names.
    EXPECT_THAT(room.findAll("WinImagic"), testing::SizeIs(1));
    EXPECT_THAT(room.findAll("LoseImagic"), IsEmpty());

    client.run("tap Button_ShowTotal");
    client.run("wait GameReocrdTotalItem");
    EXPECT_FALSE(client.shows("RecordListPlane"));
    EXPECT_EQ(client.text("PlayerName1"), "欧阳春花秋月");
    const std::vector<WidgetTree> hands = client.tree("RecordList1").findAll("GameReocrdTotalItem");
    // Stops the test if the count is wrong, because the lines below read the second entry.
    ASSERT_EQ(hands.size(), 2U);
    // The hands are numbered from one on the screen, so the entry at index 1 reads 2.
    EXPECT_EQ(hands[1].find("IdexTxt").text, "2");
    EXPECT_EQ(hands[1].find("PlayTime").text, "2017-01-01\n10:05:00");
    EXPECT_EQ(hands[1].find("PlayerTxt1").text, "+4");

    client.run("tap Button_StartGameRecord 1");
    client.run("wait GameRecordControlPlane");
    // The replay takes the place of the lobby, and leaving it brings home back.
    EXPECT_FALSE(client.shows("HomeID"));
    client.run("tap Button_GameRecordExit");
    client.run("wait HomeID");
}

TEST_F(Records, BackGoesFromARoomToTheListAndFromTheListHome) {
    client.run("tap Button_zhanji");
    client.run("wait Button_ShowTotal");
    client.run("tap Button_ShowTotal");
    client.run("wait GameReocrdTotalItem");
    // Both panels have a back button of this name, so the panel is named to press the right one.
    client.run("tap RecordTotalPlane:Button_GameRecordBack");
    EXPECT_TRUE(client.shows("GameReocrdListItem"));
    client.run("tap RecordListPlane:Button_GameRecordBack");
    EXPECT_TRUE(client.shows("HomeID"));
    EXPECT_FALSE(client.shows("RecordListPlane"));
}

TEST_F(Records, ARoomWhoseListsDisagreeShowsWhatItCanInsideItsRow) {
    tagPrivateRandTotalRecord room;
    room.iRoomNum = 654321;
    // One id, two names and one score: a row that counted by one list alone would read past the
    // end of another. The second name is no valid GBK either.
    room.kUserID = {static_cast<int>(me().userId)};
    room.kNickName = {standin::gbk("名字非常非常非常非常长的一位玩家"), "\xff\xfe\x81"};
    room.kScore = {3};
    state.addBattleRecord(room);

    client.run("tap Button_zhanji");
    // The fixture's own room is the other row, so two rows mean that the new one has arrived.
    ASSERT_TRUE(client.runUntil([&] { return client.tree("RecordList0").findAll("GameReocrdListItem").size() == 2; }));
    // The room added last stands first in the list.
    const WidgetTree item = client.tree("RecordList0").findAll("GameReocrdListItem").at(0);
    EXPECT_EQ(item.find("RoomNum").text, "654321");
    // The only score is +3, yet a room whose lists disagree is to carry no win mark.
    EXPECT_THAT(item.findAll("WinImagic"), IsEmpty());

    client.run("tap Button_ShowTotal RecordID=2");
    // The broken name is expected as the client's own conversion gives it, so the test does not
    // fix what stands for the bad bytes.
    ASSERT_TRUE(client.comesToRead("PlayerName1", utility::a_u8("\xff\xfe\x81")));
    const WidgetTree panel = client.tree("RecordTotalPlane");
    const engine::Rect header = panel.find("LedgerHeader").box;
    for (const char* name : {"PlayerName0", "PlayerName1"}) {
        const engine::Rect box = panel.find(name).box;
        // The bottom left and top right corners are enough: with both inside the header, the whole
        // box is.
        EXPECT_TRUE(header.contains(box.origin) && header.contains({box.right(), box.top()})) << name;
    }
    EXPECT_LT(panel.find("PlayerName0").box.right(), panel.find("PlayerName1").box.left());
    // The record has no hands, and the panel has to say so instead of standing blank.
    EXPECT_TRUE(client.shows("RecordTotalEmpty"));
}

TEST_F(Records, VeryLongNamesStayInsideTheirPlacesInTheRow) {
    tagPrivateRandTotalRecord room;
    room.kUserID = {static_cast<int>(me().userId), 900001, 900002, 900003};
    room.kNickName.assign(4, standin::gbk("名字非常非常非常非常长的一位玩家"));
    room.kScore = {-1000, 1000, -1000, 1000};
    state.addBattleRecord(room);

    client.run("tap Button_zhanji");
    ASSERT_TRUE(client.runUntil([&] { return client.tree("RecordList0").findAll("GameReocrdListItem").size() == 2; }));
    const WidgetTree item = client.tree("RecordList0").findAll("GameReocrdListItem").at(0);
    const engine::Rect row = item.find("ItemBack").box;
    std::vector<engine::Rect> places;
    // Each place is held against those before it, so the four names are compared in all six pairs.
    for (int seat = 0; seat < 4; ++seat) {
        const engine::Rect box = item.find(utility::toString("PlayerTxt", seat)).box;
        EXPECT_TRUE(row.contains(box.origin) && row.contains({box.right(), box.top()})) << seat;
        for (const engine::Rect& other : places) {
            // Two boxes are apart when one lies wholly to the left, right, above or below the
            // other. Boxes that only touch count as apart.
            const bool apart = box.right() <= other.left() || other.right() <= box.left() ||
                               box.top() <= other.bottom() || other.top() <= box.bottom();
            EXPECT_TRUE(apart) << seat;
        }
        places.push_back(box);
    }
    // The player's own score is -1000, so the row bears the loss mark once.
    EXPECT_THAT(item.findAll("LoseImagic"), testing::SizeIs(1));
}

/// The player is the chief agent: the first person to sign in. The target signs in after him.
class Agents : public Lobby {
protected:
    // Members are set in the order of their declaration, so target has to stay above targetId,
    // which reads its user id.
    Agents() : target(signInBeforeTarget()), targetId(std::to_string(target.userId)) {}

    // Refers to the account that the servers work on, so a check made later sees what a transfer
    // or an appointment has changed.
    standin::Account& target;
    const std::string targetId;

private:
    // Being chief agent depends on the order of signing in, so the player's sign-in has to happen
    // in here, before the other account is added.
    standin::Account& signInBeforeTarget() {
        client.signIn();
        EXPECT_EQ(me().spreaderId, standin::kChiefAgent);
        standin::Account& person = addPerson("李四");
        // The picture at this address is what the last step of a transfer shows.
        person.headUrl = servers.web().headUrl(standin::Sex::Woman, 7);
        return person;
    }
};

TEST_F(Agents, APlazaThatTakesRequestsAndNeverAnswersEndsEachWithABannerAndThePanelsWorkAgain) {
    ASSERT_TRUE(client.comesToRead("HomeGold", "100"));
    // Sixty frames make a second, and thirty are taken off to stop half a second early. A limit of
    // ten seconds would give 570 frames.
    const int framesBelowTheLimit = static_cast<int>(CSocketMission::kReplyTimeLimit * 60) - 30;
    // To be called right after a request has gone out, because the frames are counted from the
    // call. It ends only when the banner is gone, so the next call cannot take an old banner for a
    // new one.
    const auto endsWithABanner = [&] {
        client.run("frames " + std::to_string(framesBelowTheLimit));
        EXPECT_FALSE(client.shows("TopMsg")) << "before the time limit";
        EXPECT_TRUE(banners(scriptText("NetError")));
        EXPECT_TRUE(client.runUntil([&] { return !client.shows("TopMsg"); }));
    };

    servers.plaza().setSilent(true);
    client.run("tap Button_SellItem");
    typeDigits("StepIDPlane_Button_JoinNum", targetId);
    client.run("tap StepIDPlane_Button_Next");
    typeDigits("StepSocrePlane_Button_JoinNum", "5");
    client.run("tap StepSocrePlane_Button_Next");
    endsWithABanner();
    // The failure leaves the player at the same step with the amount still typed, so the next try
    // needs just one tap.
    EXPECT_TRUE(client.shows("StepSocrePlane_Button_Next"));

    servers.plaza().setSilent(false);
    client.run("tap StepSocrePlane_Button_Next");
    client.run("wait StepSurePlane_Button_Sure");
    EXPECT_EQ(client.text("StepSurePlane_UserIDTxt"), targetId);
    client.run("tap Button_SellItemClose");

    servers.plaza().setSilent(true);
    client.run("tap Button_zhanji");
    client.run("wait RecordListPlane");
    endsWithABanner();
    servers.plaza().setSilent(false);
    client.run("tap RecordListPlane:Button_GameRecordBack");
    client.run("tap Button_zhanji");
    // The text for an empty list shows that the plaza has answered this time: the player has no
    // records, and the panel knows it.
    EXPECT_TRUE(client.runUntil([&] { return client.shows("RecordListEmpty"); }));
}

TEST_F(Agents, ATransferMovesRoomCardsAndIsListed) {
    ASSERT_TRUE(client.comesToRead("HomeGold", "100"));
    client.run("tap Button_SellItem");
    // No id has been typed yet, which is the first of the refusals tried here.
    client.run("tap StepIDPlane_Button_Next");
    EXPECT_TRUE(banners("Error1"));

    typeDigits("StepIDPlane_Button_JoinNum", "0" + targetId);
    // The field takes six digits. For the id 100002 the typed 0100002 stays as 010000, and the
    // last digit is dropped.
    EXPECT_EQ(client.text("StepIDPlane_UserIDTxt"), "0" + targetId.substr(0, 5));
    client.run("tap StepIDPlane_Button_JoinNumDel");
    // Clears what the deletion left, so that the real id starts in an empty field.
    client.run("tap StepIDPlane_Button_JoinNumReset");
    typeDigits("StepIDPlane_Button_JoinNum", targetId);
    client.run("tap StepIDPlane_Button_Next");

    // One more than the 100 cards that the player holds, and so the smallest amount that has to be
    // refused.
    typeDigits("StepSocrePlane_Button_JoinNum", "101");
    client.run("tap StepSocrePlane_Button_Next");
    EXPECT_TRUE(banners("Error3"));
    client.run("tap StepSocrePlane_Button_JoinNumReset");
    typeDigits("StepSocrePlane_Button_JoinNum", "5");
    client.run("tap StepSocrePlane_Button_Next");

    client.run("wait StepSurePlane_Button_Sure");
    EXPECT_EQ(client.text("StepSurePlane_UserName"), "李四");
    EXPECT_EQ(client.text("StepSurePlane_UserIDTxt"), targetId);
    // Kept under the target's id, so that it is never shown for another.
    EXPECT_TRUE(client.runUntil(
        [&] { return client.tree("StepSurePlane_Head").image.find("/" + targetId + "Idex") != std::string::npos; }));
    client.run("tap StepSurePlane_Button_Sure");
    // 100 less 5 leaves 95 for the player, and the target's account goes from 100 to 105 by the
    // same transfer.
    EXPECT_TRUE(client.comesToRead("HomeGold", "95"));
    EXPECT_EQ(target.roomCards, 105);
    EXPECT_FALSE(client.shows("SellItemPlane"));

    client.run("tap Button_SellItemRecord");
    client.run("wait SellItemFangKaList");
    const WidgetTree sale = client.tree("SellItemFangKaList");
    EXPECT_EQ(sale.find("DestID").text, targetId);
    EXPECT_EQ(sale.find("DestName").text, "李四");
    EXPECT_EQ(sale.find("Num").text, "5");
}

TEST_F(Agents, TheChiefAgentAppointsAnAgentAndTakesTheAppointmentBack) {
    client.run("tap Button_DaiLi");
    typeDigits("StepIDPlane_Button_JoinNum", targetId);
    client.run("tap StepIDPlane_Button_Next");
    client.run("wait StepSurePlane_Button_SetDaiLi");
    // An appointment has no amount, so the id leads straight to the last step.
    EXPECT_FALSE(client.shows("StepSocrePlane"));
    EXPECT_EQ(client.text("StepSurePlane_DaiLiTxt"), "0");

    client.run("tap StepSurePlane_Button_SetDaiLi");
    // The page shows the new level only after the plaza has answered, and the account is then read
    // on the server's side.
    EXPECT_TRUE(client.comesToRead("StepSurePlane_DaiLiTxt", "3"));
    EXPECT_EQ(target.spreaderId, 3U);

    client.run("tap StepSurePlane_Button_OutDaiLi");
    EXPECT_TRUE(client.comesToRead("StepSurePlane_DaiLiTxt", "0"));
    EXPECT_EQ(target.spreaderId, standin::kNoAgent);
}

TEST_F(Agents, AnAppointedAgentMayTransferButNotAppoint) {
    // Demoted while the appointment page is open.
    client.run("tap Button_DaiLi");
    typeDigits("StepIDPlane_Button_JoinNum", targetId);
    client.run("tap StepIDPlane_Button_Next");
    client.run("wait StepSurePlane_Button_SetDaiLi");
    // Changed on the server alone at first. The client learns of it through the request below,
    // while the page opened as chief agent stays open.
    me().spreaderId = 3;
    UserInfo::Instance()->reqAccountInfo();
    ASSERT_TRUE(client.runUntil([&] { return UserInfo::Instance()->getSpreakerID() == 3; }));

    client.run("tap StepSurePlane_Button_SetDaiLi");
    // A refused appointment is not waited for by a banner here, so the frames give a wrong one the
    // time to reach the account.
    client.run("frames 60");
    EXPECT_EQ(target.spreaderId, standin::kNoAgent);
    EXPECT_EQ(client.text("StepSurePlane_DaiLiTxt"), "0");

    client.run("tap Button_SellItemClose");
    // Appointing is for the chief agent alone, while the buttons for transfers and their list stay
    // with the appointed agent.
    EXPECT_FALSE(client.shows("Button_DaiLi"));
    EXPECT_TRUE(client.shows("Button_SellItem"));
    EXPECT_TRUE(client.shows("Button_SellItemRecord"));
}

/// The plaza's links go through a relay that may lose their answers.
class AgentsOverAFaultyLink : public Lobby {
protected:
    // The port has to be changed before the sign-in, or the client would connect to the plaza
    // directly and nothing could be cut.
    AgentsOverAFaultyLink() {
        Deployment::current().scriptValues["Port"] = int{relay.port()};
        client.signIn();
    }

    // Built before the constructor's body runs, so its port is known when it is written into the
    // settings.
    FaultyRelay relay{servers.loop(), servers.deployment().cipher, servers.plaza().port()};
};

TEST_F(AgentsOverAFaultyLink, ATransferWhoseAnswerIsLostEndsWithTheBalanceThatThePlazaHolds) {
    const standin::Account& target = addPerson("李四");
    ASSERT_TRUE(client.comesToRead("HomeGold", "100"));
    client.run("tap Button_SellItem");
    typeDigits("StepIDPlane_Button_JoinNum", std::to_string(target.userId));
    client.run("tap StepIDPlane_Button_Next");
    typeDigits("StepSocrePlane_Button_JoinNum", "5");
    client.run("tap StepSocrePlane_Button_Next");
    client.run("wait StepSurePlane_Button_Sure");

    // Set before the tap, so that the request still passes and only its answer is lost.
    relay.cutAfterRequest(MDM_GP_SERVICE, SUB_GP_SELL_ITEM);
    client.run("tap StepSurePlane_Button_Sure");
    ASSERT_TRUE(client.runUntil([&] { return relay.hasCutAfterRequest(); }, 5)) << "the transfer was not sent";
    // The plaza has carried out the transfer although the client has heard nothing: 100 and 5 make
    // 105.
    EXPECT_EQ(target.roomCards, 105);
    // Not a failure to try again, as if nothing had happened, but what the plaza holds now.
    ASSERT_TRUE(client.runUntil([&] { return client.shows("TopMsg"); }, 5)) << "the player is told nothing";
    EXPECT_EQ(client.text("TopMsg"), utility::getScriptReplaceValue("SellItemAnswerLost", 95));
    EXPECT_TRUE(client.comesToRead("HomeGold", "95"));
    // The general text for a network failure would invite the player to send the cards a second
    // time.
    const auto asksToTryAgain = [&] {
        return client.shows("TopMsg") && client.text("TopMsg") == scriptText("NetError");
    };
    // Watches for the whole reply limit, since a timer left over from the lost request could still
    // bring that text late. False means that it did not come.
    EXPECT_FALSE(client.runUntil(asksToTryAgain, CSocketMission::kReplyTimeLimit));
    EXPECT_FALSE(client.shows("SellItemPlane"));
}

TEST_F(Lobby, APlayerWhoIsNoAgentIsOfferedNoAgentsButtons) {
    // Added before the player signs in, this person takes the first place and with it the part of
    // chief agent.
    addPerson("老王");
    client.signIn();
    ASSERT_EQ(me().spreaderId, standin::kNoAgent);
    // The balance shows that the account's data has arrived. Before that the buttons could be
    // hidden just because nothing is known yet.
    ASSERT_TRUE(client.comesToRead("HomeGold", "100"));
    for (const char* button : {"Button_SellItem", "Button_SellItemRecord", "Button_DaiLi"})
        EXPECT_FALSE(client.shows(button)) << button;
}

TEST_F(Lobby, TheBackKeyClosesOnePanelAtATimeThenAsksBeforeLeaving) {
    client.run("wait Button_WeiXinLogon");
    client.run("back");
    client.run("wait AccessPlane");
    client.run("tap Button_PopCancel");
    EXPECT_TRUE(client.shows("Button_WeiXinLogon"));

    client.signIn();
    for (const char* panel : {"Create", "Join"}) {
        // For "Create" this taps Button_Show_Create_Private, and the next line waits for
        // CreateRoomPlane.
        client.run(utility::toString("tap Button_Show_", panel, "_Private"));
        client.run(utility::toString("wait ", panel, "RoomPlane"));
        client.run("back");
        EXPECT_FALSE(client.shows(utility::toString(panel, "RoomPlane")));
        EXPECT_FALSE(client.shows("AccessPlane"));
    }

    client.run("tap Button_zhanji");
    client.run("back");
    EXPECT_FALSE(client.shows("RecordListPlane"));
    EXPECT_TRUE(client.shows("HomeID"));
    EXPECT_FALSE(client.shows("AccessPlane"));

    // No panel is left to close, so only now does the key ask about leaving.
    client.run("back");
    client.run("wait AccessPlane");
    EXPECT_EQ(client.text("AccessTxt"), scriptText("HomeExitKeyBack"));
}

// Goes through three failures in turn: no connection, a connection that is closed, and one that
// stays open without an answer. Each is lifted before the next, and a normal sign-in ends the
// series.
TEST_F(Lobby, APlazaThatIsDownGoneOrSilentIsReportedAndTheNextTryWorks) {
    // All three failures show the same text, so each banner has to go before the next try, or it
    // would count for that one as well.
    const auto bannerHasGone = [&] { return client.runUntil([&] { return !client.shows("TopMsg"); }); };
    client.run("wait Button_WeiXinLogon");
    servers.plaza().setDown(true);
    client.run("tap Button_WeiXinLogon");
    EXPECT_TRUE(banners(scriptText("NetError")));
    EXPECT_TRUE(client.shows("Button_WeiXinLogon"));
    ASSERT_TRUE(bannerHasGone());

    servers.plaza().setDown(false);
    servers.plaza().setHangingUp(true);
    client.run("tap Button_WeiXinLogon");
    EXPECT_TRUE(banners(scriptText("NetError")));
    ASSERT_TRUE(bannerHasGone());

    servers.plaza().setHangingUp(false);
    servers.plaza().setSilent(true);
    // Counted before the tap, because the earlier tries may have written the same line to the log.
    const int logonsSent = log.count("CGPLoginMission::sendLoginAccount");
    client.run("tap Button_WeiXinLogon");
    // The time limit is measured from the sending, so the frames below are counted only once the
    // request has gone out.
    ASSERT_TRUE(client.runUntil([&] { return log.count("CGPLoginMission::sendLoginAccount") > logonsSent; }));
    client.run("frames " + std::to_string(static_cast<int>(CSocketMission::kReplyTimeLimit * 60) - 30));
    EXPECT_FALSE(client.shows("TopMsg"));
    EXPECT_TRUE(banners(scriptText("NetError")));
    ASSERT_TRUE(bannerHasGone());

    servers.plaza().setSilent(false);
    client.signIn();
    EXPECT_EQ(client.text("HomeID"), "100001");

    // The list that did not come comes when it is asked for again.
    tagPrivateRandTotalRecord room;
    room.kUserID = {static_cast<int>(me().userId)};
    state.addBattleRecord(room);
    servers.plaza().setHangingUp(true);
    client.run("tap Button_zhanji");
    client.run("frames 60");
    EXPECT_FALSE(client.shows("GameReocrdListItem"));
    servers.plaza().setHangingUp(false);
    client.run("tap RecordListPlane:Button_GameRecordBack");
    // Opening the panel anew is what asks for the list again.
    client.run("tap Button_zhanji");
    client.run("wait GameReocrdListItem");
}

TEST_F(Lobby, EachGoldEffectIsAShowerOfItsOwnThatEndsByItself) {
    client.run("wait Button_WeiXinLogon");
    EffectScence::Instance()->ShowGoldEffect();
    client.run("frames 30");
    // Started while the first shower is still running, to show that it neither replaces nor
    // restarts that one.
    EffectScence::Instance()->ShowGoldEffect();
    client.run("frames 1");
    EXPECT_EQ(client.tree().findAll("GoldEffect").size(), 2U);
    EXPECT_FALSE(client.tree().findAll("GoldCoin").empty());

    // Nobody takes the effects away, so both have to have removed themselves by now, with the
    // login screen still in place.
    client.run("frames 300");
    EXPECT_THAT(client.tree().findAll("GoldEffect"), IsEmpty());
    EXPECT_TRUE(client.shows("Button_WeiXinLogon"));
}

/// A plaza that knows no account, and refuses to register one.
class RefusedRegistration : public Lobby {
protected:
    // The client reads the port when it connects, so this has to be set before the first tap on
    // the login button.
    RefusedRegistration() { Deployment::current().scriptValues["Port"] = plaza.port(); }

    // The text follows the fixed part of the message and is expected in GBK, so callers convert it
    // first.
    void refuse(DWORD code, const std::string& text) {
        plaza.send(MDM_GP_LOGON, SUB_GP_LOGON_FAILURE, standin::Payload(CMD_GP_LogonFailure{code}).appendText(text));
    }

    ScriptedServer plaza;
};

TEST_F(RefusedRegistration, IsTriedOncePerSignInAndItsTextShown) {
    client.run("wait Button_WeiXinLogon");
    // The second round has to begin with a logon again, which shows that the refusal of the first
    // is not remembered.
    for (int signIn = 0; signIn < 2; ++signIn) {
        client.run("tap Button_WeiXinLogon");
        EXPECT_EQ(plaza.receive().sub, SUB_GP_LOGON_ACCOUNTS);
        // This refusal leads the client to register the account, while the one after the
        // registration ends the attempt and shows its text.
        refuse(1, standin::gbk("账号不存在"));
        EXPECT_EQ(plaza.receive().sub, SUB_GP_REGISTER_ACCOUNTS);
        refuse(3, standin::gbk("暂停注册"));
        EXPECT_TRUE(banners("暂停注册"));
        // Nothing more may have been sent after the banner: neither a second registration nor
        // another logon.
        EXPECT_FALSE(plaza.hasMessage());
    }
}

} // namespace
