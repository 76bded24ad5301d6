// The vote to dismiss the room. One refusal ends it; whoever is silent until the time is up agrees.
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Room/Messages.h"
#include "StandIn/Room/Room.h"

#include <algorithm>

namespace standin {

using Clock = std::chrono::steady_clock;

void Room::vote(Chair chair, bool agree) {
    // A refusal with no vote open has nothing to refuse.
    if (isOver() || (!m_vote && !agree)) return;
    if (m_phase == Phase::Gathering) {
        // In a room without an owner no holder matches, so nobody can call it off here.
        if (m_seats[chair].holder == m_owner) {
            callOff();
        } else {
            refuseRequest(*m_seats[chair].link, "牌局开始前只有房主可以解散房间");
        }
        return;
    }

    if (!m_vote) openVote();
    // The first agreement is final: a later refusal from the same chair is ignored.
    if (std::ranges::count(m_vote->agreed, chair) > 0) return;
    if (!agree) {
        // Sent before closeVote(), which discards the state that this message is made from.
        sendToWatchers(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS, voteState(chair));
        closeVote();
        return;
    }
    m_vote->agreed.push_back(chair);
    sendToWatchers(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS, voteState());
    if (m_vote->agreed.size() == kChairCount) finish();
}

void Room::openVote() {
    const Seconds time = m_venue.options.voteTime;
    m_vote = Vote{{}, Clock::now() + std::chrono::duration_cast<Clock::duration>(time)};
    m_voteTimers.after(time, [this] { finish(); });

    // The bots agree one after another: with a pace of 1 second and one person, chairs 1, 2 and 3
    // follow after 1, 2 and 3 seconds.
    Seconds thinking{};
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (isBot(chair)) m_voteTimers.after(thinking += pace(), [this, chair] { vote(chair, true); });
    }
}

void Room::closeVote() {
    m_vote.reset();
    m_voteTimers.cancelAll();
    sendToWatchers(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS, CMD_GF_Private_Dismiss_Info{});
    // Chairs that got ready during the vote may have been waiting for this.
    dealWhenAllAreReady();
}

// Call only while a vote is open.
Payload Room::voteState(std::optional<Chair> refusing) const {
    CMD_GF_Private_Dismiss_Info info{};
    for (const Chair chair : m_vote->agreed)
        info.dwAgreeChairID[info.dwAgreeCount++] = chair;
    if (refusing) info.dwRefuseChairID[info.dwRefuseCount++] = *refusing;
    // Rounded up, so 29.2 seconds show as 30; past the deadline the count stays at 0 instead of
    // wrapping to a huge DWORD.
    const auto left = std::chrono::ceil<std::chrono::seconds>(m_vote->deadline - Clock::now());
    info.dwSecondsLeft = static_cast<DWORD>(std::max(left, std::chrono::seconds::zero()).count());
    return info;
}

} // namespace standin
