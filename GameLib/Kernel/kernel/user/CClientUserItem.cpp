/*
 * Works out the figures that are derived from a user's record, and guards the note against null.
 */
#include "GameLib/Kernel/kernel/user/CClientUserItem.h"

#include "Engine/Base/Check.h"

namespace {
constexpr int kMemberWeight = 100;
constexpr int kFriendWeight = 1000;
constexpr int kMasterWeight = 10000;
} // namespace

int CClientUserItem::GetImportOrder() const {
    // A friend with member order 2 and master order 1 gets 1000 + 200 + 10000 = 11200.
    return (m_companion == kCompanionFriend ? kFriendWeight : 0) + m_info.cbMemberOrder * kMemberWeight +
           m_info.cbMasterOrder * kMasterWeight;
}

DWORD CClientUserItem::GetUserPlayCount() const {
    return m_info.dwWinCount + m_info.dwLostCount + m_info.dwDrawCount + m_info.dwFleeCount;
}

void CClientUserItem::SetUserNoteInfo(const char* note) {
    if (VERIFY(note)) setFieldText(m_note, note);
}

float CClientUserItem::rateOf(DWORD count) const {
    const DWORD played = GetUserPlayCount();
    // A user without games gets 0 instead of a division by zero. Multiplying by 100.0 first makes
    // the division floating: 1 of 3 gives 33.3.
    return played == 0 ? 0 : static_cast<float>(count * 100.0 / played);
}
