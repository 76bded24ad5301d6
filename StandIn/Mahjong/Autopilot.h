// Waits for the players' moves, and has them made for bots and for people in trusteeship. A person whose time runs
// out away from the table goes into trusteeship until they return or ask to leave it; for one at the table, the dealer
// decides what the lapse costs.
#pragma once

#include "StandIn/Room/Dealer.h"

#include <optional>

namespace standin {

/// What the clients count down from.
inline constexpr Seconds kTurnTime{30};
inline constexpr Seconds kOfferTime{15};

/// A game message as a client would send it.
struct Move {
    WORD sub = 0;
    Payload payload;
};

class Autopilot {
public:
    using MakeMove = std::function<void(Chair chair)>;
    using AnnounceTrustee = std::function<void(Chair chair, bool trustee)>;

    /// The bot's move, and what a person at the table gets when their time runs out.
    Autopilot(Table& table, MakeMove makeMove, MakeMove lapse, AnnounceTrustee announce)
        : m_table(table), m_makeMove(std::move(makeMove)), m_lapse(std::move(lapse)), m_announce(std::move(announce)) {}

    /// For a new hand, in which everyone plays for themselves again.
    void reset();

    /// Starts the chair's time, anew if it is running.
    void await(Chair chair, Seconds limit);
    bool awaits(Chair chair) const { return m_seats.at(chair).limit.has_value(); }
    bool awaitsAnyone() const;
    void stopAwaiting(Chair chair);
    void stopAwaitingAll();

    bool isTrustee(Chair chair) const { return m_seats.at(chair).trustee; }
    /// Announces a change. A move that is awaited gets its full time again.
    void setTrustee(Chair chair, bool trustee);

private:
    struct Seat {
        bool trustee = false;
        std::optional<Seconds> limit; ///< Set while a move is awaited.
        Table::TimerId timer = 0;
    };

    bool playsItself(Chair chair) const { return m_table.isBot(chair) || isTrustee(chair); }
    void timeUp(Chair chair);

    Table& m_table;
    MakeMove m_makeMove;
    MakeMove m_lapse;
    AnnounceTrustee m_announce;
    ByChair<Seat> m_seats;
};

} // namespace standin
