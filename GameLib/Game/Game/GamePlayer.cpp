/*
 * Binds a room user to a seat and reads their values through info(), where an empty seat answers
 * from a blank constant record, so the getters need no null check.
 */
#include "GameLib/Game/Game/GamePlayer.h"

#include "Engine/Base/Check.h"
#include "Engine/Base/Numeric.h"
#include "GameLib/Game/Script/utility.h"

namespace {
constexpr tagUserInfo kNobody;
} // namespace

void GamePlayer::setUserItem(IClientUserItem* item) {
    m_userItem = item;
    upPlayerInfo();
}

IClientUserItem* GamePlayer::getUserItem(bool check) const {
    VERIFY(m_userItem || !check);
    return m_userItem;
}

// No stars given returns 0 before the division. A total of 14 over 4 gives 3.5; adding 0.5 makes
// 4.0, cut to 4.
DWORD GamePlayer::GetUserStarValue() const {
    if (info().dwStarCount == 0) return 0;
    const float average = static_cast<float>(info().dwStarTotal) / static_cast<float>(info().dwStarCount);
    return engine::truncateTo<DWORD>(average + 0.5F);
}

std::string GamePlayer::GetNickName() const {
    return utility::a_u8(info().szNickName);
}

const tagUserInfo& GamePlayer::info() const {
    return m_userItem ? *m_userItem->GetUserInfo() : kNobody;
}
