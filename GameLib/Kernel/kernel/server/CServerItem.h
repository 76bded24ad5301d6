// The room client. Its sources are split by concern: the link, logon and configuration, users, seats, the game's frame
// and private rooms.
#pragma once

#include "GameLib/Kernel/kernel/server/CTableViewFrame.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"
#include "GameLib/Kernel/kernel/user/CPlazaUserManager.h"
#include "GameLib/Kernel/network/ISocketEngine.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"

struct CParameterGame;
struct CParameterServer;

/// A search for a seat: the tables that will do, and what was found.
struct tagFindTable {
    bool bOneNull = false; ///< Exactly one chair is free.
    bool bTwoNull = false;
    bool bAllNull = false;
    bool bNotFull = false;    ///< Some chairs are free and some taken.
    bool bFilterPass = false; ///< Skips locked tables.
    WORD wStartTableID = 0;
    WORD wResultTableID = INVALID_TABLE;
    WORD wResultChairID = INVALID_CHAIR;
};

/// Any call on a sink may close the game and reset the link, so nothing read before such a call is trusted after it.
class CServerItem final : public IServerItem, public IUserManagerSink, public ISocketEngineSink {
public:
    CServerItem();
    ~CServerItem() override;

    bool SetServerItemSink(IServerItemSink* sink) override;
    bool SetStringMessageSink(IStringMessageSink* sink) override;
    bool SetServerMatchSink(IServerMatchSink* sink) override;
    bool SetServerPrivateSink(IServerPrivateSink* sink) override;
    bool SetClientKernelSink(IClientKernelSink* sink) override;

    // The link

    bool SetServerAttribute(CGameServerItem* server, WORD option, DWORD wideOption);
    bool ConnectServer(CGameServerItem* server, WORD option, DWORD wideOption) override;
    bool IntermitConnect(bool force) override;
    /// Drops the link and everything learnt on it. The game stays installed.
    void restSeverState();

    const tagUserAttribute& GetUserAttribute() const override { return m_userAttribute; }
    const tagServerAttribute& GetServerAttribute() const override { return m_serverAttribute; }
    enServiceStatus GetServiceStatus() const override { return m_status; }
    bool IsService() const override { return m_status == enServiceStatus::InService; }
    void SetServiceStatus(enServiceStatus status) override { m_status = status; }

    bool SendSocketData(WORD main, WORD sub) override { return SendSocketData(main, sub, nullptr, 0); }
    bool SendSocketData(WORD main, WORD sub, const void* data, WORD size) override;
    void GFSendData(int main, int sub, const void* data, int size) override;
    bool SendLogonPacket();

    // Requests that this client's servers do not take; they succeed without a message.

    bool SendUserRulePacket() { return true; }
    bool SendLookonPacket(WORD /*table*/, WORD /*chair*/) { return true; }
    bool SendExpressionPacket(DWORD /*toUserId*/, WORD /*expression*/) { return true; }
    bool SendUserChatPacket(DWORD /*toUserId*/, const char* /*text*/, DWORD /*color*/) { return true; }
    bool PerformBuyProperty(BYTE /*area*/, const char* /*nickname*/, WORD /*count*/, WORD /*property*/) override {
        return IsService();
    }

    // Users

    bool IsPlayingMySelf() const override { return m_me && m_me->GetUserStatus() == US_PLAYING; }
    IClientUserItem* GetMeUserItem() const override { return m_me; }
    WORD GetMeChairID() const { return m_me ? m_me->GetChairID() : INVALID_CHAIR; }
    DWORD GetActiveUserCount() const { return m_users.GetActiveUserCount(); }
    IClientUserItem* GetTableUserItem(WORD index) const override { return m_users.EnumUserItem(index); }
    IClientUserItem* SearchUserByUserID(DWORD userId) const override { return m_users.SearchUserByUserID(userId); }
    IClientUserItem* SearchUserByGameID(DWORD gameId) const override { return m_users.SearchUserByGameID(gameId); }
    IClientUserItem* SearchUserByNickName(std::string_view nickname) const override {
        return m_users.SearchUserByNickName(nickname);
    }

    // Tables and seats

    WORD GetTotalTableCount() const override { return m_tables.GetTableCount(); }
    bool GetTableLockState(int table) const { return m_tables.GetLockerFlag(static_cast<WORD>(table)); }
    bool GetTableGameState(int table) const { return m_tables.GetPlayFlag(static_cast<WORD>(table)); }
    WORD GetSpaceTableId() const override;
    WORD GetSpaceChairId(int table) const override;
    bool FindGameTable(tagFindTable& find) const;
    /// Whether the local user may take the seat; if not, `reason` may say why.
    bool EfficacyTableRule(WORD table, WORD chair, bool lookon, std::string& reason) const;

    bool PerformQuickSitDown() override;
    bool PerformSitDownAction(WORD table, WORD chair, bool checkPassword, const char* password) override;
    bool PerformStandUpAction() override;
    bool PerformLookonAction(WORD table, WORD chair) override;
    bool SendSitDownPacket(WORD table, WORD chair, const char* password);
    bool SendStandUpPacket(WORD table, WORD chair, BYTE option);

    // The game

    void OnGFGameReady() override;
    void OnGFGameClose(int code) override;
    bool SendUserReady(const void* data, WORD size) override;
    bool IsInGame() const;
    bool BackKey();
    BYTE GetGameStatus() const { return m_gameStatus; }
    void SetGameStatus(BYTE status) { m_gameStatus = status; }

    // IUserManagerSink

    void OnUserItemAcitve(IClientUserItem* item) override;
    void OnUserItemDelete(IClientUserItem* item) override;
    void OnUserFaceUpdate(IClientUserItem* item) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserScore& old) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& old) override;
    void OnUserItemUpdate(IClientUserItem* item, const tagUserAttrib& old) override;

    // ISocketEngineSink

    void onEventTCPSocketLink() override;
    void onEventTCPSocketShut() override;
    void onEventTCPSocketError(int code) override;
    bool onEventTCPSocketRead(int main, int sub, const void* data, int size) override;
    bool onEventTCPHeartTick() override;

private:
    struct Seat {
        WORD table = INVALID_TABLE;
        WORD chair = INVALID_CHAIR;
        bool operator==(const Seat&) const = default;
    };

    // A message's handler returns false to refuse it, which closes the link.

    bool OnSocketMainLogon(int sub, const void* data, int size);
    bool OnSocketSubLogonSuccess(const void* data, int size);
    bool OnSocketSubLogonFailure(const void* data, int size);
    bool OnSocketSubLogonFinish();
    bool OnSocketSubUpdateNotify(const void* data, int size);
    bool OnSocketMainConfig(int sub, const void* data, int size);
    bool OnSocketSubConfigServer(const void* data, int size);
    static bool OnSocketMainStatus(int sub);
    bool OnSocketSubSystemMessage(const void* data, int size);

    bool OnSocketMainUser(int sub, const void* data, int size);
    bool OnSocketSubUserEnter(const void* data, int size);
    bool OnSocketSubUserScore(const void* data, int size);
    bool OnSocketSubUserStatus(const void* data, int size);
    bool OnSocketSubRequestFailure(const void* data, int size);

    bool OnSocketMainGameFrame(int sub, const void* data, int size);
    bool OnSocketSubGameStatus(const void* data, int size);
    bool OnSocketSubGameScene(const void* data, int size);
    bool OnSocketMainGame(int sub, const void* data, int size);
    static bool OnSocketMainMatch(int sub, const void* data, int size);

    bool OnSocketMainPrivate(int sub, const void* data, int size);
    bool OnSocketSubPrivateInfo(const void* data, int size);
    bool OnSocketSubPrivateCreateSuceess(const void* data, int size);
    bool OnSocketSubPrivateRoomInfo(const void* data, int size);
    bool OnSocketSubPrivateDismissInfo(const void* data, int size);
    bool OnSocketSubPrivateEnd(const void* data, int size);

    bool isLinkDown() const { return m_status == enServiceStatus::Idle || m_status == enServiceStatus::LinkDown; }
    bool isAtMyTable(const IClientUserItem* item) const { return m_me && item->isAtTableOf(*m_me); }
    bool isPlayingOrAway() const { return m_me && m_me->GetUserStatus() >= US_PLAYING; }
    bool notifiesUserInOut() const;
    void showSystemText(const std::string& text);
    void showPrompt(const char* text);
    void publishOnlineCount() const;
    bool searchNextTable(tagFindTable& find);
    void moveInTableModel(IClientUserItem* item, Seat from, Seat to);
    void onMySeatChanged(Seat now);

    Seat m_pendingSeat; ///< Of the last request that the server has not answered.
    WORD m_searchStart = INVALID_TABLE;

    CPlazaUserManager m_users;
    engine::Strong<IClientUserItem> m_me;
    CTableViewFrame m_tables;

    enServiceStatus m_status = enServiceStatus::Idle;
    /// From a reset to the next link. The socket engine still hands on what it had read before the reset.
    bool m_dropsMessages = false;
    BYTE m_gameStatus = 0;

    tagGameKind m_gameKind{};
    tagGameServer m_gameServer{};
    tagUserAttribute m_userAttribute;
    tagServerAttribute m_serverAttribute;
    CParameterGame* m_gameOptions = nullptr;
    CParameterServer* m_serverOptions = nullptr;

    IServerItemSink* m_itemSink = nullptr;
    IServerMatchSink* m_matchSink = nullptr;
    IServerPrivateSink* m_privateSink = nullptr;
    IStringMessageSink* m_textSink = nullptr;
    IClientKernelSink* m_kernelSink = nullptr;

    ISocketEngine::Owner m_socket{ISocketEngine::create()};
};
