// What the private-room screen implements to hear from the room client.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"

/// The records last only for the call.
class IServerPrivateSink {
public:
    virtual ~IServerPrivateSink() = default;

    virtual void OnSocketSubPrivateInfo(const CMD_GR_Private_Info* info) = 0;
    virtual void OnSocketSubPrivateCreateSuceess(const CMD_GR_Create_Private_Sucess* info) = 0;
    virtual void OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) = 0;
    virtual void OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) = 0;
    virtual void OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) = 0;
    /// The link failed, or never came up; a request that waited for it will not be sent.
    virtual void OnPrivateLinkFailure() {}
    /// The server has refused the last request, and said why.
    virtual void OnPrivateRequestRefused() {}
};
