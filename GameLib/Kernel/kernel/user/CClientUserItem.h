// One entry of the room's user list.
#pragma once

#include "GameLib/Kernel/kernel/user/IClientUserItem.h"

// Holds its record by value and answers the getters straight from it. There is no notification
// here: whoever changes the record through GetUserInfo() must tell the sinks.
class CClientUserItem : public IClientUserItem {
public:
    int GetImportOrder() const override;
    // A writable pointer to the item's own record, not a copy. What is written through it shows in
    // the getters at once, and it is valid only as long as the item.
    tagUserInfo* GetUserInfo() override { return &m_info; }
    tagCustomFaceInfo* GetCustomFaceInfo() override { return &m_customFace; }
    tagPropertyPackage* GetPropertyPackage() override { return &m_properties; }

    WORD GetFaceID() const override { return m_info.wFaceID; }
    DWORD GetCustomID() const override { return m_info.dwCustomID; }
    BYTE GetGender() const override { return m_info.cbGender; }
    DWORD GetUserID() const override { return m_info.dwUserID; }
    DWORD GetGameID() const override { return m_info.dwGameID; }
    DWORD GetGroupID() const override { return m_info.dwGroupID; }
    // Points into the record, as do the next two texts, so it follows later changes and must be
    // copied to outlive the item.
    const char* GetNickName() const override { return m_info.szNickName; }
    const char* GetGroupName() const override { return m_info.szGroupName; }
    const char* GetUnderWrite() const override { return m_info.szUnderWrite; }
    DWORD GetUserExperience() const override { return m_info.dwExperience; }
    DWORD GetUserLoveLiness() const override { return m_info.dwLoveLiness; }
    BYTE GetMemberOrder() const override { return m_info.cbMemberOrder; }
    BYTE GetMasterOrder() const override { return m_info.cbMasterOrder; }

    WORD GetTableID() const override { return m_info.wTableID; }
    WORD GetChairID() const override { return m_info.wChairID; }
    // Callers compare this by size as well as for equality, as in the test for US_SEATED or above.
    BYTE GetUserStatus() const override { return m_info.cbUserStatus; }

    SCORE GetUserScore() const override { return m_info.lScore; }
    // The message that announces a user does not fill this field, so it starts at the record's
    // default.
    SCORE GetUserGrade() const override { return m_info.lGrade; }
    SCORE GetUserInsure() const override { return m_info.lInsure; }
    DWORD GetUserWinCount() const override { return m_info.dwWinCount; }
    DWORD GetUserLostCount() const override { return m_info.dwLostCount; }
    DWORD GetUserDrawCount() const override { return m_info.dwDrawCount; }
    DWORD GetUserFleeCount() const override { return m_info.dwFleeCount; }
    // The sum of the four counts above, worked out anew on each call and so never out of step with
    // them.
    DWORD GetUserPlayCount() const override;
    // The four rates are percentages of GetUserPlayCount(): 3 wins in 12 games give 25.
    float GetUserWinRate() const override { return rateOf(m_info.dwWinCount); }
    float GetUserLostRate() const override { return rateOf(m_info.dwLostCount); }
    float GetUserDrawRate() const override { return rateOf(m_info.dwDrawCount); }
    float GetUserFleeRate() const override { return rateOf(m_info.dwFleeCount); }

    BYTE GetUserCompanion() const override { return m_companion; }
    // Affects the order too, since kCompanionFriend adds the friend's weight in GetImportOrder().
    void SetUserCompanion(BYTE companion) override { m_companion = companion; }
    const char* GetUserNoteInfo() const override { return m_note; }
    // Null is refused and leaves the old note in place; an empty string is a valid note.
    void SetUserNoteInfo(const char* note) override;

private:
    float rateOf(DWORD count) const;

    // A new item sits nowhere. The two invalid numbers are needed because 0 is a real table and a
    // real chair.
    tagUserInfo m_info{.wTableID = INVALID_TABLE, .wChairID = INVALID_CHAIR};
    tagCustomFaceInfo m_customFace;
    tagPropertyPackage m_properties;
    BYTE m_companion = 0;
    // Empty rather than null at first, so GetUserNoteInfo() always gives a string that can be
    // read.
    char m_note[32] = {};
};
