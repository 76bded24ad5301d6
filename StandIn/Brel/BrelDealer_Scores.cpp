// Who pays whom, and the end of a hand. Every point that one player gains, another loses.
#include "StandIn/Brel/BrelDealer.h"

namespace standin {
namespace {

constexpr int kConcealedKongPoints = 2; ///< From each of the others.
constexpr int kRaisedKongPoints = 1;    ///< From each of the others.
constexpr int kClaimedKongPoints = 3;   ///< From the provider.

} // namespace

// Doubles once when the banker is on either side. With the rule on, 3 points between the banker
// and another player move 6, and without the banker 3. The scores of a hand therefore always add
// up to zero.
void BrelDealer::pay(Chair from, Chair to, int points) {
    if ((m_table.rules() & brel::kBankerDoubles) && (from == m_banker || to == m_banker)) points *= 2;
    m_hand.result.scores[from] -= points;
    m_hand.result.scores[to] += points;
}

void BrelDealer::collectFromAll(Chair to, int points) {
    // Starts after the receiver and stops on coming back round, so the receiver never pays. Each
    // payment is doubled or not on its own, so the banker may pay twice what the others do.
    for (Chair from = nextChair(to); from != to; from = nextChair(from))
        pay(from, to, points);
}

// A provider other than the mover means a claimed discard, which that player alone pays for.
// Otherwise an exposed kong is a raised pung and a concealed one came wholly from the hand, and
// all the others pay.
void BrelDealer::settleKong(Chair provider, bool exposed) {
    const Chair chair = m_hand.mover;
    Statistics& statistics = m_hand.result.statistics[chair];
    ++(exposed ? statistics.exposedKongs : statistics.concealedKongs);
    if (provider != chair) return pay(provider, chair, kClaimedKongPoints);
    collectFromAll(chair, exposed ? kRaisedKongPoints : kConcealedKongPoints);
}

void BrelDealer::winByDraw() {
    const Chair winner = m_hand.mover;
    DWORD rights = brel::rightsOfHand(cards(winner)) | brel::kSelfDrawn;
    if (m_hand.drewAfterKong) rights |= brel::kAfterKong;
    if (wall().empty()) rights |= brel::kLastDraw;
    if (m_hand.record.kAction.size() == 1) rights |= brel::kDealtWin; // Nothing but this draw has happened.

    // The chair keeps rights set earlier in the hand, but only those of this win are priced below,
    // so nothing is paid twice.
    m_hand.rights[winner] |= rights;
    collectFromAll(winner, brel::pointsOf(rights));
    ++m_hand.result.statistics[winner].selfDrawnWins;
    announceWin(winner, m_hand.drawn);
    finish(winner);
}

void BrelDealer::winByDiscard(Chair winner) {
    const Chair provider = m_hand.mover;
    // The card has to leave the discards and join the winner's hand before the rights are worked
    // out, as they are judged on the full fourteen.
    const BYTE card = m_hand.seats[provider].giveUpDiscard();
    m_hand.seats[winner].add(card);
    DWORD rights = brel::rightsOfHand(cards(winner));
    if (wall().empty()) rights |= brel::kLastDiscard;

    m_hand.rights[winner] |= rights;
    m_hand.rights[provider] |= brel::kDiscardWonOn;
    pay(provider, winner, brel::pointsOf(rights));
    ++m_hand.result.statistics[winner].winsOnDiscard;
    ++m_hand.result.statistics[provider].discardsWonOn;
    announceWin(winner, card);
    finish(winner);
}

void BrelDealer::finish(std::optional<Chair> winner) {
    enter(Phase::Over);
    announceEnd(winner);
    // Changes only after the scores are settled, because pay() doubles by the banker of the hand
    // just played. Without a winner the banker stays.
    m_banker = winner.value_or(m_banker);
    // The replay must be in the result before the table receives it.
    m_hand.record.StreamValue(m_hand.result.replay, true);
    m_table.finishHand(m_hand.result);
}

} // namespace standin
