// The course of play, and the moves of the bots.
#include "StandIn/XZDD/XZDDDealer.h"

#include "Engine/Base/Check.h"
#include "StandIn/Mahjong/Strategy.h"

#include <utility>

namespace standin {
namespace {

Move operation(BYTE code, BYTE card = 0) {
    return {XZDD_SUB_C_OPERATE_CARD, XZDD_CMD_C_OperateCard{code, card}};
}

/// What a hand would discard first of its shortest suit.
XZDD_HuanCards chooseSwap(const xzdd::Seat& seat) {
    SeatCards suit{seat.hand, {}, {}};
    const BYTE shortest = xzdd::shortestSuit(seat, HUAN_CARD_NUM);
    std::erase_if(suit.hand, [=](BYTE card) { return mahjong::colourOf(card) != shortest; });

    XZDD_HuanCards cards{};
    for (BYTE& card : cards) {
        card = chooseDiscard(suit);
        suit.remove(card);
    }
    return cards;
}

} // namespace

// This game's clients show no trustees and have no way to end one, so a person at the table whose time runs out
// loses only the move, which is made as a bot makes it: a win is taken, a kong declared, a pung made where it helps
// the hand, and the card that a bot would throw discarded.
XZDDDealer::XZDDDealer(Table& table)
    : m_table(table),
      m_autopilot(
          table, [this](Chair chair) { playFor(chair); }, [this](Chair chair) { playFor(chair); }, [](Chair, bool) {}) {
}

void XZDDDealer::startHand() {
    startHand(Wall::shuffled(rules().allCards(), m_table.random()));
}

void XZDDDealer::startHand(Wall wall) {
    m_autopilot.reset();
    ++m_handsDealt;
    m_hand = {};
    m_hand.wall = std::move(wall);
    m_hand.end.lHuRight22Score.resize(kChairCount);
    m_hand.end.lHuRight23Score.resize(kChairCount);
    for (SeatCards& seat : m_hand.seats) {
        while (seat.hand.size() < DEAL_COUNT)
            seat.add(m_hand.wall.draw());
    }
    announceStart();
    openSwap();
}

void XZDDDealer::onReturn(Chair chair) {
    m_autopilot.setTrustee(chair, false);
    if (phase() != Phase::Swap) return;
    // The client has forgotten what it handed in, and saw its scene before the room's rules, which reopen the choice.
    m_hand.swapsByDice = true;
    if (awaits(chair)) m_table.send(chair, XZDD_SUB_S_HUAN_PAI_NOTICE, {});
}

bool XZDDDealer::onMessage(Chair chair, WORD sub, const Payload& payload) {
    if (sub == XZDD_SUB_C_XUAN_QUE) {
        const auto request = payload.as<XZDD_CMD_C_XuanQue>();
        return request && onMissingSuit(chair, request->cbQueColor);
    }
    if (!awaits(chair)) return false;

    if (sub == XZDD_SUB_C_HUAN_PAI) {
        const auto request = payload.as<XZDD_CMD_C_HuanPai>();
        return request && onHandIn(chair, request->cbHuanCard);
    }
    if (sub == XZDD_SUB_C_OUT_CARD) {
        const auto request = payload.as<XZDD_CMD_C_OutCard>();
        return request && onDiscard(chair, request->cbCardData);
    }
    if (sub == XZDD_SUB_C_OPERATE_CARD) {
        const auto request = payload.as<XZDD_CMD_C_OperateCard>();
        return request && onOperation(chair, request->cbOperateCode, request->cbOperateCard);
    }
    return false;
}

Move XZDDDealer::botMove(Chair chair) const {
    const xzdd::Seat& seat = cards(chair);
    if (phase() == Phase::Swap) return {XZDD_SUB_C_HUAN_PAI, XZDD_CMD_C_HuanPai{chooseSwap(seat), 0}};
    if (phase() == Phase::MissingSuit) return {XZDD_SUB_C_XUAN_QUE, XZDD_CMD_C_XuanQue{xzdd::shortestSuit(seat)}};

    const Offer offered = offer(chair);
    if (offered.actions & XZDD_ACTION_HU) return operation(XZDD_ACTION_HU);
    if (offered.actions & XZDD_ACTION_GANG) return operation(XZDD_ACTION_GANG, offered.card);
    if (offered.actions & XZDD_ACTION_PENG) {
        const bool gains = gainOfClaim(seat, XZDD_ACTION_PENG, offered.card) > 0;
        return gains ? operation(XZDD_ACTION_PENG, offered.card) : operation(XZDD_ACTION_NULL);
    }
    return discardFor(chair);
}

Move XZDDDealer::discardFor(Chair chair) const {
    const xzdd::Seat& seat = cards(chair);
    const BYTE card = seat.hasWon() ? m_hand.drawn : chooseDiscard(seat, {rules().wildCard(), seat.missingSuit});
    return {XZDD_SUB_C_OUT_CARD, XZDD_CMD_C_OutCard{card}};
}

void XZDDDealer::playFor(Chair chair) {
    // Only the swap by dice tells a person which cards were given away for them.
    if (phase() == Phase::Swap && !m_table.isBot(chair)) m_hand.swapsByDice = true;
    const Move move = botMove(chair);
    VERIFY(onMessage(chair, move.sub, move.payload));
}

void XZDDDealer::enter(Phase phase) {
    m_hand.phase = phase;
    m_offers.clear();
}

bool XZDDDealer::onDiscard(Chair chair, BYTE card) {
    const xzdd::Seat& seat = cards(chair);
    if (phase() != Phase::Turn || seat.count(card) == 0) return false;
    if (seat.hasWon() && card != m_hand.drawn) return false;
    if (seat.holdsMissingSuit() && mahjong::colourOf(card) != seat.missingSuit) return false;
    discard(card);
    return true;
}

bool XZDDDealer::onOperation(Chair chair, BYTE code, BYTE card) {
    const Offer offered = offer(chair);
    if (!offered.isAnsweredBy(code) || (code == XZDD_ACTION_GANG && card != offered.card)) return false;

    if (phase() == Phase::Claims) {
        answerDiscard({chair, code});
    } else if (code == XZDD_ACTION_NULL) {
        passOffer();
    } else {
        code == XZDD_ACTION_HU ? winByDraw() : declareKong(card);
    }
    return true;
}

void XZDDDealer::passTurn(Chair from) {
    m_hand.kongTakings = 0;
    if (!wall().empty()) return draw(nextChair(from));
    settlePenalties();
    finish();
}

// The clients count a turn's time down from the same number as an offer's.
void XZDDDealer::awaitDiscard() {
    enter(Phase::Turn);
    m_autopilot.await(m_hand.mover, kOfferTime);
}

void XZDDDealer::draw(Chair chair) {
    const BYTE card = m_hand.wall.draw();
    m_hand.mover = chair;
    m_hand.drawn = card;
    m_hand.seats[chair].add(card);
    awaitDiscard();

    const Offer offered = offerOnDraw();
    m_offers.make(chair, offered);
    // A client takes an offer that comes with a draw to be about the drawn card.
    announceDraw(card, offered.card == card ? offered.actions : 0);
    if (offered.card != card) sendOffer(chair);
}

Offer XZDDDealer::offerOnDraw() const {
    const xzdd::Seat& seat = cards(m_hand.mover);
    const DWORD win = rules().worthOf(seat) ? XZDD_ACTION_HU : 0;
    const BYTE kong = wall().empty() ? 0 : rules().kongCard(seat);
    return kong != 0 ? Offer{win | XZDD_ACTION_GANG, kong} : Offer{win, m_hand.drawn};
}

void XZDDDealer::passOffer() {
    // A winner's hand stays grey, and their client discards by itself only after a draw without an offer.
    if (cards(m_hand.mover).hasWon()) return discard(m_hand.drawn);
    awaitDiscard();
    announceDraw(0, 0); // The client's clock still counts the offer's time.
}

void XZDDDealer::discard(BYTE card) {
    const Chair discarder = m_hand.mover;
    m_hand.seats[discarder].discard(card);
    m_hand.lastDiscarder = discarder;
    m_table.sendToAll(XZDD_SUB_S_OUT_CARD, XZDD_CMD_S_OutCard{discarder, card});
    record(mahjong::RECORD_OUT_CARD, discarder, discarder, card);

    enter(Phase::Claims);
    for (Chair chair = nextChair(discarder); chair != discarder; chair = nextChair(chair)) {
        DWORD actions = rules().actionsOn(cards(chair), card);
        if (wall().empty()) actions &= XZDD_ACTION_HU;
        m_offers.make(chair, {actions, card});
        if (actions != 0) sendOffer(chair);
    }
    if (!m_autopilot.awaitsAnyone()) passTurn(discarder);
}

void XZDDDealer::answerDiscard(Claim claim) {
    const std::optional<Claim> best = m_offers.answer(claim, m_hand.mover);
    if (!best) return;
    if (best->code == XZDD_ACTION_NULL) return passTurn(m_hand.mover);
    m_hand.lastDiscarder.reset();
    best->code == XZDD_ACTION_HU ? winByDiscard(best->chair) : grantMeld(*best);
}

void XZDDDealer::grantMeld(Claim claim) {
    const Chair provider = std::exchange(m_hand.mover, claim.chair);
    m_hand.drawn = 0;
    m_hand.kongTakings = 0;
    m_hand.seats[claim.chair].claim(claim.code, provider, m_hand.seats[provider]);
    announceMeld(provider, static_cast<BYTE>(claim.code), cards(claim.chair).melds.back().card);
    if (claim.code == XZDD_ACTION_PENG) return awaitDiscard();
    settleKong(provider, true);
    draw(claim.chair);
}

void XZDDDealer::declareKong(BYTE card) {
    const Chair chair = m_hand.mover;
    const bool raisesPung = cards(chair).hasPung(card);
    m_hand.seats[chair].declareKong(XZDD_ACTION_GANG, card, chair);
    announceMeld(chair, XZDD_ACTION_GANG, card);
    settleKong(chair, raisesPung);
    draw(chair);
}

} // namespace standin
