// Owns the link to the game server: connects it, starts the game once the local user is seated, watches the heartbeats
// and finds the way back after a failure. The application's own manager says which games there are.
#pragma once

#include "Engine/Base/RefCounted.h"
#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Kernel/kernel/server/IServerItemSink.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

namespace engine {
class Node;
}

class CServerItem;
class IClientKernelSink;

class GameManagerBase : public IServerItemSink,
                        public IServerListDataSink,
                        public IStringMessageSink,
                        public engine::RefCounted,
                        public TimeNode,
                        public YubSingletonBase<GameManagerBase> {
public:
    GameManagerBase();
    ~GameManagerBase() override;

    /// Shows the table of that kind of game and returns it; null for a kind that the application does not have.
    virtual IClientKernelSink* CreateGame(WORD kind) = 0;
    /// Sets the client's constants for the kind, before a server of it is connected.
    virtual void loadGameBaseData(WORD kind) = 0;
    /// False for a kind of game that the application has no table for, such as one that the deployment misnames.
    virtual bool hasTable(WORD /*kind*/) const { return true; }
    /// True for a kind whose table the application has but could not build.
    virtual bool hasBrokenTable(WORD /*kind*/) const { return false; }
    /// The script texts that tell the player why no room of such a game is made or joined.
    static constexpr const char* kNoTableText = "GameKindUnknown";
    static constexpr const char* kBrokenTableText = "GameTableBroken";

    // The link

    /// Breaks a link that is in service. While a logon is under way, true only when it is to that server; false too
    /// when the connect cannot start. A server becomes the current one only once its link has started.
    bool connectGameServer(CGameServerItem* server);
    /// False for a server that is not listed, or as above.
    bool connectGameServerByServerID(int serverId);
    /// To the server of that kind and type with the fewest users.
    bool connectGameServerByKindID(WORD kind, WORD serverType);
    void connectServer();
    void disconnectServer();
    /// Breaks the link and connects to the server on which the user is remembered to play, if any.
    void StartGameReconnect();
    /// Null for a server that is not listed.
    static CGameServerItem* SearchGameServer(int serverId);

    // Of the server last connected; -1, false and 0 before the first.

    int getActServerID() const;
    bool IsPrivateGame() const;
    SCORE getGameDiFen() const;

    /// The heartbeat watchdog's step, once a frame. It also gives a logon its time.
    void upDataTime(float dt);
    void RestTick();
    /// Gives up on a game whose link has not come back.
    void closeClinet();

    /// Whether a running game has dealt with the key.
    bool BackKey();
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground();
    virtual void onEnterTransitionDidFinish() {}
    /// The user has logged on and holds no seat.
    virtual void CB_GameLogonFinsh();
    /// A game says that a hand is over.
    virtual void OnGameEnd(engine::Node* /*table*/, float /*delay*/) {}

    // IServerItemSink

    void onGRRequestFailure(const std::string& text) override;
    void OnGRLogonSuccess(const void* data, int size) override;
    void OnGRLogonFailure(long code, const std::string& text) override;
    void OnGRLogonFinish() override;
    void OnGRUpdateNotify(BYTE mustUpdate, const std::string& address) override;
    void OnGRConfigColumn() override;
    void OnGRConfigServer() override;
    void OnGRConfigProperty() override;
    void OnGRConfigUserRight() override;
    void OnGRConfigFinish() override;
    void OnGRUserEnter(IClientUserItem* item) override;
    void OnGRUserUpdate(IClientUserItem* item) override;
    void OnGRUserDelete(IClientUserItem* item) override;
    void OnGFUserInvite(const std::string& text) override;
    void OnGFUserInviteFailure(const std::string& text) override;
    void OnGFServerClose(const std::string& text) override;
    void CreateKernel() override;
    bool StartGame() override;
    void HeartTick() override { RestTick(); }
    void onEventTCPSocketError(int code) override;

    // IStringMessageSink

    bool InsertUserEnter(const char* /*nickname*/) override { return true; }
    bool InsertUserLeave(const char* /*nickname*/) override { return true; }
    bool InsertUserOffLine(const char* /*nickname*/) override { return true; }
    bool InsertNormalString(const char* text) override;
    bool InsertSystemString(const char* text) override;
    bool InsertSystemStringScript(const char* key) override;
    bool InsertPromptString(const char* text, int buttonType) override;
    bool InsertGladString(const char* /*text*/, const char* /*nickname*/, const char* /*number*/, DWORD /*textColor*/,
                          DWORD /*nameColor*/, DWORD /*numberColor*/) override {
        return true;
    }

private:
    bool startLink(CGameServerItem* server);
    /// From the connect to the end of the logon.
    bool isLoggingOn() const;
    void rejoinSoon();
    void rejoin();

    CServerItem& m_room;
    CGameServerItem* m_currentServer = nullptr;
    bool m_reconnecting = false; ///< The watchdog has fired, and rests until the server is heard again.
    float m_silentSeconds = 0;
};
