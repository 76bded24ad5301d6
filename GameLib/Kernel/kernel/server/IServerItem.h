// The client of one game server, a "room": its link, its users, the local user's seat and the way to the running game.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"

class CGameServerItem;
class IClientKernelSink;
class IClientUserItem;
class IServerItemSink;
class IServerMatchSink;
class IServerPrivateSink;
class IStringMessageSink;

enum class enServiceStatus {
    Idle = 0,
    Connecting = 1,
    LoggedOn = 3, ///< The configuration and the users are arriving.
    InService = 4,
    LinkDown = 5,
};

struct tagUserAttribute {
    DWORD dwUserID = 0;
    WORD wTableID = INVALID_TABLE;
    WORD wChairID = INVALID_CHAIR;
    DWORD dwUserRight = 0;
    DWORD dwMasterRight = 0;
};

struct tagServerAttribute {
    WORD wKindID = 0;
    WORD wServerID = 0;
    char szServerName[32] = {};
    WORD wOption = 0; ///< This and the next are what ConnectServer() was given.
    DWORD dwOption = 0;
    WORD wServerType = 0;
    WORD wTableCount = 0;
    WORD wChairCount = 0;
};

class IServerItem {
public:
    /// There is one room client at most. It lives from the first create() to the matching destory().
    static IServerItem* create();
    static void destory();
    /// Null while there is none.
    static IServerItem* get();

    virtual ~IServerItem() = default;

    virtual bool SetServerItemSink(IServerItemSink* sink) = 0;
    virtual bool SetStringMessageSink(IStringMessageSink* sink) = 0;
    virtual bool SetServerMatchSink(IServerMatchSink* sink) = 0;
    virtual bool SetServerPrivateSink(IServerPrivateSink* sink) = 0;

    /// Only while idle or with the link down.
    virtual bool ConnectServer(CGameServerItem* server, WORD option, DWORD wideOption) = 0;
    /// Breaks the link and closes the game; false when there was no link.
    virtual bool IntermitConnect(bool force) = 0;

    virtual const tagUserAttribute& GetUserAttribute() const = 0;
    virtual const tagServerAttribute& GetServerAttribute() const = 0;
    virtual enServiceStatus GetServiceStatus() const = 0;
    virtual bool IsService() const = 0;
    virtual void SetServiceStatus(enServiceStatus status) = 0;

    virtual bool IsPlayingMySelf() const = 0;
    /// Null until the first user of a logon has arrived.
    virtual IClientUserItem* GetMeUserItem() const = 0;
    /// By place in the room's user list, not by chair; null past the end.
    virtual IClientUserItem* GetTableUserItem(WORD index) const = 0;
    virtual IClientUserItem* SearchUserByUserID(DWORD userId) const = 0;
    virtual IClientUserItem* SearchUserByGameID(DWORD gameId) const = 0;
    virtual IClientUserItem* SearchUserByNickName(std::string_view nickname) const = 0;

    virtual bool SendSocketData(WORD main, WORD sub) = 0;
    virtual bool SendSocketData(WORD main, WORD sub, const void* data, WORD size) = 0;
    template <WireRecord T>
    bool sendRecord(WORD main, WORD sub, const T& record) {
        return SendSocketData(main, sub, &record, sizeof record);
    }

    virtual bool PerformQuickSitDown() = 0;
    virtual bool PerformLookonAction(WORD table, WORD chair) = 0;
    virtual bool PerformStandUpAction() = 0;
    /// Asks for a seat; which one is the server's choice.
    virtual bool PerformSitDownAction(WORD table, WORD chair, bool checkPassword, const char* password) = 0;
    virtual bool PerformBuyProperty(BYTE area, const char* nickname, WORD count, WORD property) = 0;

    /// The first table with an empty chair, and a table's first empty chair; INVALID_TABLE or INVALID_CHAIR for none.
    virtual WORD GetSpaceTableId() const = 0;
    virtual WORD GetSpaceChairId(int table) const = 0;
    virtual WORD GetTotalTableCount() const = 0;

    /// The game has been installed: tells the server so.
    virtual void OnGFGameReady() = 0;
    /// Resets the link, then closes and forgets the game.
    virtual void OnGFGameClose(int code) = 0;
    virtual bool SetClientKernelSink(IClientKernelSink* sink) = 0;
    virtual bool SendUserReady(const void* data, WORD size) = 0;
    virtual void GFSendData(int main, int sub, const void* data, int size) = 0;
};
