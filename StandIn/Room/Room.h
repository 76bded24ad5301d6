// One private room: four seats, a number of hands, the vote to dismiss it and its totals.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_GameRoom.h"
#include "StandIn/Net/Listener.h"
#include "StandIn/Net/TimerGroup.h"
#include "StandIn/Options.h"
#include "StandIn/State.h"

namespace standin {

/// What all rooms of one server share. It outlives them.
struct Venue {
    EventLoop& loop;
    State& state;
    const Options& options;
    const GameKind& game;
    std::vector<Account*> bots; ///< Enough for all seats but one.
    WORD serverId;
};

struct RoomTerms {
    DWORD number = 0;
    DWORD rules = 0;
    int hands = 0;
    SCORE price = 0;       ///< In room cards, which the owner pays when the first hand is dealt.
    bool standing = false; ///< Kept open by the server, which owns it: no player may call it off alone.
};

/// The first chairs are kept for people, of whom the first to come owns the room unless it is a standing one; bots
/// take the others. A room that is over keeps its people, who look at the totals, until they leave.
class Room final : public Table {
public:
    Room(const Venue& venue, WORD tableId, const RoomTerms& terms, std::mt19937::result_type seed);

    const RoomTerms& terms() const { return m_terms; }
    Dealer& dealer() const { return *m_dealer; }
    bool isOver() const { return m_phase == Phase::Over; }
    bool hasPeople() const;
    std::optional<Chair> chairOf(DWORD userId) const;
    std::optional<Chair> freeChair() const;
    /// Whether the chair's holder is at the table with a link, rather than away.
    bool isLinked(Chair chair) const { return m_seats.at(chair).link != nullptr; }

    /// The room in which this one's people play again; 0 until the first of them asks.
    DWORD sequel() const { return m_sequel; }
    void setSequel(DWORD number) { m_sequel = number; }

    // People coming and going

    void sitDown(Chair chair, Account& person, Connection& link);
    /// A person who holds a seat has logged on again.
    void reconnect(Chair chair, Connection& link);
    /// The person's client has its table on the screen, and is sent what to put on it.
    void showTable(Chair chair);
    void disconnect(Chair chair);
    /// Once play has begun, the seat is kept for the person until the room is over.
    void standUp(Chair chair);
    /// Frees the seat without a word to its holder, for one who moves on to another room.
    void vacate(Chair chair);

    // What people do

    void getReady(Chair chair);
    void talk(Chair chair, const Payload& payload);
    void play(Chair chair, WORD sub, const Payload& payload);
    /// The first vote in favour opens the vote. Before the first hand, the owner's word is enough.
    void vote(Chair chair, bool agree);

    // Table

    void send(Chair chair, WORD sub, const Payload& payload) override;
    Player player(Chair chair) const override;
    bool isBot(Chair chair) const override { return chair >= m_venue.options.humans; }
    bool isOffline(Chair chair) const override { return !isBot(chair) && !m_seats.at(chair).watching; }
    DWORD rules() const override { return m_terms.rules; }
    Seconds pace() const override { return m_venue.options.pace; }
    std::mt19937& random() override { return m_random; }
    TimerId after(Seconds delay, std::function<void()> task) override;
    void cancel(TimerId timer) override { m_dealerTimers.cancel(timer); }
    void finishHand(HandResult result) override;

private:
    enum class Phase { Gathering, InHand, BetweenHands, Over };

    struct Seat {
        Account* holder = nullptr;
        Connection* link = nullptr; ///< None for a bot, and for a person who is away.
        bool watching = false;      ///< The link's client has its table on the screen.
        BYTE status = US_SEATED;
    };

    struct Vote {
        std::vector<Chair> agreed;
        std::chrono::steady_clock::time_point deadline;
    };

    // Seats
    void seatBots(Chair from);
    void take(Chair chair, const Seat& seat);
    void announceOthers(Chair to) const;
    tagUserStatus statusOf(Chair chair) const;
    void setStatus(Chair chair, BYTE status);
    void sendTo(Chair chair, WORD main, WORD sub, const Payload& payload) const;
    void sendToWatchers(WORD main, WORD sub, const Payload& payload) const;
    void setWhereabouts(Account& person, bool here) const;

    // Hands
    Payload roomInfo() const;
    void readyBotSoon(Chair chair);
    void dealWhenAllAreReady();
    void close();
    void callOff();
    void finish();
    Payload totals() const;
    void keepRecord();

    // The vote
    void openVote();
    void closeVote();
    Payload voteState(std::optional<Chair> refusing = std::nullopt) const;

    const Venue& m_venue;
    WORD m_tableId;
    RoomTerms m_terms;
    std::mt19937 m_random;
    Phase m_phase = Phase::Gathering;
    ByChair<Seat> m_seats;
    Account* m_owner = nullptr;
    DWORD m_sequel = 0;

    int m_handsDealt = 0;
    ByChair<int> m_scores{};
    ByChair<Statistics> m_statistics{};
    std::vector<tagPrivateRandRecordChild> m_finishedHands;
    std::optional<Vote> m_vote;

    TimerGroup m_botTimers{m_venue.loop};
    TimerGroup m_voteTimers{m_venue.loop};
    TimerGroup m_dealerTimers{m_venue.loop};
    std::unique_ptr<Dealer> m_dealer; ///< Last, since it may use all of the above.
};

} // namespace standin
