// The users that the game server has announced.
#pragma once

#include "GameLib/Kernel/kernel/user/CClientUserItem.h"

#include <vector>

/// The updates carry the values from before the change.
class IUserManagerSink {
public:
    virtual void OnUserItemAcitve(IClientUserItem* item) = 0;
    virtual void OnUserItemDelete(IClientUserItem* item) = 0;
    virtual void OnUserFaceUpdate(IClientUserItem* item) = 0;
    virtual void OnUserItemUpdate(IClientUserItem* item, const tagUserScore& old) = 0;
    virtual void OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& old) = 0;
    virtual void OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib& old) = 0;

protected:
    ~IUserManagerSink() = default;
};

/// An item is never given to another user. The manager lets go of it when the user goes; whoever holds one with a
/// counted reference may still read it then.
class CPlazaUserManager {
public:
    void SetUserManagerSink(IUserManagerSink* sink) { m_sink = sink; }

    /// Removes everyone; their records stay as they were.
    void ResetUserItem();
    /// Removes the user, whose record reads as zeros afterwards.
    bool DeleteUserItem(IClientUserItem* item);
    /// Adds the user, or refreshes the item that has the user's id.
    IClientUserItem* ActiveUserItem(const tagUserInfo& info, const tagCustomFaceInfo& face);

    void UpdateUserItemScore(IClientUserItem* item, const tagUserScore* score);
    void UpdateUserItemStatus(IClientUserItem* item, const tagUserStatus* status);
    void UpdateUserItemAttrib(IClientUserItem* item, const tagUserAttrib* attrib);
    void UpdateUserCustomFace(IClientUserItem* item, DWORD customId, const tagCustomFaceInfo& face);

    /// In order of arrival; null past the end.
    IClientUserItem* EnumUserItem(WORD index) const;
    IClientUserItem* SearchUserByUserID(DWORD userId) const;
    IClientUserItem* SearchUserByGameID(DWORD gameId) const;
    IClientUserItem* SearchUserByNickName(std::string_view nickname) const;
    DWORD GetActiveUserCount() const { return static_cast<DWORD>(m_active.size()); }

private:
    std::vector<engine::Strong<IClientUserItem>> m_active;
    IUserManagerSink* m_sink = nullptr;
};
