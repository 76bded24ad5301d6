#include "StandIn/Mahjong/Offers.h"

#include "StandIn/Mahjong/SeatCards.h"

#include <bit>

namespace standin {

bool Offer::isAnsweredBy(DWORD code) const {
    return actions != 0 && (code == 0 || (std::has_single_bit(code) && (code & actions)));
}

void Offers::make(Chair chair, Offer offer) {
    if (offer.actions == 0) return;
    m_offers.at(chair) = offer;
    m_autopilot.await(chair, kOfferTime);
}

void Offers::withdraw(Chair chair) {
    m_offers.at(chair) = {};
    m_autopilot.stopAwaiting(chair);
}

void Offers::clear() {
    m_offers = {};
    m_best = {};
    m_autopilot.stopAwaitingAll();
}

// A win comes before a pung or kong, and that before a chow; of two wins, that of the player whose turn comes first.
int Offers::rankOf(Claim claim, Chair discarder) const {
    if (claim.code == 0) return 0;
    const int priority = (claim.code & m_winCode) ? 3 : (claim.code & ~DWORD{mahjong::kAnyChow}) ? 2 : 1;
    return priority * kChairCount - turnsBetween(discarder, claim.chair);
}

std::optional<Claim> Offers::answer(Claim claim, Chair discarder) {
    withdraw(claim.chair);
    if (rankOf(claim, discarder) > rankOf(m_best, discarder)) m_best = claim;
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (rankOf({chair, to(chair).actions}, discarder) > rankOf(m_best, discarder)) return std::nullopt;
    }
    return m_best;
}

} // namespace standin
