/*
 * Keeps the game kinds and the servers in two maps keyed by id, and tells the sink about
 * insertions and changes. A new server or a new online count also makes recountKind sum up the
 * kind again, so the kind is reported as well. The lookups hand out pointers into the maps, not
 * copies.
 */
#include "GameLib/Platform/PFKernel/CServerListData.h"

namespace {

template <class Item>
Item* search(std::map<WORD, Item>& items, WORD id) {
    const auto found = items.find(id);
    return found != items.end() ? &found->second : nullptr;
}

} // namespace

// Created at the first call and never deleted, so static objects may still use it in their
// destructors at exit.
CServerListData* CServerListData::shared() {
    static auto* const list = new CServerListData;
    return list;
}

bool CServerListData::InsertGameKind(const tagGameKind* kind) {
    if (!kind) return false;
    const auto [position, isNew] = m_kinds.try_emplace(WORD{kind->wKindID});
    position->second.m_kind = *kind;
    report(position->second, isNew);
    return true;
}

bool CServerListData::InsertGameServer(const tagGameServer* server) {
    if (!server) return false;
    // try_emplace leaves an existing item where it is, so a second record with the same id changes
    // its data but not its address.
    const auto [position, isNew] = m_servers.try_emplace(WORD{server->wServerID});
    CGameServerItem& item = position->second;
    item.m_server = *server;
    item.m_kindItem = SearchGameKind(server->wKindID);
    if (isNew) recountKind(server->wKindID);
    report(item, isNew);
    return true;
}

void CServerListData::SetServerOnLineCount(WORD serverId, DWORD count) {
    CGameServerItem* const item = SearchGameServer(serverId);
    if (!item) return;
    item->m_server.dwOnLineCount = count;
    report(*item);
    recountKind(item->m_server.wKindID);
}

void CServerListData::OnEventListFinish() {
    if (m_sink) m_sink->OnGameItemFinish();
}

CGameKindItem* CServerListData::SearchGameKind(WORD kindId) {
    return search(m_kinds, kindId);
}

CGameServerItem* CServerListData::SearchGameServer(WORD serverId) {
    return search(m_servers, serverId);
}

CGameServerItem* CServerListData::getGameServerByKind(WORD kindId, WORD serverType) {
    CGameServerItem* best = nullptr;
    for (auto& [id, item] : m_servers) {
        const tagGameServer& server = item.m_server;
        if (server.wKindID != kindId || (serverType != SERVER_TYPE_ANY && server.wServerType != serverType)) continue;
        // The strict comparison keeps the earlier server on a tie: if servers 3 and 7 both have 10
        // users, 3 wins.
        if (!best || server.dwOnLineCount < best->m_server.dwOnLineCount) best = &item;
    }
    return best;
}

CGameServerItem* CServerListData::EmunGameServerItem(ServerPosition& position) {
    // Hands out the current item and then steps on. The end is checked first, since an end
    // iterator must not be advanced.
    return position != m_servers.end() ? &(position++)->second : nullptr;
}

// Adds up from zero instead of applying a difference: servers with 5 and 7 users give 12, and once
// the 7 becomes 9 the sum is 14.
void CServerListData::recountKind(WORD kindId) {
    CGameKindItem* const kind = SearchGameKind(kindId);
    if (!kind) return;
    kind->m_kind.dwOnLineCount = 0;
    for (const auto& [id, item] : m_servers) {
        if (item.m_server.wKindID == kindId) kind->m_kind.dwOnLineCount += item.m_server.dwOnLineCount;
    }
    report(*kind);
}

void CServerListData::report(CGameListItem& item, bool isNew) {
    if (!m_sink) return;
    if (isNew)
        m_sink->OnGameItemInsert(&item);
    else
        m_sink->OnGameItemUpdate(&item);
}
