/*
 * Keeps the tables of one private-room server and decides which link and which room a person gets.
 * Sessions bring in logons, requests and closed links: admit() and dismiss() keep one current link
 * per user, while create(), join() and playAgain() first find or open a room and then seat the
 * person in it. The rooms refer to the server's own copy of the venue, so the server must stay in
 * place as long as they exist. Where a search for a room yields null, the person has already been
 * told why, and the caller just stops.
 */
#include "StandIn/Room/RoomServer.h"

#include "GameLib/Platform/PFDefine/Packet.h"
#include "StandIn/Room/Messages.h"
#include "StandIn/Room/RoomSession.h"

#include <algorithm>

namespace standin {
namespace {

constexpr WORD kTableCount = 100;
/// Far more often than the client needs them, since the driver runs the client's clock faster than the real one.
constexpr Seconds kHeartbeatInterval{0.1};
/// The standing rooms end in 1111, 2222 and so on.
constexpr DWORD kStandingStep = 1111;

struct Offer {
    int hands;
    SCORE price;
};

/// By the play-count index of a create request.
constexpr Offer kOffers[] = {{4, 1}, {8, 2}};

// Mixes both numbers, so that servers sharing one seed still draw different sequences, while the
// same pair repeats its sequence.
std::mt19937 seeded(std::uint32_t seed, std::uint32_t serverId) {
    std::seed_seq seeds{seed, serverId};
    return std::mt19937(seeds);
}

} // namespace

RoomServer::RoomServer(Venue venue, const CipherConstants& cipher)
    : m_venue(std::move(venue)), m_random(seeded(m_venue.options.seed, m_venue.serverId)), m_tables(kTableCount),
      m_listener(m_venue.loop, cipher,
                 [this](Connection& link) { return std::make_unique<RoomSession>(*this, link); }) {
    // The listener is a member and so already listens here, which is why port() can be entered in
    // the list.
    m_venue.state.addGameServer(game().id, m_venue.serverId, SERVER_TYPE_PRIVATE, port(), game().name);
    for (std::size_t index = 0; index < game().standingRooms.size(); ++index)
        openStanding(standingNumber(index));
    beat();
}

// Index 0 gives the server's first number plus 1111, index 2 that number plus 3333.
DWORD RoomServer::standingNumber(std::size_t index) const {
    return static_cast<DWORD>(firstRoomOfServer(m_venue.serverId) + (index + 1) * kStandingStep);
}

Room* RoomServer::room(DWORD number) const {
    const auto found = std::ranges::find_if(
        m_tables, [&](const auto& room) { return room && !room->isOver() && room->terms().number == number; });
    return found != m_tables.end() ? found->get() : nullptr;
}

// Unlike room(), this also finds rooms that are over, since people keep their seats there while
// they look at the totals.
Room* RoomServer::roomOf(DWORD userId) const {
    const auto found = std::ranges::find_if(m_tables, [&](const auto& room) { return room && room->chairOf(userId); });
    return found != m_tables.end() ? found->get() : nullptr;
}

void RoomServer::cutLink(DWORD userId) {
    const auto found = m_links.find(userId);
    if (found != m_links.end()) found->second->close();
}

void RoomServer::sendHeartbeats() {
    if (!m_sendsHeartbeats) return;
    for (const auto& [userId, link] : m_links)
        link->send(MDM_KN_COMMAND, SUB_KN_HEARTBEAT, {});
}

// Each beat sets the timer for the next. With heartbeats switched off the beats go on silently, so
// switching them on again needs no restart.
void RoomServer::beat() {
    sendHeartbeats();
    m_timers.after(kHeartbeatInterval, [this] { beat(); });
}

void RoomServer::admit(Account& person, Connection& link) {
    if (const auto older = m_links.find(person.userId); older != m_links.end()) {
        Connection& olderLink = *older->second;
        // The older link gives up its entry and its seat before it is closed. When its session
        // reports the close later, dismiss() finds another link or none and leaves the new one
        // alone.
        dismiss(person, olderLink);
        sendAway(olderLink, "您的账号已在别处登录");
        olderLink.close();
    }
    m_links[person.userId] = &link;

    link.send(MDM_GR_LOGON, SUB_GR_LOGON_SUCCESS, CMD_GR_LogonSuccess{person.userRight, 0});
    link.send(MDM_GR_CONFIG, SUB_GR_CONFIG_SERVER, CMD_GR_ConfigServer{kTableCount, kChairCount, {}});
    link.send(MDM_GR_CONFIG, SUB_GR_CONFIG_FINISH, {});
    if (Room* kept = roomOf(person.userId)) {
        kept->reconnect(*kept->chairOf(person.userId), link);
    } else {
        announceUser(link, person, kStanding);
    }
    link.send(MDM_GR_LOGON, SUB_GR_LOGON_FINISH, {});
    link.send(MDM_GR_PRIVATE, SUB_GR_PRIVATE_INFO, CMD_GR_Private_Info{});
}

void RoomServer::dismiss(const Account& person, const Connection& link) {
    const auto current = m_links.find(person.userId);
    // A link that has been replaced must not take the seat from its successor.
    if (current == m_links.end() || current->second != &link) return;
    m_links.erase(current);

    Room* const seated = roomOf(person.userId);
    const auto chair = seated ? seated->chairOf(person.userId) : std::nullopt;
    if (chair && seated->isLinked(*chair)) seated->disconnect(*chair);
}

void RoomServer::create(Account& person, Connection& link, const CMD_GR_Create_Private& request) {
    // Index 0 buys 4 hands for 1 card and index 1 buys 8 for 2; index 2 or more is refused. A game
    // with standing rooms lets nobody create others.
    if (!game().standingRooms.empty() || request.cbPlayCountIdex >= std::size(kOffers)) {
        refuseRequest(link, "无法创建这样的房间");
        return;
    }
    const Offer& offer = kOffers[request.cbPlayCountIdex];
    Room* const opened =
        openFor(person, link, {.rules = request.dwGameRuleMask, .hands = offer.hands, .price = offer.price});
    if (!opened) return;
    link.send(MDM_GR_PRIVATE, SUB_GR_CREATE_PRIVATE_SUCESS, CMD_GR_Create_Private_Sucess{});
    opened->sitDown(*opened->freeChair(), person, link);
}

void RoomServer::join(Account& person, Connection& link, DWORD number) {
    if (Room* wanted = roomToJoin(link, number)) wanted->sitDown(*wanted->freeChair(), person, link);
}

// The first to ask opens the next room, on the same terms; the others follow.
void RoomServer::playAgain(Account& person, Connection& link, Room& finished) {
    Room* next = nullptr;
    if (!game().standingRooms.empty()) {
        next = roomToJoin(link, finished.terms().number);
    } else if (room(finished.sequel())) {
        next = roomToJoin(link, finished.sequel());
    } else {
        // Reached by the first to ask, and also when the room opened earlier is over by now.
        next = openFor(person, link, finished.terms());
    }
    if (!next) return;

    finished.setSequel(next->terms().number);
    // The old seat is given up only once the next room is certain, so a refusal leaves the person
    // where they were. It must be free before sitDown(), or roomOf() could find the person in two
    // rooms.
    finished.vacate(*finished.chairOf(person.userId));
    next->sitDown(*next->freeChair(), person, link);
}

Room* RoomServer::openFor(const Account& owner, Connection& link, RoomTerms terms) {
    // This only checks the balance; the room takes the cards when it deals its first hand.
    if (owner.roomCards < terms.price) {
        refuseRequest(link, "房卡不足，请联系代理购买");
        return nullptr;
    }
    // Draws again while a running room has the number. Rooms that are over don't count, so their
    // numbers can return.
    do {
        terms.number = static_cast<DWORD>(firstRoomOfServer(m_venue.serverId) + m_random() % ROOM_NUMBERS_PER_SERVER);
    } while (room(terms.number));

    Room* const opened = open(terms);
    if (!opened) refuseRequest(link, "服务器的房间已满，请稍后再试");
    return opened;
}

Room* RoomServer::roomToJoin(Connection& link, DWORD number) {
    Room* wanted = room(number);
    // A standing room is opened when somebody asks for its number and no running room bears it, so
    // there is one at a time.
    if (!wanted) wanted = openStanding(number);
    if (wanted && wanted->freeChair()) return wanted;
    refuseRequest(link, wanted ? "房间人数已满" : "房间不存在，请核对房间号");
    return nullptr;
}

Room* RoomServer::open(const RoomTerms& terms) {
    // Takes the first table that is empty or whose finished room has been left by its people; that
    // old room is destroyed by the assignment below.
    const auto table = std::ranges::find_if(
        m_tables, [](const auto& room) { return !room || (room->isOver() && !room->hasPeople()); });
    if (table == m_tables.end()) return nullptr;
    *table = std::make_unique<Room>(m_venue, static_cast<WORD>(table - m_tables.begin()), terms, m_random());
    return table->get();
}

Room* RoomServer::openStanding(DWORD number) {
    for (std::size_t index = 0; index < game().standingRooms.size(); ++index) {
        const StandingRoom& standing = game().standingRooms[index];
        if (standingNumber(index) == number)
            return open({.number = number, .rules = standing.rules, .hands = standing.hands, .standing = true});
    }
    return nullptr;
}

} // namespace standin
