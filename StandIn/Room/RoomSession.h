// One client's link to a room server. It checks each message and hands it to the server or to the person's room.
#pragma once

#include "StandIn/Room/RoomServer.h"

namespace standin {

class RoomSession final : public Session {
public:
    RoomSession(RoomServer& server, Connection& link) : m_server(server), m_link(link) {}

    void onMessage(WORD main, WORD sub, const Payload& payload) override;
    void onClosed() override;

private:
    // Each returns false for a message that cannot be read, which ends the link.
    bool logOn(const Payload& payload);
    bool onLobbyMessage(WORD main, WORD sub, const Payload& payload);
    bool onSeatedMessage(Room& room, Chair chair, WORD main, WORD sub, const Payload& payload);

    /// Tells the person if they still hold a seat somewhere.
    bool isFreeToSit();

    RoomServer& m_server;
    Connection& m_link;
    Account* m_person = nullptr; ///< None before the logon.
};

} // namespace standin
