// The messages about users, and the texts, that a room server sends.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "StandIn/Net/Listener.h"
#include "StandIn/State.h"

namespace standin {

inline constexpr tagUserStatus kStanding{INVALID_TABLE, INVALID_CHAIR, US_STANDING};
inline constexpr tagUserStatus kGone{INVALID_TABLE, INVALID_CHAIR, US_LEFT};

void announceUser(Connection& to, const Account& user, tagUserStatus status);
void sendUserStatus(Connection& to, const Account& user, tagUserStatus status);

// The texts are UTF-8.

/// The client shows the reason and stays where it is.
void refuseRequest(Connection& to, std::string_view reason);
/// The client shows the reason, returns to its lobby and does not try to come back.
void sendAway(Connection& to, std::string_view reason);

} // namespace standin
