// Who pays whom, and the end of a hand. Every point that one player gains, another loses.
#include "StandIn/XZDD/XZDDDealer.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kKongPoints = 2;
constexpr int kRaisedKongPoints = 1;
constexpr BYTE kPlainKongPayment = 0;
constexpr int kWinnersToEnd = kChairCount - 1;

} // namespace

void XZDDDealer::pay(Amounts& row, Chair from, Chair to, int points) {
    row[from] -= points;
    row[to] += points;
    m_hand.result.scores[from] -= points;
    m_hand.result.scores[to] += points;
}

// From the provider of the card or, when that is the player themselves, from each of the others.
XZDDDealer::Amounts XZDDDealer::collect(Chair to, Chair provider, int points) {
    Amounts row(kChairCount);
    for (Chair from = nextChair(to); from != to; from = nextChair(from)) {
        if (provider == to || provider == from) pay(row, from, to, points);
    }
    return row;
}

void XZDDDealer::settleKong(Chair provider, bool exposed) {
    const Chair chair = m_hand.mover;
    Statistics& statistics = m_hand.result.statistics[chair];
    ++(exposed ? statistics.exposedKongs : statistics.concealedKongs);

    const Amounts row = collect(chair, provider, exposed && provider == chair ? kRaisedKongPoints : kKongPoints);
    m_hand.kongTakings = static_cast<int>(row[chair]);
    announcePayment({chair, provider, kPlainKongPayment, row});
}

void XZDDDealer::winByDraw() {
    const Chair winner = m_hand.mover;
    xzdd::Worth worth = rules().worthOf(cards(winner)).value();
    worth.rights |= xzdd::kSelfDrawn;
    if (m_hand.kongTakings != 0) worth.rights |= xzdd::kAfterKong;
    if (wall().empty()) worth.rights |= xzdd::kLastDraw;

    m_hand.seats[winner].remove(m_hand.drawn);
    ++m_hand.result.statistics[winner].selfDrawnWins;
    settleWin(winner, m_hand.drawn, worth);
    playOnAfterWin(winner);
}

void XZDDDealer::winByDiscard(Chair winner) {
    const Chair provider = m_hand.mover;
    const BYTE card = m_hand.seats[provider].giveUpDiscard();
    xzdd::Worth worth = rules().worthWith(cards(winner), card).value();
    if (m_hand.kongTakings != 0) worth.rights |= xzdd::kDiscardAfterKong;

    ++m_hand.result.statistics[winner].winsOnDiscard;
    ++m_hand.result.statistics[provider].discardsWonOn;
    settleWin(winner, card, worth);
    if (m_hand.kongTakings != 0 && rules().has(xzdd::kKongTransfer))
        announcePayment({provider, winner, XZDD_GANG_KIND_TRANSFER, collect(winner, provider, m_hand.kongTakings)});
    playOnAfterWin(winner);
}

void XZDDDealer::settleWin(Chair winner, BYTE card, xzdd::Worth worth) {
    const Chair provider = m_hand.mover;
    m_hand.seats[winner].wins.push_back(card);
    m_hand.end.kChiHuList.push_back(
        {winner, provider, card, collect(winner, provider, worth.points()), worth.rights, worth.foursAlike});
    m_table.sendToAll(XZDD_SUB_S_CHI_HU, toStream(m_hand.end.kChiHuList.back()));
    record(mahjong::RECORD_CHI_HU, winner, provider, card, XZDD_ACTION_HU);
}

void XZDDDealer::playOnAfterWin(Chair winner) {
    std::ranges::count_if(m_hand.seats, &xzdd::Seat::hasWon) == kWinnersToEnd ? finish() : passTurn(winner);
}

// When the wall is empty, whoever still holds their missing suit pays the limit to all who do not. Of those, whoever is
// not ready pays the ready ones the best win that they were waiting for.
void XZDDDealer::settlePenalties() {
    ByChair<int> ready{};
    std::ranges::transform(m_hand.seats, ready.begin(), [this](const auto& seat) { return rules().readyPoints(seat); });
    for (Chair from = 0; from < kChairCount; ++from) {
        for (Chair to = nextChair(from); to != from; to = nextChair(to)) {
            if (cards(from).holdsMissingSuit()) {
                if (!cards(to).holdsMissingSuit()) pay(m_hand.end.lHuRight22Score, from, to, xzdd::kLimitPoints);
            } else if (ready[from] == 0) {
                pay(m_hand.end.lHuRight23Score, from, to, ready[to]);
            }
        }
    }
}

void XZDDDealer::finish() {
    enter(Phase::Over);
    announceEnd();
    if (!m_hand.end.kChiHuList.empty()) m_banker = m_hand.end.kChiHuList.front().wChiHuUser;
    m_hand.result.replay = toStream(m_hand.record);
    m_table.finishHand(m_hand.result);
}

} // namespace standin
