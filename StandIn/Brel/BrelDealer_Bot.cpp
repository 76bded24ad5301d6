// The moves of bots and trustees, who take every win and every kong, and the claims that improve their hand; and those
// of a person whose time has run out, who takes nothing.
#include "Engine/Base/Check.h"
#include "StandIn/Brel/BrelDealer.h"
#include "StandIn/Mahjong/Strategy.h"

namespace standin {
namespace {

Move operation(DWORD code, BYTE card = 0) {
    return {SUB_C_OPERATE_CARD, CMD_C_OperateCard{code, card}};
}

DWORD bestClaim(const SeatCards& seat, Offer offer) {
    DWORD best = BrelMJ_ACTION_NULL;
    int bestGain = 0;
    for (const DWORD code : {BrelMJ_ACTION_PENG, BrelMJ_ACTION_LEFT, BrelMJ_ACTION_CENTER, BrelMJ_ACTION_RIGHT}) {
        const int gain = (offer.actions & code) ? gainOfClaim(seat, code, offer.card) : 0;
        if (gain <= bestGain) continue;
        best = code;
        bestGain = gain;
    }
    return best;
}

} // namespace

Move BrelDealer::botMove(Chair chair) const {
    const Offer offered = offer(chair);
    if (offered.actions & BrelMJ_ACTION_XIAO_HU) return {SUB_C_XIAO_HU, CMD_C_XiaoHu{BrelMJ_ACTION_XIAO_HU, 0}};
    if (offered.actions & BrelMJ_ACTION_HU) return operation(BrelMJ_ACTION_HU);
    for (const DWORD kong : {BrelMJ_ACTION_CS_GANG, BrelMJ_ACTION_GANG, BrelMJ_ACTION_BU}) {
        if (offered.actions & kong) return operation(kong, offered.card);
    }
    if (m_hand.phase == Phase::Claims) return operation(bestClaim(cards(chair), offered));
    if (m_hand.phase == Phase::KongDraw)
        return {SUB_C_OUT_CARD_CSGANG, CMD_C_CSGangOutCard{kongDraw().front(), kongDraw().back()}};
    return {SUB_C_OUT_CARD, CMD_C_OutCard{chooseDiscard(cards(chair))}};
}

void BrelDealer::lapse(Chair chair) {
    const bool turn = m_hand.phase == Phase::Turn;
    Move move = operation(BrelMJ_ACTION_NULL);
    if (turn) {
        move = {SUB_C_OUT_CARD, CMD_C_OutCard{chooseDiscard(cards(chair))}};
    } else if (m_hand.phase == Phase::SmallWins) {
        move = {SUB_C_XIAO_HU, CMD_C_XiaoHu{BrelMJ_ACTION_NULL, 0}};
    } else if (m_hand.phase == Phase::KongDraw && offer(chair).actions == 0) {
        move = botMove(chair); // Without a win among the two cards, passing is giving them back.
    }
    VERIFY(onMessage(chair, move.sub, move.payload));
    if (turn && isPlaying()) m_autopilot.setTrustee(chair, true);
}

} // namespace standin
