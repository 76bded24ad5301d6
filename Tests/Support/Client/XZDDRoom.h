// The stand-in's XZDD rooms, as tests of the whole client find them.
#pragma once

#include "StandIn/Room/Room.h"
#include "StandIn/Servers.h"
#include "StandIn/XZDD/XZDDDealer.h"
#include "Tests/Support/SteeredClient.h"

/// The room server that deals the game. Throws when there is none.
standin::RoomServer& xzddRoomServer(const standin::Servers& servers);
/// The number of one of its standing rooms: 0 swaps three and has a missing suit, 1 has the wild card.
std::string xzddRoomNumber(const standin::Servers& servers, std::size_t standingRoom);
standin::XZDDDealer& xzddDealer(const standin::Room& room);

/// Presses whichever of the buttons that lead from a hand's end to the next hand the XZDD table shows: the
/// settlement's, 准 备 or 再来一局.
void pressTheNextHandButtons(SteeredClient& client);
