// The games and game servers that the plaza has offered. Items are never removed, so pointers to them stay valid.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"

#include <map>

enum class ItemGenre { Type = 0, Kind = 1, Server = 4, Inside = 5 };

class CGameListItem {
public:
    virtual ~CGameListItem() = default;

    ItemGenre GetItemGenre() const { return m_genre; }
    virtual WORD GetSortID() const = 0;

protected:
    explicit CGameListItem(ItemGenre genre) : m_genre(genre) {}

private:
    ItemGenre m_genre;
};

class CGameTypeItem final : public CGameListItem {
public:
    CGameTypeItem() : CGameListItem(ItemGenre::Type) {}
    WORD GetSortID() const override { return m_type.wSortID; }

    tagGameType m_type{};
};

class CGameKindItem final : public CGameListItem {
public:
    CGameKindItem() : CGameListItem(ItemGenre::Kind) {}
    WORD GetSortID() const override { return m_kind.wSortID; }

    tagGameKind m_kind{};
};

class CGameServerItem final : public CGameListItem {
public:
    CGameServerItem() : CGameListItem(ItemGenre::Server) {}
    WORD GetSortID() const override { return m_server.wSortID; }

    bool IsMatchRoom() const { return (m_server.wServerType & SERVER_TYPE_MATCH) != 0; }
    bool IsPrivateRoom() const { return (m_server.wServerType & SERVER_TYPE_PRIVATE) != 0; }

    tagGameServer m_server{};
    tagGameMatch m_match{};
    bool m_signedUp = false;
    CGameKindItem* m_kindItem = nullptr; ///< Null when the kind is not listed.
};

class CGameInsideItem final : public CGameListItem {
public:
    CGameInsideItem() : CGameListItem(ItemGenre::Inside) {}
    WORD GetSortID() const override { return 0; }
};

class IServerListDataSink {
public:
    virtual ~IServerListDataSink() = default;

    virtual void OnGameItemFinish() {}
    virtual void OnGameKindFinish(WORD /*kindId*/) {}
    virtual void OnGameItemUpdateFinish() {}
    virtual void OnGameItemInsert(CGameListItem* /*item*/) {}
    virtual void OnGameItemUpdate(CGameListItem* /*item*/) {}
    virtual void OnGameItemDelete(CGameListItem* /*item*/) {}
};

class CServerListData {
public:
    using ServerPosition = std::map<WORD, CGameServerItem>::iterator;

    static CServerListData* shared();

    void SetServerListDataSink(IServerListDataSink* sink) { m_sink = sink; }

    /// A record with a known id overwrites its item. False for null.
    bool InsertGameKind(const tagGameKind* kind);
    bool InsertGameServer(const tagGameServer* server);
    void SetServerOnLineCount(WORD serverId, DWORD count);
    void OnEventListFinish();

    /// Null when it is not listed.
    CGameKindItem* SearchGameKind(WORD kindId);
    CGameServerItem* SearchGameServer(WORD serverId);
    /// The one with the fewest users, and of those the lowest id. The type may be SERVER_TYPE_ANY.
    CGameServerItem* getGameServerByKind(WORD kindId, WORD serverType);

    ServerPosition GetServerItemMapBegin() { return m_servers.begin(); }
    /// The servers one by one, by ascending id; null from the end on.
    CGameServerItem* EmunGameServerItem(ServerPosition& position);

private:
    /// Makes the kind's online count the sum over its servers.
    void recountKind(WORD kindId);
    void report(CGameListItem& item, bool isNew = false);

    std::map<WORD, CGameKindItem> m_kinds;
    std::map<WORD, CGameServerItem> m_servers;
    IServerListDataSink* m_sink = nullptr;
};
