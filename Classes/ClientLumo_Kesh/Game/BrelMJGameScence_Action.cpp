// Whose turn it is, what the local player is offered, and the answers, by hand or by themselves.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Classes/ClientLumo_Kesh/Game/BrelMJSoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/MoveExTxtTime.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <bit>

using engine::Node;
using engine::Point;
using namespace mahjong;

namespace {

constexpr float kTurnSeconds = 30;
constexpr float kOfferSeconds = 15;
// In a turn of 30 seconds the warning sounds after 27, in an offer of 15 after 12.
constexpr float kWarningSeconds = 3; ///< Before the time is up.
constexpr float kAutoWinSeconds = 2;

// The button appears when the offer has at least one bit of offeredBy; showsCard decides whether
// the offered card is pictured on it.
struct ActionButton {
    std::string_view name;
    DWORD offeredBy;
    bool showsCard;
};

/// In the order they stand in the row, after the pass button.
constexpr ActionButton kActionButtons[] = {
    {"BrelMJButton_ChiAction", BrelMJ_ANY_CHI, true},      {"BrelMJButton_PengAction", BrelMJ_ACTION_PENG, true},
    {"BrelMJButton_GangAction", BrelMJ_ACTION_GANG, true}, {"BrelMJButton_GangCS", BrelMJ_ACTION_CS_GANG, true},
    {"BrelMJButton_HuAction", BrelMJ_ANY_HU, true},        {"BrelMJButton_XiaoHuAction", BrelMJ_ACTION_XIAO_HU, false},
    {"BrelMJButton_BuAction", BrelMJ_ACTION_BU, false},
};

struct ChowOption {
    DWORD code;
    std::array<int, kSetSize> offsets; ///< From the claimed card, which is always shown in the middle.
};
// For a claimed 5, the first way shows 6 5 7, the second 4 5 6 and the third 3 5 4.
constexpr ChowOption kChowOptions[] = {
    {BrelMJ_ACTION_LEFT, {1, 0, 2}}, {BrelMJ_ACTION_CENTER, {-1, 0, 1}}, {BrelMJ_ACTION_RIGHT, {-2, 0, -1}}};

} // namespace

// Old automatic actions are removed before anything else, even when the chair proves not to exist.
// After a full run at most one of them is waiting, the claim of a win or the discard, besides the
// warning.
void BrelMJGameScence::setCurrentPlayer(int chair, DWORD actionMask, int card) {
    remmoveAutoAction();
    const BrelMJPlayer* seat = getPlayerByChairID(chair);
    if (!VERIFY(seat)) return;
    defaultPlayerActionState();
    m_currentChair = chair;

    const float seconds = actionMask != 0 ? kOfferSeconds : kTurnSeconds;
    // Only a real turn moves the pointer; an offer just asks a chair about a card.
    if (actionMask == 0) showTurnPointer(*seat);
    if (Node* countdown = widget("ActPlayerLastTime")) countdown->runAction(MoveExTxtTime::create(seconds));

    TimeManager* timers = TimeManager::Instance();
    // The previous turn's warning has to go before the new one is added, or both would sound.
    removeWaringSound();
    timers->addCerterTimeCB(&BrelMJGameScence::OnPlayWaring, this, seconds - kWarningSeconds);
    // The countdown and the warning run for whichever chair is asked; buttons and automatic
    // answers concern the local player alone.
    if (!seat->isLocal()) return;

    if (actionMask != 0) {
        // Kept for sendKong(), which reads it back when the button is tapped.
        setNotifiedCard(card);
        checkActionBtns(actionMask, card);
    }
    const bool winOffered = actionMask & BrelMJ_ANY_HU;
    if (winOffered && HaveOptionRule(BrelMJ_OPTION_AUTO_HU)) {
        // The row was filled just above but is hidden again, since the claim goes out by itself
        // and leaves nothing to choose.
        WidgetFun::setVisible(this, "SelfActionNode", false);
        timers->addCerterTimeCB(&BrelMJGameScence::HuPaiAutoAction, this, kAutoWinSeconds);
    }
    // While a win is on offer no discard is timed. With another offer the timer is set for 15
    // seconds, but AutoCard() gives way as long as the row of buttons is open.
    if (!winOffered && HaveOptionRule(BrelMJ_OPTION_AUTO_DISCARD))
        timers->addCerterTimeCB(&BrelMJGameScence::AutoCard, this, seconds);
}

void BrelMJGameScence::remmoveAutoAction() {
    TimeManager::Instance()->removeByFun(&BrelMJGameScence::HuPaiAutoAction, this);
    TimeManager::Instance()->removeByFun(&BrelMJGameScence::AutoCard, this);
}

void BrelMJGameScence::removeWaringSound() {
    TimeManager::Instance()->removeByFun(&BrelMJGameScence::OnPlayWaring, this);
}

// The conditions are tested again when the time is up, because the turn may have passed on or an
// offer may have opened since the timer was set. After that, sendDiscard() still refuses outside
// the playing state or when the turn's discard has gone.
void BrelMJGameScence::AutoCard() {
    if (!HaveOptionRule(BrelMJ_OPTION_AUTO_DISCARD) || m_currentChair != local().GetChairID()) return;
    if (WidgetFun::isWidgetVisble(this, "SelfActionNode")) return;
    sendDiscard(local().getNewInCard());
}

void BrelMJGameScence::HuPaiAutoAction() {
    BrelMJButton_HuAction(nullptr, nullptr);
}

void BrelMJGameScence::OnPlayWaring() {
    BrelMJSoundFun::playEffectEX("warning.mp3");
}

// Sends whatever m_kongDraw holds at the moment of the call, so the two cards must be stored
// before.
void BrelMJGameScence::AutoOutCSGangCard() {
    SendSocketData(SUB_C_OUT_CARD_CSGANG, m_kongDraw);
}

void BrelMJGameScence::checkActionBtns(DWORD mask, int card) {
    Node* row = widget("SelfActionNode");
    if (mask == 0 || !VERIFY(row)) return;
    hideIfPresent(row, {"BrelMJButton_GangAction:GangActionNode", "BrelMJButton_GangCS:GangActionNode",
                        "BrelMJButton_BuAction:GangActionNode"});
    WidgetFun::setVisible(this, "ChiCardBg", false);

    // The position is handed on by reference, and each shown button adds AddPos before it is
    // placed. Were StartPos at 0 and AddPos 100 wide, the pass button would stand at 100 and the
    // next shown one at 200; hidden buttons leave no gap.
    Point position = userPoint(row, "StartPos");
    checkActionBtn(true, "BrelMJButton_GuoAction", 0, position);
    for (const ActionButton& button : kActionButtons)
        checkActionBtn(mask & button.offeredBy, button.name, button.showsCard ? card : 0, position);
    row->setVisible(true);

    // The button and its card face can both be tapped, and the handler reads the data of the
    // tapped widget, so both carry the mask and the card.
    for (const std::string_view name : {"BrelMJButton_ChiAction", "BrelMJButton_ChiAction_Card"}) {
        Node* button = WidgetFun::getChildWidget(row, name);
        if (!button) continue;
        WidgetFun::setWidgetUserInfo(button, "Chi_Type", mask);
        WidgetFun::setWidgetUserInfo(button, "Chi_Card", card);
    }
    const bool smallWin = mask & BrelMJ_ACTION_XIAO_HU;
    // Written anew for each offer because the button is reused: a mark left from a small win would
    // send a later pass as the wrong message.
    WidgetFun::setWidgetUserInfo(row, "BrelMJButton_GuoAction", "IsXiaoHu", smallWin ? "XiaoHu" : "");
    // Has to follow the layout of the row, which makes the pass button visible. Its place at the
    // front stays empty.
    if ((mask & BrelMJ_ANY_HU) && HaveOptionRule(BrelMJ_OPTION_MUST_HU))
        WidgetFun::setVisible(row, "BrelMJButton_GuoAction", false);
}

void BrelMJGameScence::checkActionBtn(bool show, std::string_view name, int card, Point& position) {
    Node* row = widget("SelfActionNode");
    Node* button = WidgetFun::getChildWidget(row, name);
    WidgetFun::setVisible(button, show);
    if (!show) return;
    position += userPoint(row, "AddPos");
    WidgetFun::setPos(button, position);

    Node* face = WidgetFun::getChildWidget(button, std::string(name) + "_Card");
    if (!face) return;
    // Card 0 stands for no picture: the pass button and those without showsCard get it, and the
    // face is hidden.
    face->setVisible(card != 0);
    setActionBtnCard(face, card, WidgetFun::getWidgetUserInfo(row, "ImagicFront"));
}

void BrelMJGameScence::setActionBtnCard(Node* button, int card, std::string_view prefix) {
    if (button && card != 0) WidgetFun::setButtonImagic(button, cardImage(prefix, card), true);
}

// Expects two or three chows, since BrelMJButton_ChiAction() settles none and one by itself. They
// fill the places in table order without gaps: with the first and the third on offer, these take
// Temp1 and Temp2, and Temp3 is hidden.
void BrelMJGameScence::showChiCheckNode(Node* panel, BYTE type, BYTE card, int count) {
    const bool allThree = count == kSetSize;
    const std::string size = WidgetFun::getWidgetUserInfo(panel, allThree ? "ThreeSize" : "TowSize");
    WidgetFun::set9Size(panel, utility::parseSize(size));
    WidgetFun::setVisible(panel, "Chi_Card_Temp3", allThree);

    const std::string prefix = WidgetFun::getWidgetUserInfo(panel, "ImagicFront");
    int place = 0;
    for (const ChowOption& option : kChowOptions) {
        if (!(type & option.code)) continue;
        Node* node = WidgetFun::getChildWidget(panel, "Chi_Card_Temp" + std::to_string(++place));
        if (!node) continue;
        // Stored on the node around the three cards, where BrelMJButton_ChiCardList() looks it up
        // from the tapped card's parent; so any card of a set picks that set.
        WidgetFun::setWidgetUserInfo(node, "ChiIndex", option.code);
        for (std::size_t i = 0; i < option.offsets.size(); ++i) {
            Node* button = WidgetFun::getChildWidget(node, "BrelMJButton_ChiCard" + std::to_string(i));
            setActionBtnCard(button, card + option.offsets[i], prefix);
        }
    }
}

// Answers an offer and closes the row. Pass, chow, peng and win send card 0, as the code says
// enough, while a kong names its card. Removing the timers keeps an automatic claim from following
// an answer given by hand.
void BrelMJGameScence::sendOperateCMD(DWORD code, int card) {
    WidgetFun::setVisible(this, "SelfActionNode", false);
    SendSocketData(SUB_C_OPERATE_CARD, CMD_C_OperateCard{code, static_cast<BYTE>(card)});
    remmoveAutoAction();
}

void BrelMJGameScence::sendKong(DWORD code) {
    sendOperateCMD(code, local().getGangCard(notifiedCard()));
}

// A small win has a message of its own, for claiming and for passing alike. Unlike
// sendOperateCMD(), this leaves a waiting AutoCard() in place, so the time limit of the turn still
// holds.
void BrelMJGameScence::sendSmallWin(DWORD code) {
    WidgetFun::setVisible(this, "SelfActionNode", false);
    SendSocketData(SUB_C_XIAO_HU, CMD_C_XiaoHu{code, 0});
}

void BrelMJGameScence::BrelMJButton_Ready(Sender, WidgetUserInfo*) {
    sendReady();
    defaultState();
}

void BrelMJGameScence::BrelMJButton_GuoAction(Sender, WidgetUserInfo* info) {
    if (WidgetFun::getUserInfoValue(info, "IsXiaoHu") == "XiaoHu") return sendSmallWin(BrelMJ_ACTION_NULL);
    sendOperateCMD(BrelMJ_ACTION_NULL, 0);
}

void BrelMJGameScence::BrelMJButton_ChiAction(Sender, WidgetUserInfo* info) {
    const unsigned mask = utility::parseUInt(WidgetFun::getUserInfoValue(info, "Chi_Type"));
    const auto chows = static_cast<BYTE>(mask & BrelMJ_ANY_CHI);
    // Each bit is one way to form the chow. A single bit is itself the code to send, so the answer
    // goes out at once; two or three open the panel for a choice.
    const int count = std::popcount(chows);
    if (count == 1) return sendOperateCMD(chows, 0);
    if (count == 0) return;

    Node* panel = widget("ChiCardBg");
    WidgetFun::setVisible(panel, true);
    showChiCheckNode(panel, chows, static_cast<BYTE>(WidgetFun::getUserInfoInt(info, "Chi_Card")), count);
}

void BrelMJGameScence::BrelMJButton_ChiCardList(Sender sender, WidgetUserInfo*) {
    if (const Node* button = castNode<Node>(sender))
        sendOperateCMD(static_cast<DWORD>(userInt(button->parent(), "ChiIndex")), 0);
}

void BrelMJGameScence::BrelMJButton_QuXiaoTuoGuan(Sender, WidgetUserInfo*) {
    // Only sends the request. The TuoGuanStateNode panel is not hidden here, and touches on the
    // hand are refused while it shows.
    SendSocketData(SUB_C_TRUSTEE, CMD_C_Trustee{0});
}

void BrelMJGameScence::BrelMJButtonAction_ShowCard(Sender, WidgetUserInfo*) {
    for (const auto& seat : m_seats)
        seat->showHandCard();
    // Restarts the clock as a plain turn, without an offer, for the chair already in
    // m_currentChair.
    setCurrentPlayer(m_currentChair, 0, 0);
    setWidgetsVisible(this, {"TimeNode", "LastCardNode"}, true);
}

void BrelMJGameScence::BrelMJButtonAction_ShowNext(Sender, WidgetUserInfo*) {
    // NextValue holds only the low half of the first value, so the high half is now zero and
    // showSaiZi() takes its second branch.
    showSaiZi(utility::parseUInt(WidgetFun::getWidgetUserInfo(this, "SaiZiNode", "NextValue")));
}

// A value of 0x03050204 splits into 0x0305, shown now, and 0x0204, kept for the next call. If the
// high half is zero the low half is shown directly, and zero in both does nothing.
void BrelMJGameScence::showSaiZi(DWORD value) {
    Node* dice = widget("SaiZiNode");
    const auto first = static_cast<WORD>(value >> 16);
    const auto second = static_cast<WORD>(value);
    if (first != 0) {
        showDice(dice, first);
        WidgetFun::setWidgetUserInfo(dice, "NextValue", second);
        WidgetFun::runWidgetAction(dice, "ActionStart1");
    } else if (second != 0) {
        showDice(dice, second);
        WidgetFun::runWidgetAction(dice, "ActionStart2");
        // The banker is marked only with the second throw, not while the first is still showing.
        if (BrelMJPlayer* banker = getPlayerByChairID(m_bankerChair)) banker->setZhuang();
    }
}
