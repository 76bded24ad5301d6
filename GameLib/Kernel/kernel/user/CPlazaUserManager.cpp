/*
 * Keeps the users who are present in order of arrival and passes changes to one sink, which may be
 * unset. An update first writes the item and then calls the sink, so the sink reads the new values
 * from the item and gets the earlier ones as an argument where the event has one. A removal takes
 * the item off the list before the sink hears of it, so a search made from that callback no longer
 * finds it. The searches walk the list from the front.
 */
#include "GameLib/Kernel/kernel/user/CPlazaUserManager.h"

#include <algorithm>
#include <utility>

namespace {

// The getter is a member function pointer of the interface, called on each item in turn. The first
// match wins, so of two equal nicknames the user who arrived earlier is found.
template <class Value, class Getter>
IClientUserItem* findUser(const std::vector<engine::Strong<IClientUserItem>>& users, const Value& value,
                          Getter getter) {
    const auto found =
        std::ranges::find(users, value, [getter](const IClientUserItem* item) { return (item->*getter)(); });
    return found == users.end() ? nullptr : found->get();
}

} // namespace

void CPlazaUserManager::ResetUserItem() {
    // The list is emptied first, since a departure can make the game close and reset it again.
    const auto leaving = std::exchange(m_active, {});
    // The local list holds its references until the loop ends, so an item outlives its own
    // callback.
    for (IClientUserItem* item : leaving) {
        if (m_sink) m_sink->OnUserItemDelete(item);
    }
}

bool CPlazaUserManager::DeleteUserItem(IClientUserItem* item) {
    // Items are matched by address, not by user id; one that is not in the list is left untouched.
    const auto found = std::ranges::find(m_active, item, &engine::Strong<IClientUserItem>::get);
    if (found == m_active.end()) return false;
    // Kept for the rest of this call, which reports and clears it.
    const engine::Strong<IClientUserItem> leaving = *found;
    m_active.erase(found);
    if (m_sink) m_sink->OnUserItemDelete(item);
    // Cleared only after the callback, which can therefore still read who is leaving.
    item->SetUserCompanion(0);
    *item->GetUserInfo() = {};
    return true;
}

IClientUserItem* CPlazaUserManager::ActiveUserItem(const tagUserInfo& info, const tagCustomFaceInfo& face) {
    IClientUserItem* item = SearchUserByUserID(info.dwUserID);
    // A second announcement of an id reuses its item, so pointers held elsewhere stay good and the
    // user keeps the place in the list.
    if (!item) item = m_active.emplace_back(engine::make<CClientUserItem>());
    // A refresh also clears the note and the companion mark, not only a new entry.
    item->SetUserNoteInfo("");
    item->SetUserCompanion(0);
    *item->GetUserInfo() = info;
    *item->GetCustomFaceInfo() = face;
    if (m_sink) m_sink->OnUserItemAcitve(item);
    return item;
}

void CPlazaUserManager::UpdateUserItemScore(IClientUserItem* item, const tagUserScore* score) {
    tagUserInfo& info = *item->GetUserInfo();
    tagUserScore old{};
    // Each exchange stores the new value and yields the former one: a score going from 100 to 250
    // leaves 250 in the item and 100 in old.
    old.lScore = std::exchange(info.lScore, SCORE{score->lScore});
    old.lInsure = std::exchange(info.lInsure, SCORE{score->lInsure});
    old.dwWinCount = std::exchange(info.dwWinCount, DWORD{score->dwWinCount});
    old.dwLostCount = std::exchange(info.dwLostCount, DWORD{score->dwLostCount});
    old.dwDrawCount = std::exchange(info.dwDrawCount, DWORD{score->dwDrawCount});
    old.dwFleeCount = std::exchange(info.dwFleeCount, DWORD{score->dwFleeCount});
    old.dwExperience = std::exchange(info.dwExperience, DWORD{score->dwExperience});
    if (m_sink) m_sink->OnUserItemUpdate(item, old);
}

void CPlazaUserManager::UpdateUserItemStatus(IClientUserItem* item, const tagUserStatus* status) {
    tagUserInfo& info = *item->GetUserInfo();
    // Copied before the three writes below, which would otherwise overwrite what the sink is to
    // compare with.
    const tagUserStatus old{info.wTableID, info.wChairID, info.cbUserStatus};
    info.wTableID = status->wTableID;
    info.wChairID = status->wChairID;
    info.cbUserStatus = status->cbUserStatus;
    if (m_sink) m_sink->OnUserItemUpdate(item, old);
}

void CPlazaUserManager::UpdateUserItemAttrib(IClientUserItem* item, const tagUserAttrib* attrib) {
    const tagUserAttrib old{item->GetUserCompanion()};
    item->SetUserCompanion(attrib->cbCompanion);
    if (m_sink) m_sink->OnUserItemUpdate(item, old);
}

void CPlazaUserManager::UpdateUserCustomFace(IClientUserItem* item, DWORD customId, const tagCustomFaceInfo& face) {
    item->GetUserInfo()->dwCustomID = customId;
    *item->GetCustomFaceInfo() = face;
    if (m_sink) m_sink->OnUserFaceUpdate(item);
}

IClientUserItem* CPlazaUserManager::EnumUserItem(WORD index) const {
    return index < m_active.size() ? m_active[index].get() : nullptr;
}

IClientUserItem* CPlazaUserManager::SearchUserByUserID(DWORD userId) const {
    return findUser(m_active, userId, &IClientUserItem::GetUserID);
}

IClientUserItem* CPlazaUserManager::SearchUserByGameID(DWORD gameId) const {
    return findUser(m_active, gameId, &IClientUserItem::GetGameID);
}

IClientUserItem* CPlazaUserManager::SearchUserByNickName(std::string_view nickname) const {
    // The getter's C string is compared with the view by content, byte for byte, so case matters.
    return findUser(m_active, nickname, &IClientUserItem::GetNickName);
}
