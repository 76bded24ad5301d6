// The base of every table scene: the players at the table, the game's messages, table talk and the way out.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Game/GamePlayer.h"
#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct WidgetUserInfo;

/// A game supplies IsInGame() and overrides what else it needs.
class GameBase : public engine::Node, public TimeNode, public IClientKernelSink, public IGPIndividualMissionSink {
public:
    /// The payload lasts for the call only.
    using NetHandler = std::function<void(const void* data, int size)>;

    GameBase(DWORD variant, DWORD optionMask);

    DWORD variant() const { return m_variant; }
    void setOptionRule(DWORD optionMask) { m_optionMask = optionMask; }
    bool HaveOptionRule(int bit) const;
    static bool IsPrivateGame();

    // The game's messages

    /// A message runs all handlers of its sub command, in the order they were added.
    void addNetCB(int sub, NetHandler handler, std::string name);
    template <class T, class Method>
    void addNetCB(int sub, T* target, Method method, std::string name) {
        addNetCB(sub, std::bind_front(method, target), std::move(name));
    }
    bool OnEventGameMessage(int sub, const void* data, int size) override;

    static void SendSocketData(WORD sub);
    static void SendSocketData(WORD sub, const void* data, WORD size);
    template <WireRecord T>
    static void SendSocketData(WORD sub, const T& record) {
        SendSocketData(sub, &record, sizeof record);
    }
    static void sendReady();

    // The players at the table

    /// In order of arrival, which begins with the local player.
    const std::vector<GamePlayer*>& players() const { return m_players; }
    /// Null until the local user has entered.
    GamePlayer* getSelfGamePlayer() const { return m_self; }
    WORD getSelfChairID() const { return m_self ? m_self->GetChairID() : 0; }
    GamePlayer* getBasePlayerByUserItem(const IClientUserItem* item) const;
    GamePlayer* getBasePlayerByChairID(WORD chair) const;
    GamePlayer* getBasePlayerByUserID(DWORD userId) const;

    void addGamePlayerToList(GamePlayer* player);
    void removeGamePlayerToList(GamePlayer* player);
    /// A game with seat views of its own overrides both, and keeps the views alive.
    virtual GamePlayer* CreatePlayer(IClientUserItem* item);
    virtual void DeletePlayer(GamePlayer* player);
    /// A seat that DeletePlayer() has put aside, bound to the user; null when there is none.
    GamePlayer* getPoolPlayer(IClientUserItem* item);

    /// Gets the local player ready, unless they are.
    virtual void LocalPlayerEnter();
    virtual void upSelfPlayerInfo() {}
    virtual void OnEventUserStatus(GamePlayer* /*player*/) {}

    void clearInfo() override;
    void OnEventUserEnter(IClientUserItem* item, bool lookon) override;
    void OnEventUserLeave(IClientUserItem* item, bool lookon) override;
    void OnEventUserScore(IClientUserItem* item, bool lookon) override;
    void OnEventUserStatus(IClientUserItem* item, bool lookon) override;
    void OnEventUserAttrib(IClientUserItem* item, bool lookon) override;
    void OnEventCustomFace(IClientUserItem* item, bool lookon) override;

    // Individual information: a player's address, head image, location and stars

    /// Has onGPAccountInfoHttpIP() called for the user: at once from the cache, or when the plaza has answered.
    void getPoolPlayerInfo(DWORD userId);
    void removePoolPlayerInfo() { m_individualCache.clear(); }
    void onGPAccountInfoHttpIP(const TAG_UserIndividual* info) override;

    // Table talk

    static void sendTalkFile(int chair, const std::string& path);
    static void sendTalkString(int chair, std::string_view text);
    static void sendTalkDefine(int chair, std::string_view text);
    static void sendTalkBiaoQing(int chair, std::string_view name);
    /// A received voice clip is kept only while it is played. Removes the files of clips that a run which was killed
    /// while playing one has left behind.
    static void removeLeftoverClips();

    bool RevTalk(const void* data, int size) override;
    bool RevTalk_File(const CMD_GR_C_TableTalk* talk);
    bool RevTalk_String(const CMD_GR_C_TableTalk* talk);
    bool RevTalk_TalkIdex(const CMD_GR_C_TableTalk* talk);
    bool RevTalk_BiaoQing(const CMD_GR_C_TableTalk* talk);

    // Leaving

    /// Returns to the lobby and breaks the link. Breaking it closes the game, so an override can be entered twice.
    virtual void ExitGame();
    void CloseGameClient() override { ExitGame(); }
    bool BackKey() override;
    /// Stands up; the server's answer closes the game.
    void Button_ExitGameBase(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_CB_OnExit(engine::RefCounted* sender, WidgetUserInfo* info);

    // What a game may react to

    bool SetupGameClient() override { return true; }
    void ResetGameClient() override {}
    void OnGameServerItem(CGameServerItem* /*server*/) override {}
    bool OnEventSceneMessage(BYTE /*gameStatus*/, bool /*lookon*/, const void* /*data*/, int /*size*/) override {
        return true;
    }
    bool OnEventLookonMode(const void* /*data*/, int /*size*/) override { return true; }
    bool OnGFTableMessage(const char* /*text*/) override { return true; }
    bool OnGFMatchInfo(const tagMatchInfo* /*info*/) override { return true; }
    bool OnGFMatchWaitTips(const tagMatchWaitTip* /*tip*/) override { return true; }
    bool OnGFMatchResult(const tagMatchResult* /*result*/) override { return true; }
    void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* /*info*/) override {}
    void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* /*info*/) override {}
    void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* /*info*/) override { removePoolPlayerInfo(); }
    virtual void Button_WeiXinFriend(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {}
    virtual void onWeiXinShareFriend() {}

protected:
    CGPIndividualMission& individualMission() { return m_individualMission; }

private:
    struct NET_CBInfo {
        int sub;
        std::string name;
        NetHandler handler;
    };

    void seatLocalUser(IClientUserItem* item);
    void showTalk(const CMD_GR_C_TableTalk* talk) const;

    GamePlayer* m_self = nullptr;
    std::vector<GamePlayer*> m_players;
    std::vector<GamePlayer*> m_pooledPlayers;
    std::vector<std::unique_ptr<GamePlayer>> m_ownPlayers; ///< Those that this class's CreatePlayer() has made.
    std::vector<NET_CBInfo> m_netHandlers;
    CGPIndividualMission m_individualMission;
    std::vector<TAG_UserIndividual> m_individualCache;
    DWORD m_variant;
    DWORD m_optionMask;
};
