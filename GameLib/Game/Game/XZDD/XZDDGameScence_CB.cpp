// Rebuilding the table from the record that a player gets on sitting down or returning.
#include "GameLib/Game/Game/Mahjong/Rules/RecordLimits.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

using namespace mahjong;

namespace {

// The counts in the record later serve as lengths for reading its arrays in restoreSeat, so they
// are checked before any seat is touched. A count equal to XZDD_MAX_CHI_HU still fits.
bool fitsTheSeats(const XZDD_CMD_S_StatusPlay& play) {
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        if (play.wChiHuCardCount[chair] > XZDD_MAX_CHI_HU) return false;
    }
    return playRecordFits(play);
}

} // namespace

// Picks the rebuilding method by the table's status. The note of a sent discard is dropped first,
// whatever the status, and an unknown status changes nothing else. The result is true even if the
// record is refused.
bool XZDDGameScence::OnEventSceneMessage(BYTE status, bool /*lookon*/, const void* data, int size) {
    forgetSentDiscard();
    const auto length = static_cast<std::size_t>(size);
    switch (status) {
    case XZDD_GS_FREE: OnFreeScence(data, length); break;
    case XZDD_GS_PLAY: OnPlayScence(data, length); break;
    case XZDD_GS_HUAN_PAI: OnHuanPaiScence(data, length); break;
    case XZDD_GS_XUAN_QUE: OnXuanQueScence(data, length); break;
    default: break;
    }
    return true;
}

void XZDDGameScence::OnFreeScence(const void* data, std::size_t size) {
    if (!readExact<XZDD_CMD_S_StatusFree>(data, size)) return;
    upSelfFreeReadState();
    m_nGameState = XZDD_STATE_FREE;
}

// Nothing on the table changes until the record has passed both checks. Then the table is cleared
// before the seats are filled, as defaultState would otherwise undo the work.
void XZDDGameScence::OnPlayScence(const void* data, std::size_t size) {
    const auto play = readExact<XZDD_CMD_S_StatusPlay>(data, size);
    if (!play || !VERIFY(fitsTheSeats(*play), "a scene with more cards than the seats hold")) return;

    defaultState();
    m_iBankerUser = play->wBankerUser;
    m_iCurrentUser = play->wCurrentUser;
    for (int chair = 0; chair < MAX_PLAYER; ++chair)
        restoreSeat(chair, *play);
    showBanker();

    defaultPlayerActionState();
    // The last discard is marked only if the record names both a seated player and a card.
    if (XZDDPlayer* discarder = getPlayerByChairID(play->wOutCardUser); discarder && play->cbOutCardData != 0)
        discarder->showMJPoint();
    restoreTurn(*play);

    // Set after the rebuilding; sendDiscard refuses to send in any other state.
    m_nGameState = XZDD_STATE_PLAYING;
    setWidgetsVisible(this, {"TimeNode", "LastCardNode"}, true);
    WidgetFun::setText(this, "LastCardCout", play->cbLeftCardCount);
}

// Fills one seat from the record. Melds go in before the hand, because the hand size of the other
// players is worked out from getWeaveCount.
void XZDDGameScence::restoreSeat(int chair, const XZDD_CMD_S_StatusPlay& play) {
    XZDDPlayer& seat = *getPlayerByChairID(chair);
    seat.setWeaveItem({play.WeaveItemArray[chair], play.cbWeaveCount[chair]});
    // The record carries one hand and one count, which are the local player's. Other seats get the
    // same bytes, but a length that follows from their melds.
    seat.setHandCard({play.cbCardData, seat.isLocal() ? play.cbCardCount : concealedCount(seat.getWeaveCount())});
    seat.showHandCard();
    seat.startGameNoTime();

    seat.setQueColor(play.cbQueColor[chair]);
    seat.showQueIcon_NoAni();
    for (const BYTE card : Cards(play.cbDiscardCard[chair], play.cbDiscardCount[chair]))
        seat.addHandOutCard(card);
    for (const BYTE card : Cards(play.cbChiHuCardData[chair], std::size_t{play.wChiHuCardCount[chair]}))
        seat.setChiHuCard(card);

    seat.setHasHu(play.bHasHu[chair] != 0);
    // What follows marks a seat that has already won: its hand is darkened and its status shown.
    if (!seat.getHasHu()) return;
    seat.blackAllHandCard(true);
    seat.showHuPai(!seat.isLocal());
    seat.showStatusImagic("Hu");
}

// Tells two cases apart. If the record names a current player, it is that player's turn, and
// offers come without a card. If it names nobody but has a mask, the local player is being asked
// about cbActionCard.
void XZDDGameScence::restoreTurn(const XZDD_CMD_S_StatusPlay& play) {
    if (play.wCurrentUser != INVALID_CHAIR) {
        setCurrentPlayer(play.wCurrentUser, play.cbActionMask, 0);
        XZDDPlayer* mover = getPlayerByChairID(play.wCurrentUser);
        if (mover == m_pLocal) {
            m_pLocal->blackHandCardByQueColor();
        } else if (mover) {
            // Card 0 stands in for the other player's drawn card, whose face is not given here.
            mover->addNewInCard(0);
            m_pLocal->blackAllHandCard(true);
        }
    } else if (play.cbActionMask != 0) {
        setCurrentPlayer(m_pLocal->GetChairID(), play.cbActionMask, play.cbActionCard);
        // A player who has already won gets no time to choose; the answer follows by itself.
        if (m_pLocal->getHasHu()) answerLater(play.cbActionMask);
    }
    // Stands apart from the cases above: a winner's drawn card is thrown out again after the
    // delay, whichever of them applied.
    if (isCard(play.cbSendCardData) && m_pLocal->getHasHu()) discardLater(play.cbSendCardData);
}

// The part that the swap and the choice of a suit share. Every seat is filled from the same bytes
// with DEAL_COUNT cards.
void XZDDGameScence::restoreDeal(const XZDD_CMD_S_StateHuanPai& deal) {
    defaultState();
    m_iBankerUser = deal.wBankerUser;
    m_iXuanQueTime = deal.cbXuanQueTime;
    for (const auto& seat : m_pPlayer) {
        seat->setHandCard({deal.cbCardData, DEAL_COUNT});
        seat->showHandCard();
        seat->startGameNoTime();
    }
    showBanker();
    // From the deal on, the table shows the clock and the count of the wall, be it in the swap or the choice of a
    // suit that the player returns to.
    setWidgetsVisible(this, {"TimeNode", "LastCardNode"}, true);
    WidgetFun::setText(this, "LastCardCout", deal.cbLeftCardCount);
}

void XZDDGameScence::OnHuanPaiScence(const void* data, std::size_t size) {
    const auto swap = readExact<XZDD_CMD_S_StateHuanPai>(data, size);
    if (!swap) return;
    restoreDeal(*swap);
    // The record names no turn, and an earlier restore may have left "nobody" here.
    if (!isChair(m_iCurrentUser)) m_iCurrentUser = m_iBankerUser;
    // Needs the hands from restoreDeal and a valid current player, since it shows the cards and
    // passes that chair to setCurrentPlayer.
    XZDDButtonAction_ShowCard(nullptr, nullptr);
    m_nGameState = XZDD_STATE_HUANPAI;
    // The panel opens only if the table plays with the swap and the record does not mark it as
    // done.
    if (hasRule(XZDD_RULE_HUAN_PAI) && swap->bHuanPaiDone != 1) showHuanPai();
}

void XZDDGameScence::OnXuanQueScence(const void* data, std::size_t size) {
    const auto choice = readExact<XZDD_CMD_S_StateXuanQue>(data, size);
    if (!choice) return;
    restoreDeal(*choice);
    DoXuanQueNotice();
}

// The base score is shown for public tables only. Without a server record the label is visible but
// keeps its old text.
void XZDDGameScence::OnGameServerItem(CGameServerItem* server) {
    engine::Node* baseScore = widget("GameDiFen");
    if (!baseScore) return;
    baseScore->setVisible(!IsPrivateGame());
    if (!IsPrivateGame() && server) WidgetFun::setPlaceText(baseScore, SCORE{server->m_server.lBaseScore});
}
