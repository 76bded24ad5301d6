/*
 * Finds the room server and dealer of one game among those running, and taps the way on from a
 * finished hand to the next.
 */
#include "Tests/Support/Client/XZDDRoom.h"

#include "StandIn/XZDD/XZDDRules.h"

#include <stdexcept>

standin::RoomServer& xzddRoomServer(const standin::Servers& servers) {
    for (const auto& server : servers.roomServers()) {
        if (server->game().id == standin::xzdd::kKindId) return *server;
    }
    throw std::logic_error("no server deals this game");
}

std::string xzddRoomNumber(const standin::Servers& servers, std::size_t standingRoom) {
    return std::to_string(xzddRoomServer(servers).standingNumber(standingRoom));
}

standin::XZDDDealer& xzddDealer(const standin::Room& room) {
    // Throws std::bad_cast when the room's dealer is of another game.
    return dynamic_cast<standin::XZDDDealer&>(room.dealer());
}

void pressTheNextHandButtons(SteeredClient& client) {
    for (const char* button : {"XZDDButton_JieSuanStart", "XZDDButton_Ready", "XZDDButton_OnceAgain"}) {
        // What shows is asked anew for each button, so one call can press several if a tap brings
        // up a later one.
        if (client.shows(button)) client.run(std::string("tap ") + button);
    }
}
