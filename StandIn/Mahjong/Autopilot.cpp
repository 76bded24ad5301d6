/*
 * Keeps one timer per awaited chair, which either makes the chair's move after the table's pace or
 * reports that its time is up. A set limit is what marks a chair as awaited.
 */
#include "StandIn/Mahjong/Autopilot.h"

#include <algorithm>
#include <utility>

namespace standin {

void Autopilot::reset() {
    stopAwaitingAll();
    m_seats = {};
}

void Autopilot::await(Chair chair, Seconds limit) {
    // Drops the old timer first, or both would fire.
    stopAwaiting(chair);
    Seat& seat = m_seats.at(chair);
    seat.limit = limit;
    if (playsItself(chair)) {
        seat.timer = m_table.after(m_table.pace(), [this, chair] { m_makeMove(chair); });
    } else {
        seat.timer = m_table.after(limit, [this, chair] { timeUp(chair); });
    }
}

void Autopilot::timeUp(Chair chair) {
    // The limit is still set here, so setTrustee() awaits the chair anew instead of letting it
    // lapse.
    if (m_table.isOffline(chair)) return setTrustee(chair, true);
    m_lapse(chair);
}

bool Autopilot::awaitsAnyone() const {
    return std::ranges::any_of(m_seats, [](const Seat& seat) { return seat.limit.has_value(); });
}

void Autopilot::stopAwaiting(Chair chair) {
    Seat& seat = m_seats.at(chair);
    seat.limit.reset();
    m_table.cancel(std::exchange(seat.timer, 0));
}

void Autopilot::stopAwaitingAll() {
    for (Chair chair = 0; chair < kChairCount; ++chair)
        stopAwaiting(chair);
}

void Autopilot::setTrustee(Chair chair, bool trustee) {
    Seat& seat = m_seats.at(chair);
    // Only a real change is announced, but an awaited chair gets a fresh timer either way.
    if (std::exchange(seat.trustee, trustee) != trustee) m_announce(chair, trustee);
    if (seat.limit) await(chair, *seat.limit);
}

} // namespace standin
