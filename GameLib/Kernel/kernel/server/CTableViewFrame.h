// The room client's model of all the room's tables.
#pragma once

#include "GameLib/Kernel/kernel/server/CTableView.h"

#include <memory>
#include <vector>

/// For a table that the room does not have, every operation answers null, false or 0.
class ITableViewFrame {
public:
    virtual ~ITableViewFrame() = default;

    /// Replaces all tables with empty ones; fails for more than MAX_CHAIR chairs.
    virtual bool ConfigTableFrame(WORD tables, WORD chairs, WORD serverId) = 0;
    virtual WORD GetTableCount() const = 0;
    virtual WORD GetChairCount() const = 0;
    virtual IClientUserItem* GetClientUserItem(WORD table, WORD chair) const = 0;
    // A null item empties the chair. False means that the table or the chair does not exist.
    virtual bool SetClientUserItem(WORD table, WORD chair, IClientUserItem* item) = 0;
    virtual bool GetPlayFlag(WORD table) const = 0;
    virtual bool GetLockerFlag(WORD table) const = 0;
    virtual void SetFocusFrame(WORD table, bool focused) = 0;
    virtual void SetTableStatus(WORD table, bool playing, bool locked) = 0;
    virtual bool FlashGameTable(WORD table) = 0;
    virtual bool FlashGameChair(WORD table, WORD chair) = 0;
    virtual bool UpdateTableView(WORD table) = 0;
    // The table remains the frame's property; the next successful ConfigTableFrame() destroys it,
    // so the pointer must not be kept beyond that.
    virtual ITableView* GetTableViewItem(WORD table) const = 0;
    // A result of 0 stands for a full table as well as an unknown one. `chair` may then still name
    // the chair that the user already has.
    virtual WORD GetNullChairCount(WORD table, WORD& chair, DWORD userId) const = 0;
    // An overload without a table number; it applies to no single table.
    virtual void SetTableStatus(bool waiting) = 0;
    virtual bool VisibleTable(WORD table) = 0;
};

/// No screen shows the tables, so what would redraw one only says whether it exists.
class CTableViewFrame : public ITableViewFrame {
public:
    bool ConfigTableFrame(WORD tables, WORD chairs, WORD serverId) override;
    // The cast loses nothing, because ConfigTableFrame() counts its tables in a WORD.
    WORD GetTableCount() const override { return static_cast<WORD>(m_tables.size()); }
    WORD GetChairCount() const override { return m_chairCount; }
    IClientUserItem* GetClientUserItem(WORD table, WORD chair) const override;
    bool SetClientUserItem(WORD table, WORD chair, IClientUserItem* item) override;
    // has() must stand first, since the vector's index operator does no range check.
    bool GetPlayFlag(WORD table) const override { return has(table) && m_tables[table]->GetPlayFlag(); }
    bool GetLockerFlag(WORD table) const override { return has(table) && m_tables[table]->GetLockerFlag(); }
    void SetFocusFrame(WORD table, bool focused) override;
    void SetTableStatus(WORD table, bool playing, bool locked) override;
    bool FlashGameTable(WORD table) override { return has(table); }
    // Only the table is checked; any chair number gives the same answer.
    bool FlashGameChair(WORD table, WORD /*chair*/) override { return has(table); }
    // CTableView::changed() ends here. Since nothing calls back into the table, setters cannot
    // recurse.
    bool UpdateTableView(WORD table) override { return has(table); }
    ITableView* GetTableViewItem(WORD table) const override { return has(table) ? m_tables[table].get() : nullptr; }
    WORD GetNullChairCount(WORD table, WORD& chair, DWORD userId) const override;
    void SetTableStatus(bool /*waiting*/) override {}
    bool VisibleTable(WORD table) override { return has(table); }

    void SetMatchStatus(BYTE status) { m_matchStatus = status; }

private:
    // The one bounds check that all access by table number goes through. Before the first
    // configuration the vector is empty, so it is false for every number.
    bool has(WORD table) const { return table < m_tables.size(); }

    // The same for all tables, and 0 until ConfigTableFrame() has succeeded.
    WORD m_chairCount = 0;
    // Held by pointer, so a table keeps its address while the vector grows.
    std::vector<std::unique_ptr<CTableView>> m_tables;
    BYTE m_matchStatus = 0;
};
