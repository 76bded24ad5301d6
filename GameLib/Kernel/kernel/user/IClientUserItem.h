// A user of the game room, as the room client and the games see one.
#pragma once

#include "Engine/Base/RefCounted.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"

#include <array>

// What a user is to the local one.
inline constexpr BYTE kCompanionFriend = 1;
inline constexpr BYTE kCompanionShunned = 2;

/// The texts are the server's, in GBK, and always terminated.
struct tagUserInfo {
    DWORD dwUserID = 0;
    DWORD dwGameID = 0;
    DWORD dwGroupID = 0;
    char szNickName[32] = {};
    char szGroupName[32] = {};
    char szUnderWrite[32] = {};

    // These three and the stars come from the plaza, once the user sits at the local table.
    char szUserIP[32] = {};
    char szHeadHttp[256] = {};
    char szGPS[32] = {};

    WORD wFaceID = 0;
    DWORD dwCustomID = 0;
    BYTE cbGender = 0;
    BYTE cbMemberOrder = 0;
    BYTE cbMasterOrder = 0;

    WORD wTableID = 0;
    WORD wChairID = 0;
    BYTE cbUserStatus = US_LEFT;

    SCORE lScore = 0;
    SCORE lGrade = 0;
    SCORE lInsure = 0;
    SCORE lSecondScore = 0;
    DWORD dwWinCount = 0;
    DWORD dwLostCount = 0;
    DWORD dwDrawCount = 0;
    DWORD dwFleeCount = 0;
    DWORD dwExperience = 0;
    DWORD dwLoveLiness = 0;
    DWORD dwStarTotal = 0;
    DWORD dwStarCount = 0;
};

struct tagCustomFaceInfo {
    std::array<BYTE, 9220> cbData{};
};

struct tagPropertyPackage {
    std::array<BYTE, 4> cbData{};
};

struct tagUserAttrib {
    BYTE cbCompanion = 0;
};

/// Counted, since a game and the room's tables may hold a user past the room's removal of it.
class IClientUserItem : public engine::RefCounted {
public:
    /// How high the user ranks in a list: masters, then friends, then members.
    virtual int GetImportOrder() const = 0;
    virtual tagUserInfo* GetUserInfo() = 0;
    virtual tagCustomFaceInfo* GetCustomFaceInfo() = 0;
    virtual tagPropertyPackage* GetPropertyPackage() = 0;

    virtual WORD GetFaceID() const = 0;
    virtual DWORD GetCustomID() const = 0;
    virtual BYTE GetGender() const = 0;
    virtual DWORD GetUserID() const = 0;
    virtual DWORD GetGameID() const = 0;
    virtual DWORD GetGroupID() const = 0;
    virtual const char* GetNickName() const = 0;
    virtual const char* GetGroupName() const = 0;
    virtual const char* GetUnderWrite() const = 0;
    virtual DWORD GetUserExperience() const = 0;
    virtual DWORD GetUserLoveLiness() const = 0;
    virtual BYTE GetMemberOrder() const = 0;
    virtual BYTE GetMasterOrder() const = 0;

    virtual WORD GetTableID() const = 0;
    virtual WORD GetChairID() const = 0;
    virtual BYTE GetUserStatus() const = 0;

    virtual SCORE GetUserScore() const = 0;
    virtual SCORE GetUserGrade() const = 0;
    virtual SCORE GetUserInsure() const = 0;
    virtual DWORD GetUserWinCount() const = 0;
    virtual DWORD GetUserLostCount() const = 0;
    virtual DWORD GetUserDrawCount() const = 0;
    virtual DWORD GetUserFleeCount() const = 0;
    virtual DWORD GetUserPlayCount() const = 0;
    /// The rates are percentages of the games played; 0 before the first.
    virtual float GetUserWinRate() const = 0;
    virtual float GetUserLostRate() const = 0;
    virtual float GetUserDrawRate() const = 0;
    virtual float GetUserFleeRate() const = 0;

    virtual BYTE GetUserCompanion() const = 0;
    virtual void SetUserCompanion(BYTE companion) = 0;
    virtual const char* GetUserNoteInfo() const = 0;
    /// A null note is refused.
    virtual void SetUserNoteInfo(const char* note) = 0;

    bool isLookingOn() const { return GetUserStatus() == US_LOOKON; }
    bool isAtTableOf(const IClientUserItem& other) const {
        return GetTableID() != INVALID_TABLE && GetTableID() == other.GetTableID();
    }
};
