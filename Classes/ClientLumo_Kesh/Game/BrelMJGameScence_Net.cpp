// What the table does with the server's messages. One of the wrong size is ignored.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "GameLib/Game/Game/Mahjong/Rules/RecordLimits.h"
#include "GameLib/Game/Widget/WidgetFun.h"

using namespace mahjong;

namespace {

// The wait between a two-card kong draw by the local player and the call of AutoOutCSGangCard.
constexpr float kKongDrawSeconds = 3;

} // namespace

void BrelMJGameScence::initNet() {
    using Table = BrelMJGameScence;
    addNetCB(SUB_S_GAME_START, this, &Table::OnSubGameStart, "BrelMJGameScence::OnSubGameStart");
    addNetCB(SUB_S_OUT_CARD, this, &Table::OnSubOutCard, "BrelMJGameScence::OnSubOutCard");
    addNetCB(SUB_S_OUT_CARD_CSGANG, this, &Table::OnSubOutCardCSGang, "BrelMJGameScence::OnSubOutCardCSGang");
    addNetCB(SUB_S_SEND_CARD, this, &Table::OnSubSendCard, "BrelMJGameScence::OnSubSendCard");
    addNetCB(SUB_S_SEND_CARD_CSGANG, this, &Table::OnSubSendCard_CSGang, "BrelMJGameScence::OnSubSendCard_CSGang");
    addNetCB(SUB_S_OPERATE_NOTIFY, this, &Table::OnSubOperateNotify, "BrelMJGameScence::OnSubOperateNotify");
    addNetCB(SUB_S_OPERATE_RESULT, this, &Table::OnSubOperateResult, "BrelMJGameScence::OnSubOperateResult");
    addNetCB(SUB_S_GAME_END, this, &Table::OnSubGameEnd, "BrelMJGameScence::OnSubGameEnd");
    addNetCB(SUB_S_TRUSTEE, this, &Table::OnSubTrustee, "BrelMJGameScence::OnSubTrustee");
    addNetCB(SUB_S_CHI_HU, this, &Table::OnSubUserChiHu, "BrelMJGameScence::OnSubUserChiHu");
    addNetCB(SUB_S_GANG_SCORE, this, &Table::OnSubGangScore, "BrelMJGameScence::OnSubGangScore");
    addNetCB(SUB_S_XIAO_HU, this, &Table::OnSubXiaoHu, "BrelMJGameScence::OnSubXiaoHu");
    addNetCB(SUB_S_MASTER_HANDCARD, this, &Table::OnMasterHandCard, "BrelMJGameScence::OnMasterHandCard");
    addNetCB(SUB_S_MASTER_LEFTCARD, this, &Table::OnMasterLeftCard, "BrelMJGameScence::OnMasterLeftCard");
}

// A scene message brings a player who joins or returns up to date. The game state follows the
// status even if the body has the wrong size, so only the details of the scene are dropped then. A
// small win being declared (GS_MJ_XIAO_HU) is restored like ordinary play.
bool BrelMJGameScence::OnEventSceneMessage(BYTE status, bool /*lookon*/, const void* data, int size) {
    forgetSentDiscard();
    const auto length = static_cast<std::size_t>(size);
    if (status == GS_MJ_FREE) {
        if (readExact<CMD_S_StatusFree>(data, length)) upSelfFreeReadState();
        setGameState(BrelMJ_STATE_FREE);
    } else if (status == GS_MJ_PLAY || status == GS_MJ_XIAO_HU) {
        if (const auto play = readExact<CMD_S_StatusPlay>(data, length)) OnPlayScence(*play);
        setGameState(BrelMJ_STATE_PLAYING);
    }
    return true;
}

void BrelMJGameScence::OnPlayScence(const CMD_S_StatusPlay& play) {
    // The counts are checked before defaultState, so a refused scene leaves the seats as they
    // were.
    if (!VERIFY(playRecordFits(play), "a scene with more cards than the seats hold")) return;
    defaultState();
    m_bankerChair = play.wBankerUser;

    // The scene carries one set of concealed cards, the local player's. Each seat is filled from
    // it at the length its melds leave, which gives the other seats a hand of the right size. The
    // local seat is set again after the loop with its true count, cbCardCount.
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        BrelMJPlayer& seat = *getPlayerByChairID(chair);
        seat.setWeaveItem({play.WeaveItemArray[chair], play.cbWeaveCount[chair]});
        seat.setHandCard({play.cbCardData, concealedCount(play.cbWeaveCount[chair])});
        for (const BYTE card : Cards(play.cbDiscardCard[chair], play.cbDiscardCount[chair]))
            seat.addHandOutCard(card);
    }
    local().setHandCard({play.cbCardData, play.cbCardCount});
    for (const auto& seat : m_seats) {
        seat->showHandCard();
        seat->startGame();
    }
    // This follows the filling of the hands because it may add a drawn card to one of them.
    restoreTurn(play);

    if (BrelMJPlayer* discarder = getPlayerByChairID(play.wOutCardUser); discarder && play.cbOutCardData != 0)
        discarder->showMJPoint();
    if (BrelMJPlayer* banker = namedPlayer(m_bankerChair)) banker->setZhuang();
    setWidgetsVisible(this, {"TimeNode", "LastCardNode"}, true);
    WidgetFun::setText(this, "LastCardCout", play.cbLeftCardCount);
    // A waiting hand is one card short of a win, for instance 13 cards without melds. On the local
    // player's own turn the hand already holds the extra card, so no hints are worked out.
    if (play.wCurrentUser != local().GetChairID()) showHints();
}

// There are three cases. A named chair has the turn; or no chair has it but a mask is set, which
// means the local player may claim a card; or nobody is to act, and the current chair is cleared.
void BrelMJGameScence::restoreTurn(const CMD_S_StatusPlay& play) {
    if (play.wCurrentUser != INVALID_CHAIR) {
        setCurrentPlayer(play.wCurrentUser, play.dwActionMask, play.cbActionCard);
        BrelMJPlayer* mover = getPlayerByChairID(play.wCurrentUser);
        // Another player's drawn card is unknown, so 0 stands for it. The local player's own is
        // already part of the hand that OnPlayScence set.
        if (mover && !mover->isLocal()) mover->addNewInCard(0);
    } else if (play.dwActionMask != 0) {
        setCurrentPlayer(local().GetChairID(), play.dwActionMask, play.cbActionCard);
    } else {
        m_currentChair = INVALID_CHAIR;
    }
}

void BrelMJGameScence::showHints() {
    if (HaveOptionRule(OPTION_TING_HINTS)) local().showTingCard();
}

// Only one dealt hand arrives, and each seat receives it: for the local player these are the real
// cards, for the others they give the hand its length. defaultState has to come first, as it would
// wipe the new hands and the banker's chair.
void BrelMJGameScence::OnSubGameStart(const void* data, WORD size) {
    const auto start = readExact<CMD_S_GameStart>(data, size);
    if (!start) return;

    defaultState();
    m_bankerChair = start->wBankerUser;
    m_currentChair = start->wCurrentUser;
    WidgetFun::setText(this, "LastCardCout", start->cbLeftCardCount);
    for (const auto& seat : m_seats) {
        seat->setHandCard({start->cbCardData, DEAL_COUNT});
        seat->startGame();
    }
    BrelMJButtonAction_ShowCard(nullptr, nullptr);
    if (BrelMJPlayer* banker = namedPlayer(m_bankerChair)) banker->setZhuang();
    setGameState(BrelMJ_STATE_PLAYING);
    showHints();
}

void BrelMJGameScence::OnSubOutCard(const void* data, WORD size) {
    const auto discard = readExact<CMD_S_OutCard>(data, size);
    if (!discard) return;

    hideEnlargedDiscards();
    if (BrelMJPlayer* seat = namedPlayer(discard->wOutCardUser)) {
        seat->sendOutCard(discard->cbOutCardData);
        // After the discard the local hand is one card short of a win again, so its hints can be
        // worked out anew.
        if (seat->isLocal()) showHints();
    }
    defaultPlayerActionState();
}

// Card 0 means that nothing was drawn: the turn and the offered actions still change, but no card
// is added and the wall keeps its count.
void BrelMJGameScence::OnSubSendCard(const void* data, WORD size) {
    const auto draw = readExact<CMD_S_SendCard>(data, size);
    if (!draw) return;

    WidgetFun::setVisible(this, "SelfActionNode", false);
    setCurrentPlayer(draw->wCurrentUser, draw->dwActionMask, draw->cbCardData);
    // A card that the seat refuses did not leave the wall either.
    BrelMJPlayer* seat = draw->cbCardData != 0 ? namedPlayer(draw->wCurrentUser) : nullptr;
    if (seat && seat->addNewInCard(draw->cbCardData)) countDownWall(1);
    setGameState(BrelMJ_STATE_PLAYING);
}

// Handles the two cards drawn after a kong. If a win is on offer the player is asked; otherwise
// the local player's pair is handled by a timer. The wall loses two cards in either case, whoever
// drew them.
void BrelMJGameScence::OnSubSendCard_CSGang(const void* data, WORD size) {
    const auto draw = readExact<CMD_S_SendCard_CSGang>(data, size);
    if (!draw) return;

    WidgetFun::setVisible(this, "SelfActionNode", false);
    if (draw->dwActionMask & BrelMJ_ACTION_HU) {
        setCurrentPlayer(draw->wCurrentUser, draw->dwActionMask, 0);
    } else if (namedPlayer(draw->wCurrentUser) == &local()) {
        // The pair is stored before the timer starts, because the callback is given no cards.
        m_kongDraw = {draw->cbCardData1, draw->cbCardData2};
        TimeManager::Instance()->addCerterTimeCB(&BrelMJGameScence::AutoOutCSGangCard, this, kKongDrawSeconds);
    }
    countDownWall(2);
    // In the free state the hand cannot be played. The next ordinary draw, in OnSubSendCard, sets
    // the playing state again.
    setGameState(BrelMJ_STATE_FREE);
}

void BrelMJGameScence::OnSubOperateNotify(const void* data, WORD size) {
    // The message is used without a chair: the offer is taken to be for the local player.
    if (const auto offer = readExact<CMD_S_OperateNotify>(data, size))
        setCurrentPlayer(local().GetChairID(), offer->dwActionMask, offer->cbActionCard);
}

// Live play and replay both come through here. The seat applies the operation first, so a refused
// one leaves the provider's discard on the table.
bool BrelMJGameScence::showOperation(BrelMJPlayer& seat, BrelMJPlayer* provider, const CMD_S_OperateResult& result) {
    if (!seat.setOperateResoult(&result)) return false;
    const DWORD code = result.dwOperateCode;
    // A pung or chow takes another player's discard, and so does a kong whose provider is a
    // different seat. With a kong from the seat's own cards, provider and seat are the same and no
    // discard disappears.
    const bool claimsDiscard =
        code == BrelMJ_ACTION_PENG || BrelMJ::isChow(code) || (BrelMJ::isKong(code) && provider != &seat);
    if (provider && claimsDiscard) provider->giveUpDiscard(result.cbOperateCard);
    return true;
}

void BrelMJGameScence::OnSubOperateResult(const void* data, WORD size) {
    const auto result = readExact<CMD_S_OperateResult>(data, size);
    if (!result) return;

    BrelMJPlayer* seat = namedPlayer(result->wOperateUser);
    if (!seat || !showOperation(*seat, getPlayerByChairID(result->wProvideUser), *result)) return;
    // The turn passes to the player who claimed, with no actions on offer.
    setCurrentPlayer(result->wOperateUser, 0, 0);
    WidgetFun::setVisible(this, "SelfActionNode", false);
}

// The winning card is recorded first, then added to the hand if it is not there yet, and only then
// is the hand laid down. showHuPai relies on this order, since it turns up the last card of the
// hand for a win on a discard. A win without a known provider is shown as one on a discard.
void BrelMJGameScence::showWin(BrelMJPlayer& winner, BrelMJPlayer* provider, BYTE card) {
    const bool selfDrawn = provider == &winner;
    winner.setChiHuCard(card);
    // A drawn card is in the hand already, unless it came with a two-card kong.
    if (!selfDrawn || !winner.holdsNewCard()) winner.addNewInCard(card);
    winner.showHuPai(selfDrawn);
    winner.showStatusImagic(selfDrawn ? "ZiMo" : "Hu");
    if (selfDrawn) return winner.runAniZiMo();
    if (provider) provider->giveUpDiscard(card);
    winner.runAniDianPao();
}

void BrelMJGameScence::OnSubUserChiHu(const void* data, WORD size) {
    const auto win = readExact<CMD_S_ChiHu>(data, size);
    if (!win) return;
    if (BrelMJPlayer* winner = namedPlayer(win->wChiHuUser))
        showWin(*winner, namedPlayer(win->wProviderUser), win->cbChiHuCard);
}

void BrelMJGameScence::OnSubGameEnd(const void* data, WORD size) {
    const auto end = readExact<CMD_S_GameEnd>(data, size);
    if (!end) return;
    // The counts serve below as lengths into fixed arrays, so they are checked before anything is
    // shown.
    const bool fits = countsFit(end->cbCardCount, MAX_COUNT) && countsFit(end->cbWeaveCount, MAX_WEAVE);
    if (!VERIFY(fits, "final hands with more cards than the seats hold")) return;

    setWidgetsVisible(this, {"TuoGuanStateNode", "SelfActionNode"}, false);
    showJieSuanInfo(&*end);
    setGameState(BrelMJ_STATE_FREE);
    for (const auto& seat : m_seats) {
        // The message's arrays are ordered by chair, which need not be the order of m_seats.
        const int chair = seat->chair();
        const Cards cards(end->cbCardData[chair], end->cbCardCount[chair]);
        // The melds come from the message and not from the seat's own list. The chair is passed
        // along so that a pung can still point at its provider.
        seat->showHandCard({end->WeaveItemArray[chair], end->cbWeaveCount[chair]}, cards, chair);
        seat->showCard(cards);
    }
    removeWaringSound();
}

void BrelMJGameScence::OnSubTrustee(const void* data, WORD size) {
    const auto trustee = readExact<CMD_S_Trustee>(data, size);
    // A message of the wrong size gives a null seat, so one test covers both failures.
    BrelMJPlayer* seat = trustee ? namedPlayer(trustee->wChairID) : nullptr;
    if (!seat) return;
    seat->setTuoGuan(trustee->bTrustee != 0);
    if (seat->isLocal()) WidgetFun::setVisible(this, "TuoGuanStateNode", trustee->bTrustee != 0);
}
