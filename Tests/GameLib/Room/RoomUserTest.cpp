#include "GameLib/Game/Game/GamePlayer.h"
#include "GameLib/Kernel/kernel/server/CParameterGlobal.h"
#include "GameLib/Kernel/kernel/user/CPlazaUserManager.h"
#include "GameLib/Kernel/kernel/user/CUserRight.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomUser, IsRefreshedInPlaceAndOutlivesItsRemoval) {
    CPlazaUserManager users;
    IClientUserItem* const user = users.ActiveUserItem({.dwUserID = 7, .szNickName = "old"}, {});
    user->SetUserCompanion(kCompanionFriend);
    EXPECT_EQ(users.ActiveUserItem({.dwUserID = 7, .szNickName = "new", .cbMemberOrder = 2, .cbMasterOrder = 1}, {}),
              user);
    EXPECT_EQ(users.SearchUserByNickName("new"), user);
    EXPECT_EQ(user->GetImportOrder(), 10200);
    user->SetUserCompanion(kCompanionFriend);
    EXPECT_EQ(user->GetImportOrder(), 11200);

    users.ResetUserItem();
    EXPECT_EQ(users.EnumUserItem(0), nullptr);
    EXPECT_NE(users.ActiveUserItem({.dwUserID = 7}, {}), user);
    EXPECT_STREQ(user->GetNickName(), "new");
}

TEST(RoomUser, StarsRoundHalfUpAndAnEmptySeatHasNone) {
    GamePlayer seat;
    EXPECT_EQ(seat.GetUserStarValue(), 0U);
    EXPECT_EQ(seat.GetChairID(), 0);
    EXPECT_EQ(seat.GetNickName(), "");

    CClientUserItem user;
    seat.setUserItem(&user);
    const std::array<DWORD, 3> cases[] = {{5, 2, 3}, {4, 3, 1}, {9, 0, 0}, {0xFFFFFFFF, 1, 0xFFFFFFFF}};
    for (const auto& [total, count, stars] : cases) {
        user.GetUserInfo()->dwStarTotal = total;
        user.GetUserInfo()->dwStarCount = count;
        EXPECT_EQ(seat.GetUserStarValue(), stars);
    }
}

TEST(RoomUser, RightsAreSingleBits) {
    for (int bit = 0; bit < 32; ++bit) {
        EXPECT_EQ(CUserRight::CanLookon(1U << bit), bit != 1);
        EXPECT_EQ(CUserRight::CanRoomChat(1U << bit), bit != 3);
        EXPECT_EQ(CUserRight::IsGameCheatUser(1U << bit), bit == 29);
    }
}

TEST(RoomOptions, AProcessNameEndsAtItsPointOrItsField) {
    CParameterGame options;
    options.InitParameter("Game.exe");
    EXPECT_STREQ(options.szProcessName, "Game");
    options.InitParameter(std::string(20, 'x'));
    EXPECT_EQ(options.szProcessName, std::string(15, 'x'));
}

} // namespace
