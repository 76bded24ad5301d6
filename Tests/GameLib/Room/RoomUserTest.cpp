/*
 * Follows a room user from activation through refresh to removal, and checks what a seat reports
 * with and without a user. The manager tests turn on who still holds a strong reference when the
 * user is removed, since that alone decides whether the record lives on. The last two tests cover
 * the permission bits and the process name option.
 */
#include "GameLib/Game/Game/GamePlayer.h"
#include "GameLib/Kernel/kernel/server/CParameterGlobal.h"
#include "GameLib/Kernel/kernel/user/CClientUserItem.h"
#include "GameLib/Kernel/kernel/user/CPlazaUserManager.h"
#include "GameLib/Kernel/kernel/user/CUserRight.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomUser, IsRefreshedInPlaceAndOutlivesItsRemovalWhileHeld) {
    CPlazaUserManager users;
    const engine::Strong<IClientUserItem> user = users.ActiveUserItem({.dwUserID = 7, .szNickName = "old"}, {});
    user->SetUserCompanion(kCompanionFriend);
    EXPECT_EQ(users.ActiveUserItem({.dwUserID = 7, .szNickName = "new", .cbMemberOrder = 2, .cbMasterOrder = 1}, {}),
              user);
    EXPECT_EQ(users.SearchUserByNickName("new"), user);
    // The refresh cleared the companion set above: marking the friend again below adds 1000, which
    // 10200 does not yet contain.
    EXPECT_EQ(user->GetImportOrder(), 10200);
    user->SetUserCompanion(kCompanionFriend);
    EXPECT_EQ(user->GetImportOrder(), 11200);

    users.ResetUserItem();
    EXPECT_EQ(users.EnumUserItem(0), nullptr);
    // The held reference keeps the old object allocated, so the new record for the same id cannot
    // land on its address and compare equal by chance.
    EXPECT_NE(users.ActiveUserItem({.dwUserID = 7}, {}), user);
    EXPECT_STREQ(user->GetNickName(), "new");
}

// A room announces every stranger it seats; a client that plays on for hours must not keep them all.
TEST(RoomUser, IsLetGoOfOnceRemovedAndNoLongerHeld) {
    CPlazaUserManager users;
    const auto left = [&](DWORD userId) {
        const engine::Weak<IClientUserItem> user = users.ActiveUserItem({.dwUserID = userId}, {});
        users.DeleteUserItem(users.SearchUserByUserID(userId));
        // Releases are deferred to a pool, so the weak reference may be tested only after the pool
        // is drained.
        engine::drainReleasePool();
        return user;
    };
    EXPECT_EQ(left(7).get(), nullptr);

    GamePlayer seat;
    seat.setUserItem(users.ActiveUserItem({.dwUserID = 8, .szNickName = "held"}, {}));
    const engine::Weak<IClientUserItem> held = seat.getUserItem();
    users.DeleteUserItem(held.get());
    engine::drainReleasePool();
    ASSERT_NE(held.get(), nullptr);
    EXPECT_EQ(seat.GetUserID(), 0U) << "a removed user reads as zeros";

    seat.setUserItem(nullptr);
    // No drain is needed here: the seat held the last reference, and letting go of it destroys the
    // user at once.
    EXPECT_EQ(held.get(), nullptr);
}

TEST(RoomUser, StarsRoundHalfUpAndAnEmptySeatHasNone) {
    CClientUserItem user; // Outlives the seat, which holds it.
    GamePlayer seat;
    EXPECT_EQ(seat.GetUserStarValue(), 0U);
    EXPECT_EQ(seat.GetChairID(), 0);
    EXPECT_EQ(seat.GetNickName(), "");

    seat.setUserItem(&user);
    // Each row is total, count, expected stars. 5/2 = 2.5 gives 3 and 4/3 = 1.33 gives 1. A count
    // of 0 must not divide, and the largest total must not wrap when it is rounded.
    const std::array<DWORD, 3> cases[] = {{5, 2, 3}, {4, 3, 1}, {9, 0, 0}, {0xFFFFFFFF, 1, 0xFFFFFFFF}};
    for (const auto& [total, count, stars] : cases) {
        user.GetUserInfo()->dwStarTotal = total;
        user.GetUserInfo()->dwStarCount = count;
        EXPECT_EQ(seat.GetUserStarValue(), stars);
    }
}

TEST(RoomUser, RightsAreSingleBits) {
    for (int bit = 0; bit < 32; ++bit) {
        // Bits 1 and 3 take a right away, so a value without them allows it. Bit 29 works the
        // other way and marks the user when set.
        EXPECT_EQ(CUserRight::CanLookon(1U << bit), bit != 1);
        EXPECT_EQ(CUserRight::CanRoomChat(1U << bit), bit != 3);
        EXPECT_EQ(CUserRight::IsGameCheatUser(1U << bit), bit == 29);
    }
}

TEST(RoomOptions, AProcessNameEndsAtItsPointOrItsField) {
    CParameterGame options;
    options.InitParameter("Game.exe");
    EXPECT_STREQ(options.szProcessName, "Game");
    // Without a point, the name is cut to 15 characters.
    options.InitParameter(std::string(20, 'x'));
    EXPECT_EQ(options.szProcessName, std::string(15, 'x'));
}

} // namespace
