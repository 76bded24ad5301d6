// The base of the lobby's private-room screen: creating a room, joining one with the keypad, and the dismiss vote.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Kernel/kernel/server/IServerPrivateSink.h"
#include "GameLib/Platform/PFKernel/CGPublicNoticMission.h"
#include "GameLib/Platform/PFKernel/CGUserInGameServerInfo.h"

#include <string>
#include <vector>

class CGameServerItem;
struct WidgetUserInfo;

/// To be made after the game manager, whose room client it listens to.
class LumoPrivateScenceBase : public engine::Node,
                              public IServerPrivateSink,
                              public CGPublicNoticMissionSink,
                              public ICGUserInGameServerInfoSink,
                              public YubSingletonBase<LumoPrivateScenceBase> {
public:
    LumoPrivateScenceBase();
    ~LumoPrivateScenceBase() override;

    /// The request goes out once the server has said that it is ready for it.
    void ConnectAndCreatePrivateByKindID(int kind, const CMD_GR_Create_Private& request);
    void ConnectAndCreatePrivateByServerID(int serverId, const CMD_GR_Create_Private& request);
    /// The server with the fewest users among those that take new rooms; null for none.
    CGameServerItem* getGameServerByKind(WORD kind, WORD serverType) const;

    /// Types the digit that the button keeps under "Idex". The sixth one starts the join.
    void Button_JoinNum(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_JoinNumDel(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_JoinNumReset(engine::RefCounted* sender, WidgetUserInfo* info);
    void upJoinNumTxt();

    /// Asks first, then votes for the dismissal.
    void Button_DismissPrivate(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_SureeDismissPrivate(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_DismissPrivateNot(engine::RefCounted* sender, WidgetUserInfo* info);

    /// Asks the plaza which servers sleep, that is, take no new rooms.
    void ReqNotEnterServerID();
    void LogonSucess() { ReqNotEnterServerID(); }
    void onGPPublicNoticeResult(const std::string& key, int code, const char* text) override;

    void OnSocketSubPrivateInfo(const CMD_GR_Private_Info* info) override;
    void OnSocketSubPrivateCreateSuceess(const CMD_GR_Create_Private_Sucess* /*info*/) override;
    void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) override;
    void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) override;
    void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* /*info*/) override {}
    /// Forgets the request that waited for the link, and says that it failed. A request that was sent and lost its
    /// answer with the link may have made or joined a room: the plaza is asked where the user plays.
    void OnPrivateLinkFailure() override;
    void OnPrivateRequestRefused() override { m_sentAction = PendingAction::None; }
    /// Back to the room that the lost answer would have led to, or the failure, when there is none.
    void onUserInGameServerID(const CMD_GP_InGameSeverID* reply) override;

protected:
    void forgetServerInfo() { m_serverInfo = {}; }

private:
    enum class PendingAction { None, Create, Join };

    void awaitCreate(const CMD_GR_Create_Private& request);
    void joinTypedRoom();
    /// For a request that was sent and not answered; false when there is none.
    bool askWhereTheUserPlays();
    static void showLinkFailure();
    /// True, once the player has been told, for a game that has no table here or whose table could not be built: the
    /// server is not to seat him in a room that he would not see.
    static bool refusesGame(WORD kind);

    std::string m_typedDigits;
    int m_roomNumber = 0;
    CMD_GR_Private_Info m_serverInfo{};
    CMD_GF_Private_Room_Info m_roomInfo;
    CMD_GR_Create_Private m_createRequest{};
    PendingAction m_pendingAction = PendingAction::None;
    PendingAction m_sentAction = PendingAction::None; ///< Until the server has answered it.
    CGPublicNoticMission m_noticeMission;
    CGUserInGameServerInfo m_seatLookup;
    std::vector<int> m_sleepingPorts;
};
