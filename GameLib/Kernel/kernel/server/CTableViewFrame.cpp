/*
 * Owns the room's tables and forwards each call to the one with the given number, after has() has
 * confirmed that it exists.
 */
#include "GameLib/Kernel/kernel/server/CTableViewFrame.h"

bool CTableViewFrame::ConfigTableFrame(WORD tables, WORD chairs, WORD /*serverId*/) {
    // Tested before anything changes, so a refused call leaves the old tables standing.
    if (chairs > MAX_CHAIR) return false;
    m_chairCount = chairs;
    m_tables.clear();
    for (WORD table = 0; table < tables; ++table) {
        // Table numbers equal vector indexes. Each table keeps `this`, so the frame must stay at
        // its address.
        m_tables.emplace_back(std::make_unique<CTableView>())->InitTableView(table, chairs, this);
    }
    return true;
}

IClientUserItem* CTableViewFrame::GetClientUserItem(WORD table, WORD chair) const {
    return has(table) ? m_tables[table]->GetClientUserItem(chair) : nullptr;
}

bool CTableViewFrame::SetClientUserItem(WORD table, WORD chair, IClientUserItem* item) {
    return has(table) && m_tables[table]->SetClientUserItem(chair, item);
}

void CTableViewFrame::SetFocusFrame(WORD table, bool focused) {
    if (has(table)) m_tables[table]->SetFocusFrame(focused);
}

void CTableViewFrame::SetTableStatus(WORD table, bool playing, bool locked) {
    if (has(table)) m_tables[table]->SetTableStatus(playing, locked);
}

WORD CTableViewFrame::GetNullChairCount(WORD table, WORD& chair, DWORD userId) const {
    // Set beforehand, so that an unknown table also leaves a defined chair.
    chair = INVALID_CHAIR;
    return has(table) ? m_tables[table]->GetNullChairCount(chair, userId) : 0;
}
