// What the clients are told, and the replay record. A player learns of no concealed card but their own.
#include "StandIn/Mahjong/Records.h"
#include "StandIn/XZDD/XZDDDealer.h"

namespace standin {
namespace {

using namespace mahjong;

// The scene and the end message both build their melds here, so a client reads the same layout in
// either.
XZDD_CMD_WeaveItem onWire(const Meld& meld) {
    return {static_cast<BYTE>(meld.code), meld.card, meld.exposed, 0, meld.provider};
}

} // namespace

// The dice phase shares the swap's scene. Nobody is awaited by then, so every chair is shown as
// having handed in its cards.
GameScene XZDDDealer::scene(Chair chair) const {
    switch (phase()) {
    case Phase::Swap:
    case Phase::Dice: return {XZDD_GS_HUAN_PAI, openingScene(chair)};
    case Phase::MissingSuit: return {XZDD_GS_XUAN_QUE, openingScene(chair)};
    case Phase::Turn:
    case Phase::Claims: return {XZDD_GS_PLAY, playScene(chair)};
    default: return {XZDD_GS_FREE, XZDD_CMD_S_StatusFree{}};
    }
}

// The last field says that this chair has made its choice, which is read from its no longer being
// awaited.
XZDD_CMD_S_StateHuanPai XZDDDealer::openingScene(Chair chair) const {
    XZDD_CMD_S_StateHuanPai opening{m_banker, {}, wall().size(), kChoiceSeconds, !awaits(chair)};
    copyCards(cards(chair).hand, opening.cbCardData);
    return opening;
}

XZDD_CMD_S_StatusPlay XZDDDealer::playScene(Chair chair) const {
    XZDD_CMD_S_StatusPlay play{};
    play.wBankerUser = m_banker;
    play.cbActionMask = static_cast<BYTE>(offer(chair).actions);
    play.cbActionCard = offer(chair).card;
    play.cbLeftCardCount = wall().size();

    // A client gives whoever is to move a fourteenth card. It answers a winner's offer only when nobody is to move.
    const bool winsAgain = cards(chair).hasWon() && offer(chair).actions != 0;
    // After a win the same player may be offered another on a later draw. Naming the mover here
    // would keep their client from answering, so such a turn goes out as nobody's.
    play.wCurrentUser = phase() == Phase::Turn && !winsAgain ? m_hand.mover : INVALID_CHAIR;

    // A copy, because putting the drawn card last breaks the order of the hand, and the dealer's
    // own hand must keep it. After a pung there is no drawn card, and the hand goes out as it is.
    SeatCards own{cards(chair).hand, {}, {}};
    if (phase() == Phase::Turn && chair == m_hand.mover && m_hand.drawn != 0) {
        own.remove(m_hand.drawn);
        own.hand.push_back(m_hand.drawn);                   // The last card is shown apart.
        if (!winsAgain) play.cbSendCardData = m_hand.drawn; // A winner's client discards it.
    }
    play.cbCardCount = copyCards(own.hand, play.cbCardData);

    copyDiscards(m_hand.seats, m_hand.lastDiscarder, play);
    for (Chair other = 0; other < kChairCount; ++other) {
        const xzdd::Seat& seat = cards(other);
        // The count starts at zero and doubles as the index of the next free slot, so it ends as
        // the number of melds.
        for (const Meld& meld : seat.melds)
            play.WeaveItemArray[other][play.cbWeaveCount[other]++] = onWire(meld);
        play.cbQueColor[other] = seat.missingSuit;
        play.wChiHuCardCount[other] = copyCards(seat.wins, play.cbChiHuCardData[other]);
        play.bHasHu[other] = seat.hasWon();
    }
    return play;
}

// The card comes before the code in the parameters but after it in the stored action. Both are
// bytes, so the compiler would not notice a mix-up.
void XZDDDealer::record(RecordedActionType type, Chair chair, Chair provider, BYTE card, BYTE code) {
    m_hand.record.kAction.push_back({type, chair, provider, code, card});
}

void XZDDDealer::announceStart() {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        XZDD_CMD_S_GameStart start{};
        start.wBankerUser = m_banker;
        start.wCurrentUser = m_banker;
        start.cbLeftCardCount = wall().size();
        start.cbXuanQueTime = kChoiceSeconds;
        copyCards(cards(chair).hand, start.cbCardData);
        m_table.send(chair, XZDD_SUB_S_GAME_START, start);
    }
}

// Also called with card 0 when an offer is passed, to restart the mover's clock. Nothing was drawn
// then, so nothing is recorded.
void XZDDDealer::announceDraw(BYTE card, DWORD actions) {
    const Chair mover = m_hand.mover;
    const XZDD_CMD_S_SendCard own{card, static_cast<BYTE>(actions), mover, {}, cards(mover).hasWon()};
    // The others learn that a card was drawn but not which, and nothing of the mover's offer. A 0
    // stays 0, or they would count a card that nobody drew.
    const XZDD_CMD_S_SendCard hidden{card != 0 ? kHiddenCard : card, 0, mover, {}, 0};
    for (Chair chair = 0; chair < kChairCount; ++chair)
        m_table.send(chair, XZDD_SUB_S_SEND_CARD, chair == mover ? own : hidden);
    if (card != 0) record(RECORD_SEND_CARD, mover, mover, card);
}

// The meld is announced as the mover's, so a claimed discard must have passed the turn to the
// claimant before this is called.
void XZDDDealer::announceMeld(Chair provider, BYTE code, BYTE card) {
    m_table.sendToAll(XZDD_SUB_S_OPERATE_RESULT, XZDD_CMD_S_OperateResult{m_hand.mover, provider, code, card});
    record(RECORD_OPERATE, m_hand.mover, provider, card, code);
}

void XZDDDealer::announcePayment(XZDD_CMD_S_GangScore payment) {
    // Sent before the move below, which leaves the payment without its row of amounts.
    m_table.sendToAll(XZDD_SUB_S_GANG_SCORE, toStream(payment));
    m_hand.end.kGangScoreList.push_back(std::move(payment));
}

// Runs once a hand, after the last payment: it appends to lists that only a new deal empties. The
// concealed hands are open to everyone now, in the order of the chairs.
void XZDDDealer::announceEnd() {
    XZDD_AllEndInfo& end = m_hand.end;
    end.lGameScore.assign(m_hand.result.scores.begin(), m_hand.result.scores.end());
    for (const xzdd::Seat& seat : m_hand.seats) {
        XZDD_CMD_CardInfoList& shown = end.kHandCardList.emplace_back();
        shown.cbCardList = seat.hand;
        std::ranges::transform(seat.melds, std::back_inserter(shown.kWeaveItemList), onWire);
    }
    m_table.sendToAll(XZDD_SUB_S_GAME_END, toStream(end));
}

void XZDDDealer::sendOffer(Chair chair) {
    // Whose turn it is if the offer is passed: the mover's own after a draw, the next chair's
    // after a discard.
    const Chair resumer = phase() == Phase::Turn ? m_hand.mover : nextChair(m_hand.mover);
    m_table.send(chair, XZDD_SUB_S_OPERATE_NOTIFY,
                 XZDD_CMD_S_OperateNotify{resumer, static_cast<BYTE>(offer(chair).actions), offer(chair).card,
                                          cards(chair).hasWon()});
}

} // namespace standin
