// What the game manager implements to hear from the room client: the link's events, and texts for the player.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <string>

// Declared only, which is enough for pointers; an implementer that looks inside an item includes
// its header.
class IClientUserItem;

// Every event but the destructor is pure, so an implementer must define them all, if only with an
// empty body.
class IServerItemSink {
public:
    virtual ~IServerItemSink() = default;

    virtual void onGRRequestFailure(const std::string& text) = 0;

    virtual void OnGRLogonSuccess(const void* data, int size) = 0;
    virtual void OnGRLogonFailure(long code, const std::string& text) = 0;
    virtual void OnGRLogonFinish() = 0;
    virtual void OnGRUpdateNotify(BYTE mustUpdate, const std::string& address) = 0;

    virtual void OnGRConfigColumn() = 0;
    virtual void OnGRConfigServer() = 0;
    virtual void OnGRConfigProperty() = 0;
    virtual void OnGRConfigUserRight() = 0;
    virtual void OnGRConfigFinish() = 0;

    // Comes after the room client has noted the user as its own or put them on a chair, so both
    // can be looked up from here.
    virtual void OnGRUserEnter(IClientUserItem* item) = 0;
    // One event for new scores, attributes and faces alike. It does not say which has changed, so
    // a screen has to read the item afresh.
    virtual void OnGRUserUpdate(IClientUserItem* item) = 0;
    // The last chance to read the item: a copy of the pointer must be dropped here.
    virtual void OnGRUserDelete(IClientUserItem* item) = 0;

    virtual void OnGFUserInvite(const std::string& text) = 0;
    virtual void OnGFUserInviteFailure(const std::string& text) = 0;
    virtual void OnGFServerClose(const std::string& text) = 0;

    virtual void CreateKernel() = 0;
    /// The local user has been seated. False closes the game at once.
    virtual bool StartGame() = 0;
    virtual void HeartTick() = 0;
    virtual void onEventTCPSocketError(int code) = 0;
};

/// The texts are the server's, in GBK.
class IStringMessageSink {
public:
    virtual ~IStringMessageSink() = default;

    // Called only while the player's setting asks for such lines and the room is in service. The
    // room client ignores the result, as it does for InsertUserLeave().
    virtual bool InsertUserEnter(const char* nickname) = 0;
    virtual bool InsertUserLeave(const char* nickname) = 0;
    virtual bool InsertUserOffLine(const char* nickname) = 0;
    virtual bool InsertNormalString(const char* text) = 0;
    virtual bool InsertSystemString(const char* text) = 0;
    virtual bool InsertSystemStringScript(const char* key) = 0;
    virtual bool InsertPromptString(const char* text, int buttonType) = 0;
    virtual bool InsertGladString(const char* text, const char* nickname, const char* number, DWORD textColor,
                                  DWORD nameColor, DWORD numberColor) = 0;
};
