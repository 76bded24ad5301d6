// The room client's model of one table: who sits on which chair.
#pragma once

#include "GameLib/Kernel/kernel/user/IClientUserItem.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"

#include <array>

class ITableViewFrame;

class ITableView {
public:
    virtual ~ITableView() = default;

    /// Counts the empty chairs. `chair` receives the first of them, or else the user's own, or else INVALID_CHAIR.
    virtual WORD GetNullChairCount(WORD& chair, DWORD userId) const = 0;
    virtual void InitTableView(WORD table, WORD chairs, ITableViewFrame* frame) = 0;
    /// A chair that the table does not have is refused.
    virtual IClientUserItem* GetClientUserItem(WORD chair) const = 0;
    virtual bool SetClientUserItem(WORD chair, IClientUserItem* item) = 0;
    virtual void SetFocusFrame(bool focused) = 0;
    virtual void SetTableStatus(bool playing, bool locked) = 0;
    virtual bool GetPlayFlag() const = 0;
    virtual bool GetLockerFlag() const = 0;
};

class CTableView : public ITableView {
public:
    WORD GetNullChairCount(WORD& chair, DWORD userId) const override;
    void InitTableView(WORD table, WORD chairs, ITableViewFrame* frame) override;
    IClientUserItem* GetClientUserItem(WORD chair) const override;
    bool SetClientUserItem(WORD chair, IClientUserItem* item) override;
    void SetFocusFrame(bool focused) override;
    void SetTableStatus(bool playing, bool locked) override;
    bool GetPlayFlag() const override { return m_playing; }
    bool GetLockerFlag() const override { return m_locked; }

private:
    void changed() const;

    bool m_locked = false;
    bool m_playing = false;
    bool m_focused = false;
    WORD m_tableId = INVALID_TABLE;
    WORD m_chairCount = 0;
    std::array<engine::Strong<IClientUserItem>, MAX_CHAIR> m_users{};
    ITableViewFrame* m_frame = nullptr;
};
