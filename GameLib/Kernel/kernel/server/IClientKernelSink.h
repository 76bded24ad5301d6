// What a running game implements to hear from the room client.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"

class CGameServerItem;
class IClientUserItem;

// The client has no match screen, so it never looks inside these.
struct tagMatchInfo;
struct tagMatchWaitTip;
struct tagMatchResult;

/// Records and payloads last only for the call. Where a message's handler returns false, the link is closed.
class IClientKernelSink {
public:
    virtual ~IClientKernelSink() = default;

    /// Empties the seats.
    virtual void clearInfo() = 0;
    virtual bool SetupGameClient() = 0;
    virtual void ResetGameClient() = 0;
    virtual void CloseGameClient() = 0;
    /// Whether the table is on the screen.
    virtual bool IsInGame() = 0;

    virtual bool OnGFTableMessage(const char* text) = 0;
    virtual bool OnGFMatchInfo(const tagMatchInfo* info) = 0;
    virtual bool OnGFMatchWaitTips(const tagMatchWaitTip* tip) = 0;
    virtual bool OnGFMatchResult(const tagMatchResult* result) = 0;

    virtual bool OnEventLookonMode(const void* data, int size) = 0;
    virtual bool OnEventSceneMessage(BYTE gameStatus, bool lookon, const void* data, int size) = 0;
    virtual bool OnEventGameMessage(int sub, const void* data, int size) = 0;

    virtual void OnEventUserEnter(IClientUserItem* item, bool lookon) = 0;
    virtual void OnEventUserLeave(IClientUserItem* item, bool lookon) = 0;
    virtual void OnEventUserScore(IClientUserItem* item, bool lookon) = 0;
    virtual void OnEventUserStatus(IClientUserItem* item, bool lookon) = 0;
    virtual void OnEventUserAttrib(IClientUserItem* item, bool lookon) = 0;
    virtual void OnEventCustomFace(IClientUserItem* item, bool lookon) = 0;

    virtual void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) = 0;
    virtual void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) = 0;
    /// The counts fit their lists; the chairs in them are unchecked.
    virtual void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) = 0;

    virtual bool RevTalk(const void* data, int size) = 0;
    /// Whether the game has dealt with the key.
    virtual bool BackKey() = 0;
    /// Names the server on which the game is about to start.
    virtual void OnGameServerItem(CGameServerItem* server) = 0;
};
