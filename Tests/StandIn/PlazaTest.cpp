#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Platform/PFKernel/CGPLoginMission.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"
#include "Tests/Support/Net/MissionLog.h"
#include "Tests/Support/Net/StandInTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class PlazaTest : public StandInTest, public IGPLoginMissionSink {
protected:
    void onGPLoginComplete() override { sink.events.emplace_back("complete"); }
    void onGPLoginFailure(DWORD code, const char* text) override { sink.events.push_back(joinedText(code, ' ', text)); }

    template <class Mission>
    std::unique_ptr<Mission> make() {
        auto mission = std::make_unique<Mission>(plazaAddress(), plazaPort());
        mission->setMissionSink(&sink);
        return mission;
    }

    /// Waits for that many answers, and takes them.
    std::vector<std::string> answers(std::size_t count) {
        EXPECT_TRUE(runUntil([&] { return sink.events.size() >= count; }));
        return std::exchange(sink.events, {});
    }

    MissionLog sink;
};

TEST_F(PlazaTest, AnUnknownAccountRegistersAndTheFirstIsTheChiefAgent) {
    state.addBot("bot").serverId = 2;
    state.addGameServer(200, 2, SERVER_TYPE_PRIVATE, 8400, "私人场");

    CMD_GP_LogonAccounts logon;
    CMD_GP_RegisterAccounts registration;
    setFieldText(logon.szAccounts, "WeiXin1");
    setFieldText(registration.szAccounts, "WeiXin1");
    setFieldText(registration.szPassword, "s3cret");
    setFieldText(registration.szNickName, "小明😀");
    CGPLoginMission mission(plazaAddress(), plazaPort());
    mission.setMissionSink(this);

    mission.loginAccount(logon);
    EXPECT_THAT(answers(1), ElementsAre("1 账号不存在"));
    mission.registerServer(registration);
    EXPECT_THAT(answers(1), ElementsAre("complete"));
    mission.registerServer(registration);
    EXPECT_THAT(answers(1), ElementsAre("4 该账号已被注册"));
    mission.loginAccount(logon);
    EXPECT_THAT(answers(1), ElementsAre("2 密码错误"));

    const UserInfo user;
    EXPECT_EQ(user.getUserID(), standin::State::kFirstUserId);
    EXPECT_EQ(user.getUserNicName(), "小明?");
    EXPECT_EQ(user.getSpreakerID(), 1U);
    EXPECT_EQ(user.getUserInsure(), standin::State::kWelcomeRoomCards);

    const CGameServerItem* const server = CServerListData::shared()->getGameServerByKind(200, SERVER_TYPE_PRIVATE);
    ASSERT_TRUE(server && server->m_kindItem);
    EXPECT_EQ(WORD{server->m_server.wServerPort}, 8400);
    EXPECT_EQ(DWORD{server->m_server.dwOnLineCount}, 1U);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(PlazaTest, ProfileChangesNeedThePasswordAndAreSeenByOthers) {
    standin::Account& account = addAccount("旧名");
    logOn(account);
    const auto mission = make<CGPIndividualMission>();
    mission->modifyName("新名");
    mission->modifyGender(2);
    mission->modifyHeadHttp("https://head");
    mission->modifyUserChannel("shop");
    mission->modifyUserGps("30.1:104.2");
    EXPECT_THAT(answers(5), testing::Each(StartsWith("success")));
    EXPECT_EQ(account.gender, 2);

    account.password = "changed";
    mission->modifyName("盗名");
    mission->queryAccountInfo(100001);
    mission->query(100001);
    mission->query(123);
    EXPECT_THAT(answers(5), ElementsAre("failure 3 密码错误", "account 100001 新名",
                                        "profile 100001 5/1 127.0.0.1,https://head,shop,30.1:104.2", "info 1",
                                        "failure 1 该用户不存在"));
}

TEST_F(PlazaTest, OnlyAnAgentSellsAndOnlyWhatTheyHave) {
    const standin::Account& chief = addAccount("总代");
    const standin::Account& other = addAccount("买家");
    const auto sales = make<CGSellItemMission>();
    const auto sell = [&](const standin::Account& from, const std::string& password, DWORD to, DWORD count) {
        sales->sellItem({.dwUserID = from.userId, .strPassword = password, .dwTargetID = to, .dwItemCount = count});
        return answers(1).at(0);
    };
    EXPECT_EQ(sell(chief, "guess", other.userId, 1), "sale 1 密码错误");
    EXPECT_EQ(sell(chief, chief.password, 123, 1), "sale 1 该用户不存在");
    EXPECT_EQ(sell(chief, chief.password, chief.userId, 1), "sale 1 不能转让给自己");
    EXPECT_EQ(sell(chief, chief.password, other.userId, 101), "sale 1 房卡不足");
    EXPECT_EQ(sell(other, other.password, chief.userId, 1), "sale 1 只有代理才能转让房卡");
    EXPECT_EQ(sell(chief, chief.password, other.userId, 100), "sale 0 已转让100张房卡");

    const auto profile = make<CGPIndividualMission>();
    profile->modifySpreader("100002:x");
    profile->modifySpreader("100002:3");
    EXPECT_THAT(answers(2), ElementsAre("failure 4 代理编号无效", "success 4 已设为代理"));
    EXPECT_EQ(sell(other, other.password, chief.userId, 5), "sale 0 已转让5张房卡");
    EXPECT_EQ(chief.roomCards, 5);
    EXPECT_EQ(other.roomCards, 195);

    sales->GetSellRecordList(100001);
    sales->GetSellRecordList(123);
    EXPECT_THAT(answers(2), ElementsAre("sales 100 to 100002 买家", "sales"));
}

TEST_F(PlazaTest, AnOrderIsCreditedOnce) {
    const standin::Account& account = addAccount("买家");
    logOn(account);
    const auto shop = make<CGPShopInfoMission>();
    for (const char* payment : {"first", "second", "first"})
        shop->UpShopOder({account.userId, 1, 600, payment, "", "", ""});
    shop->GetShopInfoList();
    EXPECT_THAT(answers(1), ElementsAre("shop"));
    EXPECT_EQ(account.roomCards, 120);
    EXPECT_TRUE(runUntil([] { return UserInfo::Instance()->getUserInsure() == 120; }));
}

TEST_F(PlazaTest, BattleRecordsAreListedNewestFirstAndAlwaysFitAPacket) {
    const auto addRoom = [&](int number, int userId, const std::vector<std::string>& replays) {
        tagPrivateRandTotalRecord room;
        room.iRoomNum = number;
        room.kUserID = {5, userId};
        for (const std::string& replay : replays) {
            room.kRecordChild.emplace_back().kRecordData = {replay.data(), replay.size()};
        }
        return state.addBattleRecord(room);
    };
    const std::string longReplay(9000, 'r');
    const int first = addRoom(110001, 7, {"a", "b"});
    addRoom(110002, 8, {"c"});
    const int last = addRoom(110003, 7, {longReplay, longReplay});

    const auto mission = make<CGPGameRecordMission>();
    mission->GetGameRecordList(7);
    mission->GetPrivateRandTotalRecord(first);
    mission->GetPrivateRandChildRecord(3);
    mission->GetPrivateRandTotalRecord(99);
    mission->GetPrivateRandTotalRecord(last);
    EXPECT_THAT(answers(5), ElementsAre("rooms 3 1", "room 110001: 1=a 2=b", "hand 3=c",
                                        "room 0:", "room 110003: 4= 5=" + longReplay));
}

TEST_F(PlazaTest, TheNoticesThatTheLobbyAsksForExist) {
    const auto mission = make<CGPublicNoticMission>();
    for (const char* key : {"LUMO_KESH_NOTICE", "QUON_SHOP_TXT", "DownLoadHttp", "SleepServer", "Other"}) {
        mission->PublicNotice(key);
    }
    EXPECT_THAT(answers(5),
                ElementsAre(StartsWith("LUMO_KESH_NOTICE 0 欢迎"), StartsWith("QUON_SHOP_TXT 0 购买"),
                            StartsWith("DownLoadHttp 0 https://"), "SleepServer 0 ", StartsWith("Other 1")));
}

TEST_F(PlazaTest, AMalformedRequestClosesTheConnection) {
    const int requests[][3] = {{1, 2, 105}, {3, 303, 37}, {3, 1103, 19}, {3, 999, 0}, {9, 304, 4}};
    CCallMission mission("Test", plazaAddress(), plazaPort());
    for (const auto& request : requests) {
        log.clear();
        mission.addLinkCallFun(
            [&] { mission.send(request[0], request[1], std::string(128, '\0').data(), request[2]); });
        mission.start();
        ASSERT_TRUE(runUntil([&] { return log.contains("Test:onEventTCPSocketError"); })) << request[1];
        EXPECT_TRUE(log.contains("the plaza cannot read"));
    }
}

} // namespace
