// The base of a game's seat view. The table binds a room user to it and calls its hooks; the game draws in them.
#pragma once

#include "GameLib/Kernel/kernel/user/IClientUserItem.h"

#include <string>

struct CMD_GR_C_TableTalk;

class GamePlayer {
public:
    explicit GamePlayer(IClientUserItem* item = nullptr) : m_userItem(item) {}
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;
    virtual ~GamePlayer() = default;

    virtual void PlayerEnter() {}
    virtual void PlayerLeave() {}
    /// The user has been set or cleared, or their score or individual information has changed.
    virtual void upPlayerInfo() {}
    /// The user's seat or status has changed.
    virtual void upPlayerState() {}
    /// The talk is another player's input: its text is unchecked.
    virtual void showTalkState(const CMD_GR_C_TableTalk* /*talk*/) {}

    /// Null empties the seat.
    void setUserItem(IClientUserItem* item);
    /// With `check`, an empty seat is reported as a failed check.
    IClientUserItem* getUserItem(bool check = true) const;

    // An empty seat answers 0, the empty text or null.

    WORD GetTableID() const { return info().wTableID; }
    WORD GetChairID() const { return info().wChairID; }
    BYTE GetUserStatus() const { return info().cbUserStatus; }
    SCORE GetUserScore() const { return info().lScore; }
    WORD GetFaceID() const { return info().wFaceID; }
    BYTE GetGender() const { return info().cbGender; }
    DWORD GetUserID() const { return info().dwUserID; }
    DWORD GetGameID() const { return info().dwGameID; }
    /// The average of the stars that the user has been given, rounded.
    DWORD GetUserStarValue() const;
    /// In UTF-8.
    std::string GetNickName() const;
    std::string GetGPS() const { return info().szGPS; }
    std::string GetHeadHttp() const { return info().szHeadHttp; }
    tagUserInfo* GetUserInfo() const { return m_userItem ? m_userItem->GetUserInfo() : nullptr; }

private:
    const tagUserInfo& info() const;

    engine::Strong<IClientUserItem> m_userItem;
};
