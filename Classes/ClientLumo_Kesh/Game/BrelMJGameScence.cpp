// Building, showing and resetting the table.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"

#include "Classes/ClientLumo_Kesh/Game/BrelMJSoundFun.h"
#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Widget/WidgetFun.h"

namespace {

constexpr float kDiscardHeight = 210;

/// After each of these, the server has dealt with the local player's discard, if one was on its way.
constexpr int kPlayMovesOn[] = {SUB_S_GAME_START,     SUB_S_OUT_CARD,       SUB_S_SEND_CARD, SUB_S_SEND_CARD_CSGANG,
                                SUB_S_OPERATE_NOTIFY, SUB_S_OPERATE_RESULT, SUB_S_GAME_END,  SUB_S_CHI_HU};

constexpr TalkPanel::Names kTalkNames{"BrelMJGameTalkListItem", "BrelMJButton_BiaoQing", "GameBrelMJ/Talk/EE",
                                      BrelMJSoundFun::getDefineSound};

} // namespace

// Both public constructors delegate here. The unnamed null pointer does nothing but tell this
// overload from the one that takes an int and goes on to build the table.
BrelMJGameScence::BrelMJGameScence(DWORD variant, DWORD options, std::nullptr_t)
    : MahjongTable(variant, options, kDiscardHeight, kPlayMovesOn), m_talk(*this, kTalkNames) {}

BrelMJGameScence::BrelMJGameScence(int variant, DWORD options)
    : BrelMJGameScence(static_cast<DWORD>(variant), options, nullptr) {
    // The delegated constructor has finished by now, so m_talk, m_settings and m_replay exist and
    // init() may use them.
    init();
}

BrelMJGameScence::BrelMJGameScence() : BrelMJGameScence(0, 0, nullptr) {
    FAIL_CHECK();
}

// The layouts are read first, because the seats and the buttons are looked up by name among the
// widgets that come from them. A failing base stops the rest, so no seat exists then.
bool BrelMJGameScence::init() {
    if (!GameBase::init()) return false;
    buildLayout();
    m_talk.init();
    initPrivate();
    // The index counts places on the screen, not chairs: seat 0 is the local player, as local()
    // relies on.
    for (int view = 0; view < MAX_PLAYER; ++view) {
        m_seats[static_cast<std::size_t>(view)] =
            std::make_unique<BrelMJPlayer>(view, widget("Player" + std::to_string(view)), *this);
    }
    bindButton("BrelMJButton_GameExit", this, &GameBase::Button_ExitGameBase);
    initButton();
    initNet();
    initTouch();
    initSetButton();
    return true;
}

// The common layout goes onto the table itself, and the variant's layout into a node found by name
// afterwards, so the two reads cannot change places. Variant 2 takes the HZ file, 3 the THJ file,
// and every other value, 0 included, the Lumo file.
void BrelMJGameScence::buildLayout() {
    readLayout("GameBrelMJ/xml/GameScence.xml", this);
    readTexts("GameBrelMJ/xml/ScriptValueStr.xml");

    Node* parent = widget("GameTypeScenceNode");
    if (!VERIFY(parent)) return;
    const char* file = isHZ()    ? "GameBrelMJ/xml/GameScence_HZ.xml"
                       : isTHJ() ? "GameBrelMJ/xml/GameScence_THJ.xml"
                                 : "GameBrelMJ/xml/GameScence_Lumo.xml";
    readLayout(file, parent);
    if (isHZ() || isTHJ()) readLayout("GameBrelMJ/xml/GameSetScence.xml", parent);
}

void BrelMJGameScence::initButton() {
    using Table = BrelMJGameScence;
    // A button and the card face on it, named with "_Card", share one handler, so a tap on either
    // counts the same. The three ChiCard buttons share one as well, which learns the choice from
    // the node around the tapped card.
    static constexpr std::pair<std::string_view, ButtonMethod<Table>> kButtons[] = {
        {"BrelMJButton_Ready", &Table::BrelMJButton_Ready},
        {"BrelMJButton_GuoAction", &Table::BrelMJButton_GuoAction},
        {"BrelMJButton_GangAction", &Table::BrelMJButton_GangAction},
        {"BrelMJButton_GangAction_Card", &Table::BrelMJButton_GangAction},
        {"BrelMJButton_PengAction", &Table::BrelMJButton_PengAction},
        {"BrelMJButton_PengAction_Card", &Table::BrelMJButton_PengAction},
        {"BrelMJButton_ChiAction", &Table::BrelMJButton_ChiAction},
        {"BrelMJButton_ChiAction_Card", &Table::BrelMJButton_ChiAction},
        {"BrelMJButton_HuAction", &Table::BrelMJButton_HuAction},
        {"BrelMJButton_HuAction_Card", &Table::BrelMJButton_HuAction},
        {"BrelMJButton_XiaoHuAction", &Table::BrelMJButton_XiaoHuAction},
        {"BrelMJButton_GangCS", &Table::BrelMJButton_GangCS},
        {"BrelMJButton_GangCS_Card", &Table::BrelMJButton_GangCS},
        {"BrelMJButton_BuAction", &Table::BrelMJButton_BuAction},
        {"BrelMJButton_ChiCard0", &Table::BrelMJButton_ChiCardList},
        {"BrelMJButton_ChiCard1", &Table::BrelMJButton_ChiCardList},
        {"BrelMJButton_ChiCard2", &Table::BrelMJButton_ChiCardList},
        {"BrelMJButton_QuXiaoTuoGuan", &Table::BrelMJButton_QuXiaoTuoGuan},
        {"BrelMJButtonAction_ShowCard", &Table::BrelMJButtonAction_ShowCard},
        {"BrelMJButtonAction_ShowNext", &Table::BrelMJButtonAction_ShowNext},
        {"BrelMJButton_JieSuanShare", &Table::BrelMJButton_JieSuanShare},
        {"BrelMJButton_JieSuanStart", &Table::BrelMJButton_JieSuanStart},
        {"BrelMJButton_JieSuanClose", &Table::BrelMJButton_JieSuanClose},
        {"BrelMJButton_Talk", &Table::BrelMJButton_TalkEnd},
    };
    for (const auto& [name, handler] : kButtons)
        bindButton(name, this, handler);
    // The talk button is bound twice: the press begins a recording here, and the ordinary binding
    // in the list above ends it.
    bindButtonPress("BrelMJButton_Talk", bindButtonHandler(this, &Table::BrelMJButton_TalkBegin));

    // The master's controls belong to the other table; should a layout of this one carry them, they do nothing.
    static constexpr std::string_view kMasterButtons[] = {
        "Button_Master",  "Button_MasterClose", "QeltMJ_MASTER_LEFTCARD", "MasterZhaNiao1", "MasterZhaNiao2",
        "MasterZhaNiao3", "MasterZhaNiao4",     "MasterZhaNiao5",         "MasterZhaNiao6"};
    for (const std::string_view name : kMasterButtons)
        bindButton(name, [](RefCounted*, WidgetUserInfo*) {});
}

void BrelMJGameScence::initTouch() {
    addChild(engine::makeInitialised<BrelMJTouchScence>(*this));
}

void BrelMJGameScence::initSetButton() {
    // If the panel cannot be set up, the sliders stay unbound and the stored setting is not
    // applied from here.
    if (!m_settings.init("BrelMJ_Button_GameSet", "BrelMJ_Button_HideSet")) return;
    bindButton("BrelMJ_SetBarSider1", SettingsPanel::SetBarSider1);
    bindButton("BrelMJ_SetBarSider2", SettingsPanel::SetBarSider2);
    // Stored as text: with nothing stored it reads "1", and anything other than "0" switches it
    // on.
    BrelMJSoundFun::setPuTong(engine::Settings::instance().text("Hua", "1") != "0");
}

// The same table serves one game after another, so what the last one left is undone here: the
// seats are vacated, the room's panels hidden and the main plane shown, before defaultState()
// clears what belongs to a hand.
void BrelMJGameScence::EnterScence() {
    for (const auto& seat : m_seats)
        seat->PlayerLeave();
    WidgetFun::setVisible(this, "PrivateInfo", false);
    hideAndCancelShow(widget("PrivateEndPlane"));
    setWidgetsVisible(this, {"GameBrelMJPlane", "GoldRoomInfo"}, true);
    if (Node* talk = WidgetFun::getChildWidget(this, "TalkButtons")) talk->setVisible(true); // A replay hides them.
    hideIfPresent(this, {"BrelMJButton_CB_SaveAndExit", "PlaneGameEndLastCard", "GameTalkPlane"});
    defaultState();
    BrelMJSoundFun::playBackMusic("csmj.mp3");
}

void BrelMJGameScence::HideAll() {
    WidgetFun::setVisible(this, "GameBrelMJPlane", false);
    defaultPrivateState();
    m_replay.defaultRecordState();
    m_talk.cancelRecording();
    // The warning, and whatever would have played for the local player.
    TimeManager::Instance()->removeByPoint(this);
}

// The plane's visibility is the record of whether the table is in use: EnterScence() shows it,
// HideAll() hides it, and ccTouchBegan() refuses touches without it.
bool BrelMJGameScence::IsInGame() {
    return WidgetFun::isWidgetVisble(this, "GameBrelMJPlane");
}

void BrelMJGameScence::defaultState() {
    dropHeldCard();
    forgetSentDiscard();
    for (const auto& seat : m_seats) {
        seat->defaultState();
        seat->EndGame();
    }
    hideIfPresent(this, {"GameSetPlane"});
    // The panel may still be waiting for its delayed showing from showJieSuanInfo(). Hiding alone
    // would let it come up over the next hand, so the wait is cancelled too.
    hideAndCancelShow(widget("GameJieSuanNode"));
    setWidgetsVisible(this,
                      {"TimeNode", "LastCardNode", "SaiZiNode", "SelfActionNode", "CSGangActionNode", "FreeStateNode",
                       "GameEndNiaoCardAni", "TuoGuanStateNode", "GameHaiDiNode", "GamePiaoNode"},
                      false);
    defaultPrivateState();
    defaultPlayerActionState();
    m_replay.defaultRecordState();
    // A timer from the old hand must not discard a card or claim a win in the new one.
    remmoveAutoAction();
}

// A card can be picked up only on the local player's own turn in the playing state. An open row of
// offers blocks it, so an offer has to be answered or passed before a discard, and so does the
// TuoGuanStateNode panel.
bool BrelMJGameScence::ccTouchBegan(engine::Point location) {
    const bool busy =
        WidgetFun::isWidgetVisble(this, "SelfActionNode") || WidgetFun::isWidgetVisble(this, "TuoGuanStateNode");
    const bool ownTurn = local().GetChairID() == m_currentChair && m_gameState == BrelMJ_STATE_PLAYING;
    return IsInGame() && !busy && ownTurn && pickCard(location);
}

// Turns the touched node into its card value and goes the same way as AutoCard(); a null node
// sends nothing.
void BrelMJGameScence::SendOutCard(Node* card) {
    if (card) sendDiscard(local().getTouchCardVlaue(card));
}

void BrelMJGameScence::sendDiscard(BYTE card) {
    // The state is tested first, so an attempt outside the playing state never reaches
    // takeDiscard() and cannot use up the turn's one discard.
    if (m_gameState != BrelMJ_STATE_PLAYING || !takeDiscard()) return;
    SendSocketData(SUB_C_OUT_CARD, CMD_C_OutCard{card});
    // The turn has been played, so a waiting AutoCard() has nothing left to do.
    remmoveAutoAction();
}

void BrelMJGameScence::BrelMJButton_TalkBegin(Sender, WidgetUserInfo*) {
    // A press during a recording throws that recording away instead of starting a second one.
    m_talk.isRecording() ? m_talk.cancelRecording() : m_talk.startRecording();
}

void BrelMJGameScence::BrelMJButton_TalkEnd(Sender, WidgetUserInfo*) {
    SoundFun::Instance()->ResumeBackMusic(0);
    m_talk.endButtonTalk();
}
