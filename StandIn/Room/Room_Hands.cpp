// The hands: getting ready, dealing, adding up, and the end of the room.
#include "Engine/Base/Check.h"
#include "Engine/Base/Log.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "StandIn/Room/Messages.h"
#include "StandIn/Room/Room.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// finishHand() and totals() both run through this list, and its order is the order of the counters
// sent to the client.
constexpr int Statistics::*kCounters[] = {&Statistics::selfDrawnWins, &Statistics::winsOnDiscard,
                                          &Statistics::discardsWonOn, &Statistics::concealedKongs,
                                          &Statistics::exposedKongs};
// The counters travel as bytes: 300 is sent as 255, where a plain cast would give 44.
constexpr int kHighestCounter = 255;

} // namespace

// The hand in progress already counts as dealt, but its scores are added only by finishHand(). A
// room without an owner gives 0 as its creator.
Payload Room::roomInfo() const {
    CMD_GF_Private_Room_Info info;
    info.dwGameRuleMask = m_terms.rules;
    info.cbStarted = m_handsDealt > 0;
    info.dwPlayCount = m_handsDealt;
    info.dwRoomNum = m_terms.number;
    info.dwCreatorID = m_owner ? m_owner->userId : 0;
    info.dwPlayTotal = m_terms.hands;
    info.kScore.assign(m_scores.begin(), m_scores.end());
    return toStream(info);
}

void Room::readyBotSoon(Chair chair) {
    m_botTimers.after(pace(), [this, chair] { getReady(chair); });
}

// A chair goes from seated to ready to playing and back to seated after the hand, so a repeated
// request or one during a hand does nothing. One can get ready during a vote, but the deal waits
// for closeVote().
void Room::getReady(Chair chair) {
    if (isOver() || m_seats[chair].status != US_SEATED) return;
    setStatus(chair, US_READY);
    // A client clears its table as it gets ready, and the vote panel with it.
    if (m_vote) sendTo(chair, MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS, voteState());
    dealWhenAllAreReady();
}

void Room::dealWhenAllAreReady() {
    if (isOver() || m_vote) return;
    // One person away is enough to hold up the deal. During a hand the chairs are playing, not
    // ready, so a stray call ends here too.
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (m_seats[chair].status != US_READY || isOffline(chair)) return;
    }

    // Charged once, as the phase leaves Gathering just below. Should the owner have 1 card left
    // for a price of 2, the minimum takes that 1 and the balance stops at 0.
    if (m_phase == Phase::Gathering && m_owner) m_owner->roomCards -= std::min(m_terms.price, m_owner->roomCards);
    // Must come before startHand(), because play() and finishHand() accept nothing outside this
    // phase.
    m_phase = Phase::InHand;
    ++m_handsDealt;
    for (Chair chair = 0; chair < kChairCount; ++chair)
        setStatus(chair, US_PLAYING);
    sendToWatchers(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO, roomInfo());
    m_dealer->startHand();
}

void Room::play(Chair chair, WORD sub, const Payload& payload) {
    // No error: a move may cross with the end of its turn or its hand.
    if (m_phase != Phase::InHand || !m_dealer->onMessage(chair, sub, payload)) {
        engine::logInfo("Room %u refuses game message %d of chair %d", m_terms.number, sub, chair);
    }
}

void Room::send(Chair chair, WORD sub, const Payload& payload) {
    sendTo(chair, MDM_GF_GAME, sub, payload);
}

Player Room::player(Chair chair) const {
    const Account* holder = m_seats.at(chair).holder;
    return holder ? Player{holder->userId, holder->nickname} : Player{};
}

Table::TimerId Room::after(Seconds delay, std::function<void()> task) {
    return m_dealerTimers.after(delay, std::move(task));
}

void Room::finishHand(HandResult result) {
    if (!VERIFY(m_phase == Phase::InHand)) return;
    m_phase = Phase::BetweenHands;
    // Otherwise a task left over from this hand could fire in the next one.
    m_dealerTimers.cancelAll();

    for (Chair chair = 0; chair < kChairCount; ++chair) {
        m_scores[chair] += result.scores[chair];
        for (const auto counter : kCounters)
            m_statistics[chair].*counter += result.statistics[chair].*counter;
    }
    tagPrivateRandRecordChild& hand = m_finishedHands.emplace_back();
    hand.kScore.assign(result.scores.begin(), result.scores.end());
    hand.kPlayTime = localTime();
    hand.kRecordData = std::move(result.replay);
    sendToWatchers(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO, roomInfo());

    // After the last hand everyone stays "playing", so that no table offers to get ready.
    if (m_handsDealt == m_terms.hands) {
        finish();
        return;
    }
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        // Bots get ready by timer, people by their own message; the last of them sets off the next
        // deal.
        setStatus(chair, US_SEATED);
        if (isBot(chair)) readyBotSoon(chair);
    }
}

// Ends play but leaves the seats filled: callOff() then empties them all, finish() only those of
// people who are away.
void Room::close() {
    m_phase = Phase::Over;
    m_vote.reset();
    m_botTimers.cancelAll();
    m_voteTimers.cancelAll();
    m_dealerTimers.cancelAll();
    for (const Seat& seat : m_seats) {
        if (seat.holder) setWhereabouts(*seat.holder, false);
    }
}

// Before the first hand there are no totals to stay for.
void Room::callOff() {
    close();
    // The seats are emptied before anyone is sent away, so whatever the sending sets off finds
    // nobody seated here.
    for (const Seat& seat : std::exchange(m_seats, {})) {
        if (seat.link) sendAway(*seat.link, "房间已解散，未扣除房卡");
    }
}

// Reached after the last hand, when all have agreed to dismiss the room, or when the vote's time
// is up. A hand cut short by a vote adds nothing to the totals, and without a finished hand no
// record is kept. The record must come before the loop that frees seats, since it needs every
// holder.
void Room::finish() {
    close();
    if (!m_finishedHands.empty()) keepRecord();
    sendToWatchers(MDM_GR_PRIVATE, SUB_GF_PRIVATE_END, totals());
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        // These people did not get the totals, which go to watchers only, so nothing keeps them
        // here. Bots never count as offline.
        if (!isOffline(chair)) continue;
        if (m_seats[chair].link) sendAway(*m_seats[chair].link, "牌局已结束");
        vacate(chair);
    }
}

Payload Room::totals() const {
    CMD_GF_Private_End_Info end;
    end.lPlayerWinLose.assign(m_scores.begin(), m_scores.end());
    for (const Statistics& statistics : m_statistics) {
        for (const auto counter : kCounters) {
            end.cbCounters.push_back(static_cast<BYTE>(std::min(statistics.*counter, kHighestCounter)));
        }
        // Zeros fill each chair's share to a fixed length, so the counters of chair 2 start at
        // twice PRIVATE_COUNTERS_PER_CHAIR.
        end.cbCounters.insert(end.cbCounters.end(), PRIVATE_COUNTERS_PER_CHAIR - std::size(kCounters), 0);
    }
    return toStream(end);
}

// Needs a holder in every seat. It hands the finished hands over to the record and leaves the list
// empty.
void Room::keepRecord() {
    tagPrivateRandTotalRecord record;
    record.iRoomNum = static_cast<int>(m_terms.number);
    record.kScore.assign(m_scores.begin(), m_scores.end());
    for (const Seat& seat : m_seats) {
        record.kUserID.push_back(static_cast<int>(seat.holder->userId));
        record.kNickName.push_back(seat.holder->nickname);
    }
    record.kPlayTime = localTime();
    record.kRecordChild = std::exchange(m_finishedHands, {});
    m_venue.state.addBattleRecord(std::move(record));
}

} // namespace standin
