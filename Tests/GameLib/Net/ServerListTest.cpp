/*
 * Feeds servers and kinds into a CServerListData and checks which server it picks and what it
 * reports. The fixture is the list's own sink, registered before the first insertion, so each
 * insert or update callback leaves a line with the item's sort id in events. The order of those
 * lines is part of what is checked.
 */
#include "GameLib/Platform/PFDefine/Text.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ServerListTest : public testing::Test, public IServerListDataSink {
protected:
    ServerListTest() { list.SetServerListDataSink(this); }

    void OnGameItemInsert(CGameListItem* item) override { events.push_back(joinedText("insert ", item->GetSortID())); }
    void OnGameItemUpdate(CGameListItem* item) override { events.push_back(joinedText("update ", item->GetSortID())); }

    void addServer(WORD kind, WORD id, WORD type, DWORD users) {
        tagGameServer server{};
        server.wKindID = kind;
        server.wServerID = server.wSortID = id;
        server.wServerType = type;
        server.dwOnLineCount = users;
        list.InsertGameServer(&server);
    }

    CServerListData list;
    std::vector<std::string> events;
};

TEST_F(ServerListTest, TheEmptiestServerOfAKindAndTypeIsChosen) {
    addServer(200, 7, 0, 4);
    addServer(200, 3, SERVER_TYPE_PRIVATE, 10);
    addServer(200, 5, 0, 4);
    addServer(300, 1, SERVER_TYPE_PRIVATE, 0);
    // Servers 5 and 7 tie at 4 users, and 5 wins although it was added later. Server 1 is empty
    // but belongs to kind 300.
    EXPECT_EQ(list.getGameServerByKind(200, SERVER_TYPE_ANY), list.SearchGameServer(5));
    EXPECT_EQ(list.getGameServerByKind(200, SERVER_TYPE_PRIVATE), list.SearchGameServer(3));
    EXPECT_EQ(list.getGameServerByKind(200, SERVER_TYPE_MATCH), nullptr);

    std::vector<int> ids;
    auto position = list.GetServerItemMapBegin();
    // Each call moves position on, and the end gives null, again and again if asked.
    while (const CGameServerItem* item = list.EmunGameServerItem(position))
        ids.push_back(item->GetSortID());
    EXPECT_THAT(ids, ElementsAre(1, 3, 5, 7));
    EXPECT_EQ(list.EmunGameServerItem(position), nullptr);
}

TEST_F(ServerListTest, AKindCountsTheUsersOfItsServersAndEveryChangeIsReported) {
    tagGameKind kind{};
    kind.wKindID = kind.wSortID = 200;
    list.InsertGameKind(&kind);
    addServer(200, 3, 0, 10);
    addServer(200, 5, 0, 4);
    // The known id updates its item. The user count is unchanged, so no "update 200" follows.
    addServer(200, 5, 0, 4);
    // Kind 300 was never inserted, so server 6 gets no kind item and no kind is updated.
    addServer(300, 6, 0, 50);
    list.SetServerOnLineCount(5, 9);
    list.SetServerOnLineCount(99, 9);

    EXPECT_THAT(events, ElementsAre("insert 200", "update 200", "insert 3", "update 200", "insert 5", "update 5",
                                    "insert 6", "update 5", "update 200"));
    // Server 3 adds 10 and server 5 now adds 9; the unknown id 99 changed nothing.
    EXPECT_EQ(DWORD{list.SearchGameKind(200)->m_kind.dwOnLineCount}, 19U);
    EXPECT_EQ(list.SearchGameServer(5)->m_kindItem, list.SearchGameKind(200));
    EXPECT_EQ(list.SearchGameServer(6)->m_kindItem, nullptr);
}

} // namespace
