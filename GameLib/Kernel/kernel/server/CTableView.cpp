/*
 * Keeps the users on the chairs of one table, along with its focus, playing and locked flags.
 * InitTableView() has to come first: until then the table has 0 chairs and refuses each one.
 * Setters that change something end in changed(), which passes the table's number to the frame, if
 * there is one.
 */
#include "GameLib/Kernel/kernel/server/CTableView.h"

#include "GameLib/Kernel/kernel/server/CTableViewFrame.h"
#include "GameLib/Kernel/kernel/user/IClientUserItem.h"

#include <algorithm>

WORD CTableView::GetNullChairCount(WORD& chair, DWORD userId) const {
    const auto users = std::span(m_users).first(m_chairCount);
    const auto item = &engine::Strong<IClientUserItem>::get;
    auto found = std::ranges::find(users, nullptr, item);
    if (found == users.end()) {
        // Runs only when no chair is empty, so each pointer can be followed. On a full table with
        // users 7, 8 and 9, user 8 gets chair 1.
        found = std::ranges::find(users, userId, [](const IClientUserItem* user) { return user->GetUserID(); });
    }
    chair = found == users.end() ? INVALID_CHAIR : static_cast<WORD>(found - users.begin());
    return static_cast<WORD>(std::ranges::count(users, nullptr, item));
}

void CTableView::InitTableView(WORD table, WORD chairs, ITableViewFrame* frame) {
    m_tableId = table;
    // Keeps every index below m_chairCount inside the fixed array.
    m_chairCount = std::min(chairs, MAX_CHAIR);
    m_frame = frame;
}

IClientUserItem* CTableView::GetClientUserItem(WORD chair) const {
    return chair < m_chairCount ? m_users[chair] : nullptr;
}

bool CTableView::SetClientUserItem(WORD chair, IClientUserItem* item) {
    if (chair >= m_chairCount) return false;
    m_users[chair] = item;
    changed();
    return true;
}

void CTableView::SetFocusFrame(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    changed();
}

void CTableView::SetTableStatus(bool playing, bool locked) {
    if (playing == m_playing && locked == m_locked) return;
    m_playing = playing;
    m_locked = locked;
    changed();
}

void CTableView::changed() const {
    if (m_frame) m_frame->UpdateTableView(m_tableId);
}
