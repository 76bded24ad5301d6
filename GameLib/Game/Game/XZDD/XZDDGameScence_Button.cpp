// Whose turn it is, what the local player is offered, and the answers, by hand or by themselves.
#include "GameLib/Game/Game/Mahjong/CardNodes.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/MoveExTxtTime.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>
#include <utility>

using engine::Node;

namespace {

constexpr float kTurnSeconds = 15;

// A button is offered when the mask shares at least one bit with offeredBy, so one entry may
// answer to several bits at once.
struct ActionButton {
    std::string_view name;
    BYTE offeredBy;
};

/// From left to right; the pass button follows.
constexpr ActionButton kActionButtons[] = {{"XZDDButton_HuAction", XZDD_ANY_HU},
                                           {"XZDDButton_GangAction", XZDD_ACTION_GANG},
                                           {"XZDDButton_PengAction", XZDD_ACTION_PENG}};
/// From one button of the row to the next; the pass button stands at the row's origin.
constexpr float kRowStep = 124;

} // namespace

// Ties widget names of the layout to the methods that answer them; a name must match its widget
// exactly. The talk button is the only one bound twice: TalkEnd through the table like the others,
// and TalkBegin for the moment of the press.
void XZDDGameScence::initButton() {
    using Table = XZDDGameScence;
    static constexpr std::pair<std::string_view, ButtonMethod<Table>> kButtons[] = {
        {"XZDDButton_Ready", &Table::XZDDButton_Ready},
        {"XZDDButton_GuoAction", &Table::XZDDButton_GuoAction},
        {"XZDDButton_GangAction", &Table::XZDDButton_GangAction},
        {"XZDDButton_PengAction", &Table::XZDDButton_PengAction},
        {"XZDDButton_HuAction", &Table::XZDDButton_HuAction},
        {"XZDDButtonAction_ShowCard", &Table::XZDDButtonAction_ShowCard},
        {"XZDDButtonAction_ShowNext", &Table::XZDDButtonAction_ShowNext},
        {"XZDDButtonAction_HuanPaiChengDu", &Table::XZDDButtonAction_HuanPaiChengDu},
        {"XZDDButton_JieSuanShare", &Table::XZDDButton_JieSuanShare},
        {"XZDDButton_JieSuanStart", &Table::XZDDButton_JieSuanStart},
        {"XZDDButton_JieSuanClose", &Table::XZDDButton_JieSuanClose},
        {"XZDDButton_ReChoice", &Table::XZDDButton_ReChoice},
        {"XZDDButton_OkChoice", &Table::XZDDButton_OkChoice},
        {"XZDDButton_Set", &Table::XZDDButton_Set},
        {"XZDDButton_QueWan", &Table::XZDDButton_QueWan},
        {"XZDDButton_QueTong", &Table::XZDDButton_QueTong},
        {"XZDDButton_QueTiao", &Table::XZDDButton_QueTiao},
        {"XZDDButton_OnceAgain", &Table::XZDDButton_OnceAgain},
        {"XZDDButton_RoomHead", &Table::XZDDButton_RoomHead},
        {"XZDDButton_Talk", &Table::XZDDButton_TalkEnd},
        {"Button_Master", &Table::LumoMJButton_Master},
        {"Button_MasterClose", &Table::Button_MasterClose},
        {"QeltMJ_MASTER_LEFTCARD", &Table::QeltMJ_MASTER_LEFTCARD},
    };
    for (const auto& [name, handler] : kButtons)
        bindButton(name, this, handler);
    bindButtonPress("XZDDButton_Talk", bindButtonHandler(this, &Table::XZDDButton_TalkBegin));
}

// Moves the turn to a chair and restarts its countdown. A mask of 0 means a plain turn and shows
// the pointer; any other mask means offers, which appear only if the chair is the local player's.
// A chair without a player changes nothing, so m_iCurrentUser keeps its last value.
void XZDDGameScence::setCurrentPlayer(int chair, int actionMask, int actionCard) {
    const XZDDPlayer* seat = namedPlayer(chair);
    if (!seat) return;
    m_iCurrentUser = chair;

    // Countdowns that still run go on, but the newest writes last.
    if (Node* countdown = widget("ActPlayerLastTime")) countdown->runAction(MoveExTxtTime::create(kTurnSeconds));
    // Hidden before the branches below, so that neither the previous turn nor a turn with offers
    // leaves a pointer standing.
    hideTurnPointers();
    if (actionMask == 0) return showTurnPointer(*seat);
    if (!seat->isLocal()) return;
    showActionRow(actionMask, actionCard);
    // Kept for XZDDButton_GangAction, which needs the card long after this call has ended. A mask
    // of 0 returns earlier and leaves the former card in place.
    setNotifiedCard(actionCard);
}

// Lays the offered buttons out without gaps, ending at the pass button, which is part of the row
// whatever the mask holds.
void XZDDGameScence::showActionRow(int actionMask, int card) {
    const auto offered = [=](const ActionButton& button) { return (actionMask & button.offeredBy) != 0; };
    Node* row = widget("SelfActionNode");
    WidgetFun::setVisible(row, true);

    const std::string prefix = WidgetFun::getWidgetUserInfo(row, "ImagicFront");
    // Starts one step to the left for each offered button. With Hu and Peng offered, x starts at
    // -248: Hu stands at -248, Peng at -124 and the pass button at 0, while Gang is hidden and
    // takes no room.
    float x = -kRowStep * static_cast<float>(std::ranges::count_if(kActionButtons, offered));
    for (const ActionButton& button : kActionButtons) {
        WidgetFun::setVisible(row, button.name, offered(button));
        if (!offered(button)) continue;
        WidgetFun::setPos(row, button.name, {x, 0});
        x += kRowStep;
        // The card that the offer is about, as on the other table's buttons.
        Node* face = WidgetFun::getChildWidget(row, std::string(button.name) + "_Card");
        // Card 0 stands for "no particular card", as when restoreTurn brings back a turn, and
        // leaves the face as it was.
        if (face && card != 0) WidgetFun::setButtonImagic(face, mahjong::cardImage(prefix, card), true);
    }
    WidgetFun::setPos(row, "XZDDButton_GuoAction", {0, 0});
}

// Hiding only changes visibility and returns before the actions are stopped, so a countdown that
// runs goes on unseen. Showing stops it first, so that a single countdown writes the text.
void XZDDGameScence::showClock(int seconds, bool show) {
    Node* countdown = widget("ActPlayerLastTime");
    if (!VERIFY(countdown)) return;
    countdown->setVisible(show);
    if (!show) return;
    countdown->stopAllActions();
    // The countdown gets one second more than asked for: 10 makes it 11.
    countdown->runAction(MoveExTxtTime::create(static_cast<float>(seconds) + 1));
}

// Runs a countdown on any label and hands the callback over to it. Stopping the label's actions
// first drops an earlier countdown together with its callback, so one label never has two of them
// waiting.
void XZDDGameScence::showClockTimeCallBack(std::string_view widgetName, int seconds, std::function<void()> callback,
                                           float trigger) {
    Node* label = widget(widgetName);
    if (!VERIFY(label)) return;
    const auto from = static_cast<float>(seconds);
    label->stopAllActions();
    label->runAction(MoveExTxtTimeCallBack::create(from, from, 0, std::move(callback), trigger));
}

// Stops a countdown started by showClockTimeCallBack before it can call back. The label keeps its
// text and visibility.
void XZDDGameScence::killClock(std::string_view widgetName) {
    if (Node* node = widget(widgetName); VERIFY(node)) node->stopAllActions();
}

void XZDDGameScence::showSaiZi(unsigned value) {
    mahjong::showDice(widget("SaiZiNode"), static_cast<WORD>(value));
    WidgetFun::runWidgetAction(this, "SaiZiNode", "ActionStart2");
    showBanker();
}

void XZDDGameScence::XZDDButtonAction_HuanPaiChengDu(Sender, WidgetUserInfo*) {
    m_pLocal->setHuanPai_ChengDu();
    tintAfterSwap();
}

// Unlike showSaiZi, this plays the dice action of the swap and leaves the banker's mark alone.
void XZDDGameScence::showSaiZi_HuanPai(WORD value) {
    mahjong::showDice(widget("SaiZiNode"), value);
    WidgetFun::runWidgetAction(this, "SaiZiNode", "ActionStart_HuanPai");
}

// The common end of passing and of a kong, whether tapped or timed. It clears the wait for the
// player's own move, which keeps noteOwnMove quiet, and takes the offers off the table.
void XZDDGameScence::sendOperation(BYTE code, BYTE card) {
    SendSocketData(XZDD_SUB_C_OPERATE_CARD, XZDD_CMD_C_OperateCard{code, card});
    m_bAwaitsOwnMove = false;
    WidgetFun::setVisible(this, "SelfActionNode", false);
    // Without this, the answer scheduled by answerLater could still follow one given by hand.
    remmoveAutoAction();
}

// Both checks also hold for the timed discard from OnAutoOutCard. The state is tested first, so
// takeDiscard is not even called outside of play.
void XZDDGameScence::sendDiscard(BYTE card) {
    if (m_nGameState != XZDD_STATE_PLAYING || !takeDiscard()) return;
    SendSocketData(XZDD_SUB_C_OUT_CARD, XZDD_CMD_C_OutCard{card});
    m_bAwaitsOwnMove = false;
}

// Tells the player that a move was made for them. sendOperation and sendDiscard clear the flag, so
// the notice appears only if neither has run since it was set; reading and clearing in one step
// keeps it from showing twice.
void XZDDGameScence::noteOwnMove() {
    if (std::exchange(m_bAwaitsOwnMove, false)) NoticeMsg::Instance()->ShowTopMsgByScript("XZDDPlayedForYou");
}

// Darkens the hand and lets OnAutoOperate answer after kAutoPlaySeconds. The mask travels with the
// timer, so the answer rests on the offer as it was when scheduled.
void XZDDGameScence::answerLater(BYTE actionMask) {
    m_pLocal->blackAllHandCard(true);
    TimeManager::Instance()->addCerterTimeInt(&XZDDGameScence::OnAutoOperate, this, kAutoPlaySeconds, actionMask);
}

// Uses a timer of its own: remmoveAutoAction takes back the answers of answerLater, not this
// discard.
void XZDDGameScence::discardLater(BYTE card) {
    m_pLocal->blackAllHandCard(true);
    TimeManager::Instance()->addCerterTimeInt(&XZDDGameScence::OnAutoOutCard, this, kAutoPlaySeconds, card);
}

// Takes the win before the kong and passes on everything else. An offer of Peng alone is therefore
// declined. The handlers ignore their arguments, which is why null will do.
void XZDDGameScence::OnAutoOperate(int actionMask) {
    if (actionMask & XZDD_ANY_HU) return XZDDButton_HuAction(nullptr, nullptr);
    if (actionMask & XZDD_ACTION_GANG) return XZDDButton_GangAction(nullptr, nullptr);
    XZDDButton_GuoAction(nullptr, nullptr);
}

void XZDDGameScence::OnAutoOutCard(int card) {
    sendDiscard(static_cast<BYTE>(card));
}

// The timer is found by method and object, so both must be the same as in answerLater.
void XZDDGameScence::remmoveAutoAction() {
    TimeManager::Instance()->removeByFunInt(&XZDDGameScence::OnAutoOperate, this);
}

// A status of US_READY or above means the player has already reported, and a further tap neither
// sends again nor clears the table.
void XZDDGameScence::XZDDButton_Ready(Sender, WidgetUserInfo*) {
    if (m_pLocal->GetUserStatus() >= US_READY) return;
    sendReady();
    defaultState();
}

// If the turn falls back to the local player after the pass, the pointer and countdown are brought
// back at once. The mask of 0 leaves the row of offers untouched; sendOperation then hides it.
void XZDDGameScence::XZDDButton_GuoAction(Sender, WidgetUserInfo*) {
    if (m_wResumeUser == m_pLocal->GetChairID()) setCurrentPlayer(m_wResumeUser, 0, 0);
    sendOperation(XZDD_ACTION_NULL, 0);
}

// The notified card may be 0 after restoreTurn, so the card to send is left to getGangCard.
void XZDDGameScence::XZDDButton_GangAction(Sender, WidgetUserInfo*) {
    sendOperation(XZDD_ACTION_GANG, m_pLocal->getGangCard(notifiedCard()));
}

void XZDDGameScence::XZDDButton_ReChoice(Sender, WidgetUserInfo*) {
    m_pLocal->blackAllHandCard(false);
    m_pLocal->seatDownCard();
}

// Until getHuanCards can supply the cards, the tap does nothing and the panel stays open for the
// choice to go on.
void XZDDGameScence::XZDDButton_OkChoice(Sender, WidgetUserInfo*) {
    XZDD_HuanCards cards{};
    if (!m_pLocal->getHuanCards(cards)) return;
    utility::log("XZDDGameScence::XZDDButton_OkChoice%d %d %d", cards[0], cards[1], cards[2]);
    SendSocketData(XZDD_SUB_C_HUAN_PAI, XZDD_CMD_C_HuanPai{cards, m_pLocal->getMastKindColor()});
    WidgetFun::setVisible(this, "ExchangeCardNode", false);
}

// Only the first call counts: the flag is read and set in one step, so a second tap sends nothing
// and leaves the chosen suit alone.
void XZDDGameScence::chooseMissingSuit(BYTE colour) {
    if (std::exchange(m_bQueSent, true)) return;
    m_pLocal->setQueColor(colour);
    m_pLocal->showXuanQue(false);
    m_pLocal->showQueIconAni_Reset();
    // Reads the suit back from the seat, so the server is told what the seat really holds.
    SendSocketData(XZDD_SUB_C_XUAN_QUE, XZDD_CMD_C_XuanQue{m_pLocal->getQueColor()});
}

void XZDDGameScence::XZDDButton_Set(Sender, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "GameSetPlane", true);
}

void XZDDGameScence::XZDDButton_RoomHead(Sender sender, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "GameRoomUserInfo", true);
    // The index is kept on the parent of the tapped head, hence the step up before it is read.
    const Node* head = castNode<Node>(sender);
    if (head && head->parent()) showRoomUserInfo(mahjong::userInt(head->parent(), "PlayerIndex"));
}

// A press during a recording cancels it instead of starting a second one.
void XZDDGameScence::XZDDButton_TalkBegin(Sender, WidgetUserInfo*) {
    if (m_talk.isRecording()) return m_talk.cancelRecording();
    SoundFun::Instance()->PaseEffectMusic();
    m_talk.startRecording();
}

// Also called directly by OnHuanPaiScence. m_iCurrentUser must name a seated player by then, or
// setCurrentPlayer returns without a pointer or countdown.
void XZDDGameScence::XZDDButtonAction_ShowCard(Sender, WidgetUserInfo*) {
    for (const auto& seat : m_pPlayer)
        seat->showHandCard();
    setCurrentPlayer(m_iCurrentUser, 0, 0);
    setWidgetsVisible(this, {"TimeNode", "LastCardNode"}, true);
}

// The value of the dice waits as text in the "NextValue" entry of the dice node, and must be there
// before this runs.
void XZDDGameScence::XZDDButtonAction_ShowNext(Sender, WidgetUserInfo*) {
    showSaiZi(utility::parseUInt(WidgetFun::getWidgetUserInfo(this, "SaiZiNode", "NextValue")));
}
