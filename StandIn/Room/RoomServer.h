// The private-room server of one game: it logs people on, opens rooms and leads people into them by number.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Room/Room.h"

#include <map>

namespace standin {

class RoomServer {
public:
    /// Listens at once, and enters itself in the server list.
    RoomServer(Venue venue, const CipherConstants& cipher);

    const GameKind& game() const { return m_venue.game; }
    WORD port() const { return m_listener.port(); }
    /// The number of the game's standing room of that index.
    DWORD standingNumber(std::size_t index) const;

    /// The room of that number, unless it is over; else null.
    Room* room(DWORD number) const;
    /// The room in which the user holds a seat; else null.
    Room* roomOf(DWORD userId) const;

    // What a failing network does

    void cutLink(DWORD userId);
    void setSendsHeartbeats(bool sends) { m_sendsHeartbeats = sends; }

    /// Beats now, besides the regular beats: for a client whose clock runs faster than the real one.
    void sendHeartbeats();

private:
    friend class RoomSession;

    void beat();
    /// The newer link of a user takes over from the older.
    void admit(Account& person, Connection& link);
    void dismiss(const Account& person, const Connection& link);

    void create(Account& person, Connection& link, const CMD_GR_Create_Private& request);
    void join(Account& person, Connection& link, DWORD number);
    void playAgain(Account& person, Connection& link, Room& finished);

    /// These two tell the person why when they return null.
    Room* openFor(const Account& owner, Connection& link, RoomTerms terms);
    Room* roomToJoin(Connection& link, DWORD number);
    /// Null when all tables are taken.
    Room* open(const RoomTerms& terms);
    Room* openStanding(DWORD number);

    Venue m_venue;
    std::mt19937 m_random;
    std::vector<std::unique_ptr<Room>> m_tables; ///< A table's room stays until the table is needed again.
    std::map<DWORD, Connection*> m_links;        ///< By user id.
    bool m_sendsHeartbeats = true;
    TimerGroup m_timers{m_venue.loop};
    Listener m_listener;
};

} // namespace standin
