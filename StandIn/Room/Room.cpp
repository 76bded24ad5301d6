// The seats: who comes, goes and talks.
#include "StandIn/Room/Room.h"

#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Room/Messages.h"

#include <algorithm>
#include <utility>

namespace standin {

Room::Room(const Venue& venue, WORD tableId, const RoomTerms& terms, std::mt19937::result_type seed)
    : m_venue(venue), m_tableId(tableId), m_terms(terms), m_random(seed) {
    // Made in the body, once the members above are set, because the factory receives this room as
    // its Table.
    m_dealer = venue.game.makeDealer(*this);
    // Chairs below the number of humans are kept for people. With one human, the bots take chairs
    // 1, 2 and 3.
    seatBots(static_cast<Chair>(venue.options.humans));
}

bool Room::hasPeople() const {
    // A holder counts even while the link is down, since disconnect() keeps the holder until the
    // room is over. The bots' chairs lie outside the span.
    return std::ranges::any_of(std::span(m_seats).first(m_venue.options.humans), &Seat::holder);
}

std::optional<Chair> Room::chairOf(DWORD userId) const {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (m_seats[chair].holder && m_seats[chair].holder->userId == userId) return chair;
    }
    return std::nullopt;
}

std::optional<Chair> Room::freeChair() const {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (!isBot(chair) && !m_seats[chair].holder) return chair;
    }
    return std::nullopt;
}

// Seats one bot per timer, and each timer starts the next, so they arrive one pace apart until the
// chairs run out.
void Room::seatBots(Chair from) {
    if (from >= kChairCount) return;
    m_botTimers.after(pace(), [this, from] {
        // With two humans, chairs 2 and 3 get the bots at index 1 and 2. Chair 0 has no bot to
        // match, so the number of humans must be at least 1.
        take(from, {.holder = m_venue.bots.at(from - 1)});
        readyBotSoon(from);
        seatBots(from + 1);
    });
}

void Room::sitDown(Chair chair, Account& person, Connection& link) {
    // The first to sit down owns the room, unless it is a standing one. standUp() calls the room
    // off when the owner leaves while it is gathering.
    if (!m_owner && !m_terms.standing) m_owner = &person;
    setWhereabouts(person, true);
    // The seat must be filled first, as the two calls after it read the link and the status from
    // there.
    take(chair, {.holder = &person, .link = &link});
    announceOthers(chair);
    sendUserStatus(link, person, statusOf(chair));
}

void Room::take(Chair chair, const Seat& seat) {
    m_seats[chair] = seat;
    for (const Seat& other : m_seats) {
        // The newcomer is left out and gets a status of their own from sitDown().
        if (other.link && other.holder != seat.holder) announceUser(*other.link, *seat.holder, statusOf(chair));
    }
    sendToWatchers(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO, roomInfo());
}

void Room::announceOthers(Chair to) const {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (chair != to && m_seats[chair].holder) {
            announceUser(*m_seats[to].link, *m_seats[chair].holder, statusOf(chair));
        }
    }
}

void Room::reconnect(Chair chair, Connection& link) {
    Seat& seat = m_seats[chair];
    seat.link = &link;
    announceUser(link, *seat.holder, statusOf(chair));
    announceOthers(chair);
    // The status itself is unchanged. Sending it again tells everybody that the person is no
    // longer offline, which statusOf() derives from the link set above.
    setStatus(chair, seat.status);
}

void Room::showTable(Chair chair) {
    Seat& seat = m_seats[chair];
    // Set before anything is sent, because sendTo() drops messages for a chair that is not
    // watching.
    seat.watching = true;
    // Only the announcement of the local user makes a client's table create its seats.
    announceUser(*seat.link, *seat.holder, statusOf(chair));

    const GameScene scene = m_dealer->scene(chair);
    sendTo(chair, MDM_GF_FRAME, SUB_GF_GAME_STATUS, CMD_GF_GameStatus{scene.status, 0});
    sendTo(chair, MDM_GF_FRAME, SUB_GF_GAME_SCENE, scene.record);
    sendTo(chair, MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO, roomInfo());
    if (m_vote) sendTo(chair, MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS, voteState());

    if (m_phase == Phase::InHand) {
        // Comes after the scene, so whatever the dealer sends now meets a table that is already on
        // the screen.
        m_dealer->onReturn(chair);
    } else {
        dealWhenAllAreReady();
    }
}

void Room::disconnect(Chair chair) {
    Seat& seat = m_seats[chair];
    // Cleared before the status goes out, so that statusOf() reports the person as offline and
    // nothing is sent to the lost link.
    seat.link = nullptr;
    seat.watching = false;
    if (isOver()) {
        vacate(chair);
    } else if (m_phase == Phase::InHand) {
        // The others see US_OFFLINE for now. The stored status is the one that reconnect() shows
        // again.
        setStatus(chair, US_PLAYING);
        m_dealer->onOffline(chair);
    } else {
        // Outside a hand the seat falls back to seated, so a readiness given before is lost.
        setStatus(chair, US_SEATED);
    }
}

void Room::standUp(Chair chair) {
    // A copy, because vacate() empties the seat and its holder is still needed for the comparison
    // with the owner.
    const Seat seat = m_seats[chair];
    sendUserStatus(*seat.link, *seat.holder, kStanding);
    // Once play has begun, leaving is treated like a lost link: the seat is kept until the room is
    // over, and the account still points here.
    if (m_phase != Phase::Gathering) {
        disconnect(chair);
        return;
    }
    setWhereabouts(*seat.holder, false);
    vacate(chair);
    if (seat.holder == m_owner) callOff();
}

void Room::vacate(Chair chair) {
    // Emptied first, so the loop passes over the leaver's own seat. The copy keeps the holder and
    // the link for the messages.
    const Seat leaving = std::exchange(m_seats[chair], {});
    for (const Seat& other : m_seats) {
        if (other.link) sendUserStatus(*other.link, *leaving.holder, kGone);
        // The leaver is told that the others are gone as well. After disconnect() the link is null
        // and this part is skipped.
        if (other.holder && leaving.link) sendUserStatus(*leaving.link, *other.holder, kGone);
    }
    if (!isOver()) sendToWatchers(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO, roomInfo());
}

// The speaker hears it too, since a table shows only the talk that it receives.
void Room::talk(Chair chair, const Payload& payload) {
    auto talk = readTableTalk(payload.bytes.data(), payload.bytes.size());
    if (!talk) return;
    talk->cbChairID = static_cast<BYTE>(chair); // Nobody speaks for another.
    // Passed on at the size it came in, not at the full size of the record.
    sendToWatchers(MDM_GF_FRAME, SUB_GF_TABLE_TALK, {&*talk, payload.bytes.size()});
}

tagUserStatus Room::statusOf(Chair chair) const {
    const Seat& seat = m_seats[chair];
    // A bot has no link either, so without the first test it would be shown as offline.
    return {m_tableId, chair, isBot(chair) || seat.link ? seat.status : US_OFFLINE};
}

void Room::setStatus(Chair chair, BYTE status) {
    m_seats[chair].status = status;
    for (const Seat& seat : m_seats) {
        if (seat.link) sendUserStatus(*seat.link, *m_seats[chair].holder, statusOf(chair));
    }
}

void Room::sendTo(Chair chair, WORD main, WORD sub, const Payload& payload) const {
    const Seat& seat = m_seats.at(chair);
    // Needs no test for a null link: disconnect() clears the link and the watching flag together.
    if (seat.watching) seat.link->send(main, sub, payload);
}

void Room::sendToWatchers(WORD main, WORD sub, const Payload& payload) const {
    for (Chair chair = 0; chair < kChairCount; ++chair)
        sendTo(chair, main, sub, payload);
}

void Room::setWhereabouts(Account& person, bool here) const {
    // The plaza reads this from the account to tell a client which server the person is playing
    // on; 0 stands for none.
    person.serverId = here ? m_venue.serverId : 0;
    person.roomNumber = here ? m_terms.number : 0;
}

} // namespace standin
