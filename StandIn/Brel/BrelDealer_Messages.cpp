// What the clients are told, and the replay record. A player learns of no concealed card but their own.
#include "StandIn/Brel/BrelDealer.h"
#include "StandIn/Mahjong/Records.h"

namespace standin {
namespace {

using namespace mahjong;

// Serves both the status and the end message, which name these fields alike. The count doubles as
// the next free slot, so the record must come in zeroed: a chair's second meld goes to slot 1 and
// leaves a count of 2.
template <class Record>
void copyMelds(const ByChair<SeatCards>& seats, Record& record) {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        for (const Meld& meld : seats[chair].melds) {
            record.WeaveItemArray[chair][record.cbWeaveCount[chair]++] = {meld.code, meld.card, meld.exposed,
                                                                          meld.provider};
        }
    }
}

} // namespace

// Rebuilds the whole view of one chair from the hand in play. The offer and the concealed cards
// are those of that chair alone, while discards and melds are copied for the whole table.
GameScene BrelDealer::scene(Chair chair) const {
    if (!isPlaying()) return {GS_MJ_FREE, CMD_S_StatusFree{}};

    CMD_S_StatusPlay play{};
    play.wBankerUser = m_banker;
    // A client gives whoever is to move a fourteenth card.
    play.wCurrentUser = m_hand.phase == Phase::Turn ? m_hand.mover : INVALID_CHAIR;
    play.dwActionMask = offer(chair).actions;
    play.cbActionCard = offer(chair).card;
    play.cbLeftCardCount = wall().size();
    copyDiscards(m_hand.seats, m_hand.lastDiscarder, play);
    play.cbCardCount = copyCards(cards(chair).hand, play.cbCardData);
    copyMelds(m_hand.seats, play);
    return {m_hand.phase == Phase::SmallWins ? GS_MJ_XIAO_HU : GS_MJ_PLAY, play};
}

// The action is stored with the code before the card, the reverse of the parameters. winByDraw()
// reads a list of exactly one action as a win on the very first draw, so anything else recorded
// before that draw would cost the banker kDealtWin.
void BrelDealer::record(RecordedActionType type, Chair chair, Chair provider, BYTE card, DWORD code) {
    m_hand.record.kAction.push_back({type, chair, provider, code, card});
}

// Sends one message per chair rather than one to all, because each carries only the receiver's
// cards. The replay takes its starting hands from here too, so this must run once per hand and
// before any card moves.
void BrelDealer::announceStart() {
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        CMD_S_GameStart start{};
        start.wBankerUser = m_banker;
        start.wCurrentUser = m_banker;
        start.cbLeftCardCount = wall().size();
        copyCards(cards(chair).hand, start.cbCardData);
        m_table.send(chair, SUB_S_GAME_START, start);

        const Player player = m_table.player(chair);
        m_hand.record.kPlayers.push_back({player.userId, "", player.nickname, cards(chair).hand});
    }
}

void BrelDealer::announceDraw(BYTE card, DWORD actions) {
    const Chair mover = m_hand.mover;
    const CMD_S_SendCard own{card, actions, mover, 0};
    // The others learn that a card was drawn but not which, and their action mask is 0, so they
    // cannot tell that the mover may win or declare a kong. A card of 0 stays 0 for them too and
    // is left out of the replay.
    const CMD_S_SendCard hidden{card != 0 ? kHiddenCard : card, 0, mover, 0};
    for (Chair chair = 0; chair < kChairCount; ++chair)
        m_table.send(chair, SUB_S_SEND_CARD, chair == mover ? own : hidden);
    if (card != 0) record(RECORD_SEND_CARD, mover, mover, card);
}

// The mover's offer must be made before this is called, since both the message and the notice at
// the end read it. Unlike announceDraw(), it adds nothing to the replay.
void BrelDealer::announceKongDraw() {
    const Chair mover = m_hand.mover;
    const CMD_S_SendCard_CSGang own{kongDraw().front(), kongDraw().back(), offer(mover).actions, mover};
    const CMD_S_SendCard_CSGang hidden{kHiddenCard, kHiddenCard, 0, mover};
    for (Chair chair = 0; chair < kChairCount; ++chair)
        m_table.send(chair, SUB_S_SEND_CARD_CSGANG, chair == mover ? own : hidden);
    if (offer(mover).actions != 0) sendOffer(mover); // Only this shows the player which card wins.
}

void BrelDealer::announceDiscard(BYTE card) {
    m_table.sendToAll(SUB_S_OUT_CARD, CMD_S_OutCard{m_hand.mover, card});
    record(RECORD_OUT_CARD, m_hand.mover, m_hand.mover, card);
}

// The mover must already be the player who melds; only the one who gave the card is passed in.
void BrelDealer::announceMeld(Chair provider, DWORD code, BYTE card) {
    m_table.sendToAll(SUB_S_OPERATE_RESULT, CMD_S_OperateResult{m_hand.mover, provider, code, card});
    record(RECORD_OPERATE, m_hand.mover, provider, card, code);
}

// Here the mover is the provider. After a draw that is the winner, but on a discard it must still
// be the discarder, so the turn may not pass to the winner first.
void BrelDealer::announceWin(Chair winner, BYTE card) {
    m_table.sendToAll(SUB_S_CHI_HU, CMD_S_ChiHu{winner, m_hand.mover, card, {}});
    record(RECORD_CHI_HU, winner, m_hand.mover, card, BrelMJ_ACTION_HU);
}

void BrelDealer::announceEnd(std::optional<Chair> winner) {
    CMD_S_GameEnd end{};
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        end.cbCardCount[chair] = copyCards(cards(chair).hand, end.cbCardData[chair]);
        end.wProvideUser[chair] = INVALID_CHAIR;
        end.dwChiHuRight[chair] = m_hand.rights[chair];
        end.lGameScore[chair] = m_hand.result.scores[chair];
    }
    // Only the winner's entry names a provider. If chair 2 wins on a discard of chair 0, entry 2
    // holds 0 and the rest stay INVALID_CHAIR; a winner by draw is named as their own provider.
    if (winner) end.wProvideUser[*winner] = m_hand.mover;
    end.cbLiuJu = !winner;
    copyMelds(m_hand.seats, end);
    m_table.sendToAll(SUB_S_GAME_END, end);
}

void BrelDealer::sendOffer(Chair chair) {
    m_table.send(chair, SUB_S_OPERATE_NOTIFY, CMD_S_OperateNotify{{}, offer(chair).actions, offer(chair).card});
}

} // namespace standin
