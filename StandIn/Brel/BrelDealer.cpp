// The course of a hand.
#include "StandIn/Brel/BrelDealer.h"

#include "Engine/Base/Check.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

// drawTwo draws this many cards, and onGiveBack expects exactly as many back.
constexpr std::size_t kKongDrawSize = 2;

CMD_S_Trustee trusteeMessage(Chair chair, bool trustee) {
    return {trustee, chair};
}

} // namespace

// The autopilot acts through callbacks. A bot's move goes through onMessage just like a player's,
// so botMove must produce a move that the current phase accepts, or VERIFY fails.
BrelDealer::BrelDealer(Table& table)
    : m_table(table),
      m_autopilot(
          table,
          [this](Chair chair) {
              const Move move = botMove(chair);
              VERIFY(onMessage(chair, move.sub, move.payload));
          },
          [this](Chair chair) { lapse(chair); },
          [&table](Chair chair, bool trustee) { table.sendToAll(SUB_S_TRUSTEE, trusteeMessage(chair, trustee)); }) {}

void BrelDealer::startHand() {
    startHand(Wall::shuffled(cardsOfKinds(MAX_INDEX), m_table.random()));
}

// Takes the wall as given, so a hand can also be played from a chosen order of cards. The old hand
// is cleared before the wall is moved in, and the banker becomes the mover.
void BrelDealer::startHand(Wall wall) {
    m_autopilot.reset();
    m_hand = {};
    m_hand.wall = std::move(wall);
    m_hand.mover = m_banker;
    for (SeatCards& seat : m_hand.seats) {
        while (seat.hand.size() < DEAL_COUNT)
            seat.add(m_hand.wall.draw());
    }
    announceStart();
    // Small wins are settled before anyone draws; the banker's first draw comes when nobody is
    // awaited any more.
    offerSmallWins();
}

// Ends the autopilot for the player who is back, and tells that player which other chairs are
// still on it.
void BrelDealer::onReturn(Chair chair) {
    m_autopilot.setTrustee(chair, false);
    for (Chair other = 0; other < kChairCount; ++other) {
        if (m_autopilot.isTrustee(other)) m_table.send(chair, SUB_S_TRUSTEE, trusteeMessage(other, true));
    }
    // The scene has no place for the two cards, so the client cannot give them back.
    if (m_hand.phase == Phase::KongDraw && awaits(chair) && offer(chair).actions == 0) passTurn();
}

// Returns whether the message was accepted. A trustee request is taken at any time, even out of
// turn, and one that changes nothing still counts as accepted. All the other messages need a chair
// that is being awaited, and each handler then checks the phase.
bool BrelDealer::onMessage(Chair chair, WORD sub, const Payload& payload) {
    if (sub == SUB_C_TRUSTEE) {
        const auto request = payload.as<CMD_C_Trustee>();
        if (request && (request->bTrustee != 0) != m_autopilot.isTrustee(chair))
            m_autopilot.setTrustee(chair, request->bTrustee != 0);
        return request.has_value();
    }
    if (!awaits(chair)) return false;

    if (sub == SUB_C_OUT_CARD) {
        const auto request = payload.as<CMD_C_OutCard>();
        return request && onDiscard(chair, request->cbCardData);
    }
    if (sub == SUB_C_OPERATE_CARD) {
        const auto request = payload.as<CMD_C_OperateCard>();
        return request && onOperation(chair, request->dwOperateCode, request->cbOperateCard);
    }
    if (sub == SUB_C_XIAO_HU) {
        const auto request = payload.as<CMD_C_XiaoHu>();
        return request && onSmallWin(chair, request->dwOperateCode);
    }
    if (sub == SUB_C_OUT_CARD_CSGANG) {
        const auto request = payload.as<CMD_C_CSGangOutCard>();
        return request && onGiveBack(*request);
    }
    return false;
}

bool BrelDealer::onSmallWin(Chair chair, DWORD code) {
    // Apart from the small win bits the code must be empty; zero declines the offer.
    if (m_hand.phase != Phase::SmallWins || (code & ~BrelMJ_ACTION_XIAO_HU) != 0) return false;
    m_offers.withdraw(chair);
    if (code == BrelMJ_ACTION_XIAO_HU) {
        m_hand.rights[chair] = brel::smallWinRights(cards(chair));
        collectFromAll(chair, brel::pointsOf(m_hand.rights[chair]));
    }
    // Other chairs may still have an offer open. Only the last answer lets the banker draw.
    if (!m_autopilot.awaitsAnyone()) draw(m_banker);
    return true;
}

bool BrelDealer::onDiscard(Chair chair, BYTE card) {
    if (m_hand.phase != Phase::Turn || cards(chair).count(card) == 0) return false;
    m_hand.seats[chair].discard(card);
    // Set before offerDiscard, which can move the game on at once when nobody wants the card.
    // answerDiscard clears it again if the card is claimed.
    m_hand.lastDiscarder = chair;
    announceDiscard(card);
    offerDiscard(card);
    return true;
}

// Answers an offer, and the phase decides what the answer means: a claim on a discard, a win with
// one of the two kong cards, or a win or kong in the player's own turn.
bool BrelDealer::onOperation(Chair chair, DWORD code, BYTE card) {
    const Offer offered = offer(chair);
    const bool passes = code == BrelMJ_ACTION_NULL;
    if (!offered.isAnsweredBy(code) || m_hand.phase == Phase::SmallWins) return false;
    // A kong must name the very card that was offered. For the other codes the card sent is not
    // compared.
    if (BrelMJ::isKong(code) && card != offered.card) return false;

    if (m_hand.phase == Phase::Claims) {
        answerDiscard({chair, code});
    } else if (m_hand.phase == Phase::KongDraw) {
        passes ? passTurn() : winWithKongDraw(offered.card);
    } else if (passes) {
        // Declining in one's own turn does not pass it on: the offer is cleared and the same
        // player must now discard.
        awaitDiscard();
        announceDraw(0, 0); // The client's clock still counts the offer's time.
    } else {
        code == BrelMJ_ACTION_HU ? winByDraw() : declareKong(code, card);
    }
    return true;
}

bool BrelDealer::onGiveBack(const CMD_C_CSGangOutCard& given) {
    if (m_hand.phase != Phase::KongDraw) return false;
    // The two cards must come back in the order in which they were drawn.
    if (!std::ranges::equal(kongDraw(), std::array{given.cbCardData1, given.cbCardData2})) return false;
    passTurn();
    return true;
}

// Each change of phase drops all open offers, so new offers must be made after this call, never
// before it.
void BrelDealer::enter(Phase phase) {
    m_hand.phase = phase;
    m_offers.clear();
}

void BrelDealer::offerSmallWins() {
    enter(Phase::SmallWins);
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (brel::smallWinRights(cards(chair)) == 0) continue;
        m_offers.make(chair, {BrelMJ_ACTION_XIAO_HU, 0});
        sendOffer(chair);
    }
    if (!m_autopilot.awaitsAnyone()) draw(m_banker);
}

// An empty wall ends the hand without a winner. Otherwise the chair after the mover draws; after
// an unclaimed discard the mover is still the one who discarded.
void BrelDealer::passTurn() {
    wall().empty() ? finish(std::nullopt) : draw(nextChair(m_hand.mover));
}

void BrelDealer::awaitDiscard() {
    enter(Phase::Turn);
    m_autopilot.await(m_hand.mover, kTurnTime);
}

// The card is in the hand and the mover is set before offerOnDraw looks at them. awaitDiscard also
// has to come before the offer is made, because it clears the offers.
void BrelDealer::draw(Chair chair, bool afterKong) {
    const BYTE card = m_hand.wall.draw();
    m_hand.mover = chair;
    m_hand.drawn = card;
    m_hand.drewAfterKong = afterKong;
    m_hand.seats[chair].add(card);
    awaitDiscard();

    const Offer offered = offerOnDraw();
    m_offers.make(chair, offered);
    // A client takes an offer that comes with a draw to be about the drawn card.
    announceDraw(card, offered.card == card ? offered.actions : 0);
    // When the kong is on another card than the drawn one, the draw is announced without actions
    // and the offer follows in a message of its own.
    if (offered.card != card) sendOffer(chair);
}

// A client has no way to choose among kongs: it declares the last that it finds.
Offer BrelDealer::offerOnDraw() const {
    const SeatCards& seat = cards(m_hand.mover);
    Offer offered{brel::isWinning(seat) ? BrelMJ_ACTION_HU : 0, m_hand.drawn};
    // A kong needs another card from the wall, so none is offered once it is empty. A win with the
    // last card is still possible.
    if (const std::vector<BYTE> kongs = seat.kongCards(); !kongs.empty() && !wall().empty()) {
        offered.card = kongs.back();
        // The kong's card takes the place of the drawn one, so a win offered at the same time goes
        // out under the kong's card too.
        offered.actions |= brel::kongsOn(seat, offered.card, wall().size());
    }
    return offered;
}

// Goes round the table from the chair after the discarder and leaves out the discarder, who is
// still the mover.
void BrelDealer::offerDiscard(BYTE card) {
    enter(Phase::Claims);
    const bool winsAllowed = !(m_table.rules() & brel::kWinsByDrawOnly);
    for (Chair chair = nextChair(m_hand.mover); chair != m_hand.mover; chair = nextChair(chair)) {
        const SeatCards& seat = cards(chair);
        DWORD actions = winsAllowed && brel::winsWith(seat, card) ? BrelMJ_ACTION_HU : 0;
        // The last argument tells meldsOn whether this chair comes right after the discarder.
        if (!wall().empty()) actions |= brel::meldsOn(seat, card, chair == nextChair(m_hand.mover));
        if (seat.count(card) == mahjong::kSetSize) actions |= brel::kongsOn(seat, card, wall().size());
        m_offers.make(chair, {actions, card});
        if (actions != 0) sendOffer(chair);
    }
    // If no chair can use the card, no answer will come, so the turn has to pass right here.
    if (!m_autopilot.awaitsAnyone()) passTurn();
}

// No result means that the claim is not decided yet, and the table goes on waiting. A null code as
// the best claim means that everyone has passed.
void BrelDealer::answerDiscard(Claim claim) {
    const std::optional<Claim> best = m_offers.answer(claim, m_hand.mover);
    if (!best) return;
    if (best->code == BrelMJ_ACTION_NULL) return passTurn();
    m_hand.lastDiscarder.reset();
    best->code == BrelMJ_ACTION_HU ? winByDiscard(best->chair) : grantMeld(*best);
}

void BrelDealer::grantMeld(Claim claim) {
    // The claimer becomes the mover, while the old mover is kept as the provider of the card.
    const Chair provider = std::exchange(m_hand.mover, claim.chair);
    m_hand.seats[claim.chair].claim(claim.code, provider, m_hand.seats[provider]);
    announceMeld(provider, claim.code, cards(claim.chair).melds.back().card);
    // After any other meld the claimer discards without drawing. Only a kong is settled and
    // followed by a draw.
    if (!BrelMJ::isKong(claim.code)) return awaitDiscard();
    settleKong(provider, true);
    drawAfterKong(claim.code);
}

void BrelDealer::declareKong(DWORD code, BYTE card) {
    const Chair chair = m_hand.mover;
    // The settlement comes first, so hasPung is asked about the melds as they stood before this
    // kong.
    settleKong(chair, cards(chair).hasPung(card));
    m_hand.seats[chair].declareKong(code, card, chair);
    announceMeld(chair, code, card);
    drawAfterKong(code);
}

void BrelDealer::drawAfterKong(DWORD code) {
    code == BrelMJ_ACTION_CS_GANG ? drawTwo() : draw(m_hand.mover, true);
}

// Either card may win. Otherwise both go out of play, and the turn passes without a discard.
void BrelDealer::drawTwo() {
    enter(Phase::KongDraw);
    const Chair chair = m_hand.mover;
    m_autopilot.await(chair, kOfferTime);
    for (std::size_t i = 0; i < kKongDrawSize; ++i) {
        const BYTE card = m_hand.setAside.emplace_back(m_hand.wall.draw());
        if (brel::winsWith(cards(chair), card)) m_offers.make(chair, {BrelMJ_ACTION_HU, card});
    }
    announceKongDraw();
}

mahjong::Cards BrelDealer::kongDraw() const {
    // setAside also keeps the cards of earlier kongs in this hand, so only its end belongs to the
    // current one.
    return std::span(m_hand.setAside).last(kKongDrawSize);
}

void BrelDealer::winWithKongDraw(BYTE card) {
    // The search starts at the last two cards, because an equal card may lie there from an earlier
    // kong. With 5, 18, 33, 5 set aside and 5 winning, the fourth is taken out and the first
    // stays.
    m_hand.setAside.erase(std::find(m_hand.setAside.end() - kKongDrawSize, m_hand.setAside.end(), card));
    m_hand.seats[m_hand.mover].add(card);
    // From here on the card counts as drawn after a kong, as if it had come through draw, so
    // winByDraw can finish the hand.
    m_hand.drawn = card;
    m_hand.drewAfterKong = true;
    record(mahjong::RECORD_SEND_CARD, m_hand.mover, m_hand.mover, card);
    winByDraw();
}

} // namespace standin
