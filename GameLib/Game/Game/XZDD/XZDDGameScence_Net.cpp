// What the table does with the server's messages. One of the wrong size is ignored.
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

using namespace mahjong;

namespace {

/// Between the notice and the choice of the missing suit, for the player to look at the new cards.
constexpr float kMissingSuitDelaySeconds = 2;

} // namespace

void XZDDGameScence::initNet() {
    using Table = XZDDGameScence;
    addNetCB(XZDD_SUB_S_GAME_START, this, &Table::OnSubGameStart, "XZDDGameScence::OnSubGameStart");
    addNetCB(XZDD_SUB_S_OUT_CARD, this, &Table::OnSubOutCard, "XZDDGameScence::OnSubOutCard");
    addNetCB(XZDD_SUB_S_SEND_CARD, this, &Table::OnSubSendCard, "XZDDGameScence::OnSubSendCard");
    addNetCB(XZDD_SUB_S_OPERATE_NOTIFY, this, &Table::OnSubOperateNotify, "XZDDGameScence::OnSubOperateNotify");
    addNetCB(XZDD_SUB_S_OPERATE_RESULT, this, &Table::OnSubOperateResult, "XZDDGameScence::OnSubOperateResult");
    addNetCB(XZDD_SUB_S_GAME_END, this, &Table::OnSubGameEnd, "XZDDGameScence::OnSubGameEnd");
    addNetCB(XZDD_SUB_S_TRUSTEE, this, &Table::OnSubTrustee, "XZDDGameScence::OnSubTrustee");
    addNetCB(XZDD_SUB_S_CHI_HU, this, &Table::OnSubUserChiHu, "XZDDGameScence::OnSubUserChiHu");
    addNetCB(XZDD_SUB_S_GANG_SCORE, this, &Table::OnSubGangScore, "XZDDGameScence::OnSubGangScore");
    addNetCB(XZDD_SUB_S_HUAN_PAI, this, &Table::OnSubHuanPai, "XZDDGameScence::OnSubHuanPai");
    addNetCB(XZDD_SUB_S_XUAN_QUE_NOTICE, this, &Table::OnSubXuanQueNotice, "XZDDGameScence::OnSubXuanQueNotice");
    addNetCB(XZDD_SUB_S_XUAN_QUE, this, &Table::OnSubXuanQue, "XZDDGameScence::OnSubXuanQue");
    addNetCB(XZDD_SUB_S_HUAN_PAI_CHENG_DU, this, &Table::OnSubHuanPaiChengDu, "XZDDGameScence::OnSubHuanPaiChengDu");
    addNetCB(XZDD_SUB_S_HUAN_PAI_NOTICE, this, &Table::OnSubHuanPaiNotice, "XZDDGameScence::OnSubHuanPaiNotice");
    addNetCB(XZDD_SUB_S_MASTER_HANDCARD, this, &Table::OnMasterHandCard, "XZDDGameScence::OnMasterHandCard");
    addNetCB(XZDD_SUB_S_MASTER_LEFTCARD, this, &Table::OnMasterLeftCard, "XZDDGameScence::OnMasterLeftCard");
}

void XZDDGameScence::OnSubGameStart(const void* data, WORD size) {
    const auto start = readExact<XZDD_CMD_S_GameStart>(data, size);
    if (!start) return;

    defaultState();
    m_iBankerUser = start->wBankerUser;
    m_iCurrentUser = start->wCurrentUser;
    m_iXuanQueTime = start->cbXuanQueTime;
    WidgetFun::setText(this, "LastCardCout", start->cbLeftCardCount);
    for (const auto& seat : m_pPlayer) {
        seat->setHandCard(start->cbCardData);
        seat->startGame();
    }
    showBanker();
    XZDDButtonAction_ShowCard(nullptr, nullptr);
    m_nGameState = XZDD_STATE_START;
    showHints();
}

void XZDDGameScence::OnSubOutCard(const void* data, WORD size) {
    const auto discard = readExact<XZDD_CMD_S_OutCard>(data, size);
    XZDDPlayer* seat = discard ? namedPlayer(discard->wOutCardUser) : nullptr;
    if (!seat) return;

    if (seat->isLocal()) noteOwnMove();
    hideEnlargedDiscards();
    seat->sendOutCard(discard->cbOutCardData);
    seat->blackAllHandCard(true);
    defaultPlayerActionState();
    if (seat->isLocal()) showHints();
}

void XZDDGameScence::OnSubSendCard(const void* data, WORD size) {
    const auto draw = readExact<XZDD_CMD_S_SendCard>(data, size);
    XZDDPlayer* seat = draw ? namedPlayer(draw->wCurrentUser) : nullptr;
    if (!seat) return;

    WidgetFun::setVisible(this, "SelfActionNode", false);
    setCurrentPlayer(draw->wCurrentUser, draw->cbActionMask, draw->cbCardData);
    // A card that the seat refuses did not leave the wall either.
    if (draw->cbCardData != 0 && seat->addNewInCard(draw->cbCardData)) countDownWall(1);

    if (!seat->isLocal()) {
        m_pLocal->blackAllHandCard(true);
    } else if (!draw->bHasHu) {
        m_pLocal->blackHandCardByQueColor();
        awaitOwnMove();
    } else {
        m_pLocal->setHasHu(true);
        draw->cbActionMask != 0 ? answerLater(draw->cbActionMask) : discardLater(draw->cbCardData);
    }
    m_nGameState = XZDD_STATE_PLAYING;
}

void XZDDGameScence::OnSubOperateNotify(const void* data, WORD size) {
    const auto offer = readExact<XZDD_CMD_S_OperateNotify>(data, size);
    if (!offer) return;
    m_wResumeUser = offer->wResumeUser;
    setCurrentPlayer(m_pLocal->GetChairID(), offer->cbActionMask, offer->cbActionCard);
    offer->bHasHu ? answerLater(offer->cbActionMask) : awaitOwnMove();
}

void XZDDGameScence::OnSubOperateResult(const void* data, WORD size) {
    const auto result = readExact<XZDD_CMD_S_OperateResult>(data, size);
    XZDDPlayer* seat = result ? namedPlayer(result->wOperateUser) : nullptr;
    if (!seat || !seat->setOperateResoult(&*result)) return;

    if (seat->isLocal()) {
        noteOwnMove();
        seat->blackHandCardByQueColor();
        // A kong's replacement comes as a draw; after a pung the player discards.
        if (result->cbOperateCode == XZDD_ACTION_PENG) awaitOwnMove();
    }
    if (XZDDPlayer* provider = namedPlayer(result->wProvideUser)) provider->giveUpDiscard(result->cbOperateCard);
    setCurrentPlayer(result->wOperateUser, 0, 0);
    WidgetFun::setVisible(this, "SelfActionNode", false);
}

void XZDDGameScence::showWin(XZDDPlayer& winner, XZDDPlayer& provider, BYTE card) {
    winner.showEffect("Hu");
    winner.setChiHuCard(card);
    if (&winner == &provider) {
        winner.showStatusImagic("ZiMo");
        winner.runAniZiMo();
        winner.removeHandCard(card);
    } else {
        winner.showStatusImagic("Hu");
        provider.giveUpDiscard(card);
        provider.runAniDianPao();
    }
}

void XZDDGameScence::OnSubUserChiHu(const void* data, WORD size) {
    const auto win = readComplete<XZDD_CMD_S_ChiHu>(data, size);
    if (!win) return;
    XZDDPlayer* winner = namedPlayer(win->wChiHuUser);
    XZDDPlayer* provider = namedPlayer(win->wProviderUser);
    if (!winner || !provider) return;

    if (winner->isLocal()) {
        noteOwnMove();
        // The table plays for a winner, whose hand stays as it is: there is nothing more to wait for.
        winner->hideTingCard();
    }
    showWin(*winner, *provider, win->cbChiHuCard);
    winner->showHuPai(!winner->isLocal());
    if (!hasRule(XZDD_RULE_HIDE_WIN_SCORES)) showPayments(win->lGameScore);
    winner->setHasHu(true);
}

void XZDDGameScence::OnSubGangScore(const void* data, WORD size) {
    if (const auto payment = readComplete<XZDD_CMD_S_GangScore>(data, size)) showPayments(payment->lGameScore);
}

void XZDDGameScence::showPayments(const std::vector<SCORE>& byChair) {
    for (int chair = 0; chair < MAX_PLAYER; ++chair)
        getPlayerByChairID(chair)->showAddGold(shownScore(byChair[static_cast<std::size_t>(chair)]));
}

void XZDDGameScence::showHuanPai() {
    WidgetFun::setVisible(this, "ExchangeCardNode", true);
    m_pLocal->showHuanPai(XZDDPlayer::HUAN_PAI_CHENG_DU);
    m_nGameState = XZDD_STATE_HUANPAI;
}

void XZDDGameScence::OnSubHuanPai(const void* data, WORD size) {
    const auto swap = readExact<XZDD_CMD_S_HuanPai>(data, size);
    if (!swap) return;
    if (swap->wChairID == getSelfChairID()) {
        m_pLocal->setHuanPai(swap->cbHuanCard);
        tintAfterSwap();
    }
    WidgetFun::setVisible(this, "ExchangeCardNode", false);
}

void XZDDGameScence::tintAfterSwap() {
    if (m_nGameState == XZDD_STATE_PLAYING) {
        const bool mayDiscard = m_iCurrentUser == m_pLocal->GetChairID() && !m_pLocal->getHasHu();
        mayDiscard ? m_pLocal->blackHandCardByQueColor() : m_pLocal->blackAllHandCard(true);
    } else if (WidgetFun::isWidgetVisble(m_pLocal->getPlayerNode(), "XuanQueNode")) {
        m_pLocal->blackAllHandCard(true);
    }
}

void XZDDGameScence::OnSubHuanPaiChengDu(const void* data, WORD size) {
    const auto swap = readExact<XZDD_CMD_S_HuanPaiChengDu>(data, size);
    if (!swap) return;
    showSaiZi_HuanPai(swap->wSiceCount);
    if (swap->wChairID == getSelfChairID()) {
        m_pLocal->saveRemoveHuanPai(swap->cbRemoveCard);
        m_pLocal->saveHuanPai(swap->cbHuanCard);
    }
    WidgetFun::setVisible(this, "ExchangeCardNode", false);
}

void XZDDGameScence::OnSubXuanQueNotice(const void* data, WORD size) {
    const auto notice = readExact<XZDD_CMD_S_XuanQueNotice>(data, size);
    if (!notice) return;
    m_iXuanQueTime = notice->cbXuanQueTime;
    if (notice->wChairID == getSelfChairID()) m_pLocal->setQueColor(notice->cbQueColor);
    TimeManager::Instance()->addCerterTimeCB(&XZDDGameScence::DoXuanQueNotice, this, kMissingSuitDelaySeconds);
}

void XZDDGameScence::DoXuanQueNotice() {
    m_bQueSent = false;
    showClockTimeCallBack(
        "ActPlayerLastTime", m_iXuanQueTime, [this] { XuanQueTimeOut(); }, 0);
    for (const auto& seat : m_pPlayer) {
        seat->showXuanQue(true);
        seat->blackAllHandCard(true);
    }
}

void XZDDGameScence::XuanQueTimeOut() {
    // In a private room the player must choose; elsewhere a choice he has made already stands.
    if (IsPrivateGame() || m_bQueSent) return;
    m_bQueSent = true;
    const BYTE colour = m_pLocal->getQueColor();
    utility::log("Send XuanQue Color int :%d", colour);
    utility::log("Send XuanQue Color byty:%d", colour);
    SendSocketData(XZDD_SUB_C_XUAN_QUE, XZDD_CMD_C_XuanQue{colour});
}

void XZDDGameScence::OnSubXuanQue(const void* data, WORD size) {
    const auto chosen = readExact<XZDD_CMD_S_XuanQue>(data, size);
    if (!chosen) return;
    // A choice that has not opened yet would open over the hand in play, and nothing would close it.
    TimeManager::Instance()->removeByFun(&XZDDGameScence::DoXuanQueNotice, this);
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        utility::log(" user chairid :%d", chair);
        utility::log(" user nQueColor:%d", chosen->cbQueColor[chair]);
        XZDDPlayer& seat = *getPlayerByChairID(chair);
        seat.setQueColor(chosen->cbQueColor[chair]);
        seat.showQueIconAni();
        seat.showXuanQue(false);
    }
}
