// What the players may do besides discarding, and which of their claims on a discard is granted.
#pragma once

#include "StandIn/Mahjong/Autopilot.h"

namespace standin {

struct Offer {
    DWORD actions = 0;
    BYTE card = 0; ///< What the actions are about.

    /// Whether the code answers it: a pass, or one of the actions.
    bool isAnsweredBy(DWORD code) const;
};

struct Claim {
    Chair chair = 0;
    DWORD code = 0; ///< 0 is a pass.
};

class Offers {
public:
    Offers(Autopilot& autopilot, DWORD winCode) : m_autopilot(autopilot), m_winCode(winCode) {}

    Offer to(Chair chair) const { return m_offers.at(chair); }

    /// Starts the chair's time to answer. An offer of no actions is not made.
    void make(Chair chair, Offer offer);
    void withdraw(Chair chair);
    /// Withdraws them all, and stops waiting for anyone.
    void clear();

    /// Takes an answer to a discard. Returns the best so far once nobody who has yet to answer could beat it.
    std::optional<Claim> answer(Claim claim, Chair discarder);

private:
    int rankOf(Claim claim, Chair discarder) const;

    Autopilot& m_autopilot;
    DWORD m_winCode;
    ByChair<Offer> m_offers;
    Claim m_best;
};

} // namespace standin
