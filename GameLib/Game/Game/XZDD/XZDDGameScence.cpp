// Building, showing and resetting the table.
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"

#include "GameLib/Game/Game/XZDD/XZDDSoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>

namespace {

/// After each of these, the server has dealt with the local player's discard, if one was on its way.
constexpr int kPlayMovesOn[] = {XZDD_SUB_S_GAME_START,     XZDD_SUB_S_OUT_CARD,       XZDD_SUB_S_SEND_CARD,
                                XZDD_SUB_S_OPERATE_NOTIFY, XZDD_SUB_S_OPERATE_RESULT, XZDD_SUB_S_GAME_END,
                                XZDD_SUB_S_CHI_HU,         XZDD_SUB_S_XUAN_QUE};

constexpr TalkPanel::Names kTalkNames{"LumoMJGameTalkListItem", "LumoMJButton_BiaoQing", "GameXZDD/Talk/EE",
                                      XZDDSoundFun::getDefineSound};

} // namespace

XZDDGameScence::XZDDGameScence(int variant, DWORD optionMask)
    : MahjongTable(static_cast<DWORD>(variant), optionMask, MahjongSeat::kRaisedY, kPlayMovesOn),
      m_talk(*this, kTalkNames) {
    // The base and the panel members are complete by now, so init can already use m_talk,
    // m_settings and m_replay.
    init();
}

// The order matters: the layouts bring the widgets that later steps look up by name, the seats are
// built on those widgets, and defaultState comes last because it goes through every seat.
bool XZDDGameScence::init() {
    if (!GameBase::init()) return false;
    readLayout("GameXZDD/xml/XZDDGameScence.xml", this);
    readTexts("GameXZDD/xml/ScriptValueStr.xml");
    // The second layout is hung into a node that must already be there; without that node it is
    // left out and the rest of the table is still built.
    if (Node* parent = widget("GameTypeScenceNode"); VERIFY(parent))
        readLayout("GameXZDD/xml/GameScence_THJ.xml", parent);

    m_talk.init();
    initPrivate();
    for (int view = 0; view < MAX_PLAYER; ++view) {
        m_pPlayer[static_cast<std::size_t>(view)] =
            std::make_unique<XZDDPlayer>(view, widget("Player" + std::to_string(view)), *this);
    }
    // View 0 is the local player. The pointer only borrows the seat that m_pPlayer owns, so it can
    // be set only after the loop above.
    m_pLocal = &seatView(0);

    bindButton("XZDDButton_GameExit", this, &GameBase::Button_ExitGameBase);
    initButton();
    initNet();
    initTouch();
    initSetButton();
    initJieSuan();
    defaultState();
    return true;
}

void XZDDGameScence::initSetButton() {
    // The table's own handler of the button shows the panel; that of the panel sets the sliders to the volumes.
    m_settings.init("XZDDButton_Set", "XZDD_Button_HideSet");
}

void XZDDGameScence::EnterScence() {
    WidgetFun::setVisible(this, "PrivateInfo", false);
    WidgetFun::setVisible(this, "XZDDWildMark", false);
    // Besides hiding the totals, this calls off a showing that is still pending, so those of an
    // earlier room cannot appear over the new table.
    hideAndCancelShow(widget("PrivateEndPlane"));
    hideIfPresent(this, {"GameTalkPlane"});
    WidgetFun::setVisible(this, "GameXZDDPlane", true);
    defaultState();
    offerReady(false);
    for (const auto& seat : m_pPlayer)
        seat->PlayerLeave();
    XZDDSoundFun::playBackMusic("csmj.mp3");
    WidgetFun::setVisible(this, "MenuNode", true);
    WidgetFun::setVisible(this, "TalkButtons", true);
}

void XZDDGameScence::HideAll() {
    WidgetFun::setVisible(this, "GameXZDDPlane", false);
    defaultPrivateState();
    defaultRecordState();
    defaultMaster(false);
    // Whatever would have played or chosen for the local player.
    TimeManager::Instance()->removeByPoint(this);
    killClock("ActPlayerLastTime");

    // Totals that were still waiting to appear are shown at once, since the table they waited on
    // is going away. The wait is cancelled first because that call also hides the panel.
    if (Node* totals = widget("PrivateEndPlane"); waitsToShow(totals)) {
        hideAndCancelShow(totals);
        totals->setVisible(true);
    }
}

bool XZDDGameScence::IsInGame() {
    // The visibility of the plane is the state itself: EnterScence turns it on and HideAll turns
    // it off.
    return WidgetFun::isWidgetVisble(this, "GameXZDDPlane");
}

void XZDDGameScence::ExitGame() {
    XZDDSoundFun::stopBackMusic();
    GameBase::ExitGame();
}

void XZDDGameScence::defaultState() {
    // The held card and the note of a sent discard belong to the old hand, so they go before the
    // seats are cleared.
    dropHeldCard();
    forgetSentDiscard();
    m_nGameState = XZDD_STATE_FREE;
    // Left set, the flag could make the next hand look as if the server had played for a player
    // whose time ran out.
    m_bAwaitsOwnMove = false;
    for (const auto& seat : m_pPlayer) {
        seat->defaultState();
        seat->EndGame();
    }
    // Dice that are still rolling would apply their swap to the next hand.
    killClock("SaiZiNode");
    setWidgetsVisible(this,
                      {"TimeNode", "LastCardNode", "FreeStateNode", "SaiZiNode", "SelfActionNode", "GameResoult1",
                       "GameResoult2", "GameRoomUserInfo", "ExchangeCardNode"},
                      false);
    hideIfPresent(this, {"GameSetPlane"});
    defaultPrivateState();
    defaultRecordState();
    defaultMaster(true);
}

void XZDDGameScence::setGameType(int type) {
    if (VERIFY(type == 0 || type == 1)) m_iGameType = type;
}

void XZDDGameScence::showBanker() {
    // A chair that names no seat gives null, and then nobody is marked as banker.
    if (XZDDPlayer* banker = namedPlayer(m_iBankerUser)) banker->setZhuang();
}

void XZDDGameScence::offerReady(bool nextHand) {
    // The two buttons get opposite values, so exactly one of them is on offer.
    WidgetFun::setVisible(this, "XZDDButton_Ready", !nextHand);
    WidgetFun::setVisible(this, "XZDDButton_OnceAgain", nextHand);
}

void XZDDGameScence::showHints() {
    // Once the local player has won, the table plays for him, so hints for choosing a discard have
    // no use.
    if (HaveOptionRule(OPTION_TING_HINTS) && !m_pLocal->getHasHu()) m_pLocal->showTingCard();
}

void XZDDGameScence::showRoomUserInfo(int viewIndex) {
    // The range is checked before seatView, whose at() would throw for an index such as 4.
    if (viewIndex < 0 || viewIndex >= MAX_PLAYER) return;
    const XZDDPlayer& seat = seatView(viewIndex);
    Node* card = widget("GameRoomUserInfo");
    WidgetFun::setText(card, "RoomUser_name", seat.GetNickName());
    WidgetFun::setText(card, "RoomUser_ID", seat.GetUserID());
    WidgetFun::setText(card, "RoomUser_Gold", seat.GetUserScore());
    WidgetFun::setVisible(card, "RoomUser_gender0", seat.GetGender() == 0);
    // Every value other than 0 shows the second picture, so exactly one of the two is visible.
    WidgetFun::setVisible(card, "RoomUser_gender1", seat.GetGender() != 0);
}

void XZDDGameScence::onGPAccountInfoHttpIP(const TAG_UserIndividual* info) {
    GameBase::onGPAccountInfoHttpIP(info);
    // One player's new data can change the result for the others, so all names are coloured again,
    // not just his.
    if (HaveOptionRule(XZDD_OPTION_WARN_NEARBY)) colourNamesByDistance();
    m_replay.showHead(info->dwUserID, info->strHeadHttp);
}

void XZDDGameScence::colourNamesByDistance() {
    for (const auto& seat : m_pPlayer) {
        // Empty seats have no name to colour.
        if (!seat->GetUserInfo()) continue;
        const std::string place = seat->GetGPS();
        // A player without a position counts as suspect at once, before any distance is measured.
        // Every seat is compared with all the others, so both of a near pair turn red: if the
        // first two players are close and the other two far from everyone, two names are red and
        // two white.
        const bool suspect = place.empty() || std::ranges::any_of(m_pPlayer, [&](const auto& other) {
                                 return other != seat && utility::isGPS100In(other->GetGPS(), place);
                             });
        // White is written as well as red, so a name loses its warning when the player is no
        // longer near another.
        WidgetFun::setTextColor(seat->getPlayerNode(), "Name", suspect ? "255 0 0" : "255 255 255");
    }
}
