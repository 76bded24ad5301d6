// The stand-in's XZDD rooms, as tests of the whole client find them.
#pragma once

#include "StandIn/Room/Room.h"
#include "StandIn/Servers.h"
#include "StandIn/XZDD/XZDDDealer.h"

/// The room server that deals the game. Throws when there is none.
standin::RoomServer& xzddRoomServer(const standin::Servers& servers);
/// The number of one of its standing rooms: 0 swaps three and has a missing suit, 1 has the wild card.
std::string xzddRoomNumber(const standin::Servers& servers, std::size_t standingRoom);
standin::XZDDDealer& xzddDealer(const standin::Room& room);
