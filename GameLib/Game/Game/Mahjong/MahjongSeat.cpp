// The player on a seat. The cards are in MahjongSeat_Card.cpp.
#include "GameLib/Game/Game/Mahjong/MahjongSeat.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"

using engine::Node;

namespace {

// Counted from the latest message, since showFor() restarts the time.
constexpr float kBubbleSeconds = 6;
constexpr float kEmoticonSeconds = 4;

/// The name comes from another player, who must not be able to point it at any other file.
bool isPackagedFile(const std::string& name, std::string_view folder, std::string_view extension) {
    // The text checks come first and the look-up of the file last, so a name with the wrong
    // folder, the wrong extension or a ".." in it is turned down before the file store is asked.
    const bool accepted = name.starts_with(folder) && name.ends_with(extension) &&
                          name.find("..") == std::string::npos && engine::Files::instance().exists(name);
    if (!accepted) engine::logInfo("table talk names a file that is not this game's");
    return accepted;
}

// Stopping the running actions drops the timer of an earlier message. Without that, a text shown
// at 0 s and followed by another at 5 s would be hidden at 6 s, after the second had been up for
// one second.
void showFor(Node* node, float seconds) {
    node->setVisible(true);
    node->stopAllActions();
    node->runAction(VisibleAction::create(seconds, false));
}

} // namespace

// The seat starts without a user; MahjongTable::CreatePlayer() sets one later. The table is held
// by reference and the folder names in the assets are string views, so both the table and those
// texts must outlive the seat.
MahjongSeat::MahjongSeat(int viewIndex, Node* seatNode, const GameBase& table, const SeatAssets& assets)
    : GamePlayer(nullptr), m_iIdex(viewIndex), m_pSeatNode(seatNode), m_table(table), m_assets(assets) {}

// A replay has no need of a seated user, so the recorded chair is looked at first. It is returned
// as it was set, and whoever sets it has to keep to the range.
int MahjongSeat::chair() const {
    if (m_bGameRecord) return m_recordedChair;
    return mahjong::isChair(GetChairID()) ? GetChairID() : 0;
}

Node* MahjongSeat::widget(std::string_view name) const {
    return WidgetFun::getChildWidget(m_pSeatNode, name);
}

// Brings up the widgets but does not fill them; upPlayerInfo() does that. The user ID stored on
// the head button is what MahjongTable::ButtonPlayerHeadClick() reads back to find the player.
void MahjongSeat::PlayerEnter() {
    setWidgetsVisible(m_pSeatNode, {"Name", "GoldImagic", "HeadImagic"}, true);
    setWidgetsVisible(m_pSeatNode, {"HeadImagicEmpty", "Offline"}, false);
    if (Node* button = widget("ButtonPlayerHeadClick")) WidgetFun::setWidgetUserInfo(button, "UserID", GetUserID());
}

// The reset has to come first: resetSeat() ends in upPlayerState(), which may show the Ready or
// Offline mark again from the user's status, and the hiding below must have the last word.
void MahjongSeat::PlayerLeave() {
    defaultState();
    WidgetFun::setVisible(m_pSeatNode, "HeadImagicEmpty", true);
    setWidgetsVisible(m_pSeatNode, {"HeadImagic", "Name", "GoldImagic", "ReadyState", "Offline"}, false);
    WidgetFun::setText(m_pSeatNode, "Name", "");
    WidgetFun::setText(m_pSeatNode, "GoldTxt", "");
}

// With either room score option the gold text is left alone, so that an update of the user does
// not write the user's own score over the room's.
void MahjongSeat::upPlayerInfo() {
    WidgetFun::setText(m_pSeatNode, "Name", GetNickName());
    const bool showsRoomScore =
        m_table.HaveOptionRule(OPTION_ROOM_SCORE_FROM_1000) || m_table.HaveOptionRule(OPTION_ROOM_SCORE);
    if (!showsRoomScore) WidgetFun::setText(m_pSeatNode, "GoldTxt", shownScore(GetUserScore()));
    showHead(GetHeadHttp(), GetUserID());
}

void MahjongSeat::showHead(const std::string& url, DWORD userId) {
    showHeadImage(widget("HeadImagic"), url, userId);
}

// The Ready mark is only switched on here; startGame(), resetSeat() and PlayerLeave() take it off.
// The Offline mark follows the status both ways.
void MahjongSeat::upPlayerState() {
    if (GetUserStatus() == US_READY) showStatusImagic("Ready");
    WidgetFun::setVisible(m_pSeatNode, "Offline", GetUserStatus() == US_OFFLINE);
}

// A voice message only starts the mark here; no sound is played. A type without a case is ignored.
void MahjongSeat::showTalkState(const CMD_GR_C_TableTalk* talk) {
    switch (talk->cbType) {
    case TALK_VOICE:
        if (Node* mark = widget("TalkFile")) WidgetFun::runWidgetAction(mark, "Start");
        break;
    case TALK_TEXT: showBubble(talk->text()); break;
    case TALK_PHRASE: showPhrase(talk->text()); break;
    case TALK_EMOTICON: showEmoticon(talk->text()); break;
    default: break;
    }
}

// The text has the form "sound:words" and must split into exactly two parts: a second colon within
// the words makes three, and the whole phrase is dropped. Nothing is played or shown until the
// sound file has been accepted.
void MahjongSeat::showPhrase(const std::string& text) {
    Node* mark = widget("TalkFile");
    const std::vector<std::string> soundAndWords = utility::split(text, ":");
    if (!mark || soundAndWords.size() != 2 || !isPackagedFile(soundAndWords[0], m_assets.soundFolder, ".mp3")) return;

    WidgetFun::runWidgetAction(mark, "Start");
    SoundFun::Instance()->playEffect(soundAndWords[0], false);
    showBubble(soundAndWords[1]);
}

void MahjongSeat::showBubble(const std::string& text) {
    Node* bubble = widget("TalkTxtNode");
    if (!bubble) return;
    utility::runPaoMaDeng(m_pSeatNode, "TalkTxt", "LayoutNode", text);
    showFor(bubble, kBubbleSeconds);
}

// Emoticons have a bubble of their own, so their timer and that of a text bubble do not stop each
// other.
void MahjongSeat::showEmoticon(const std::string& file) {
    Node* bubble = widget("BiaoQingNode");
    if (!bubble || !isPackagedFile(file, m_assets.talkFolder, ".png")) return;
    WidgetFun::setImagic(m_pSeatNode, "BiaoQingPic", file, true);
    showFor(bubble, kEmoticonSeconds);
}

void MahjongSeat::startGame() {
    // The way from the head's place between hands to its place in play crosses the tiles just dealt, which show in
    // this frame: it leaves at once, and its "Start" brings it up where it plays.
    WidgetFun::setVisible(m_pSeatNode, "Head", false);
    WidgetFun::runWidgetAction(m_pSeatNode, "Head", "Start");
    WidgetFun::setVisible(m_pSeatNode, "ReadyState", false);
}

// Unlike startGame() this does not hide the head first. It is not virtual either, so what a game
// adds in its own startGame() does not happen here.
void MahjongSeat::startGameNoTime() {
    WidgetFun::runWidgetAction(m_pSeatNode, "Head", "StartNoTime");
    WidgetFun::setVisible(m_pSeatNode, "ReadyState", false);
}

// The cards and the marks stay as they are for the players to look at; resetSeat() clears them.
void MahjongSeat::EndGame() {
    WidgetFun::runWidgetAction(m_pSeatNode, "Head", "End");
}

// The mark is not taken off any other seat; it goes in resetSeat().
void MahjongSeat::setZhuang() {
    WidgetFun::setVisible(m_pSeatNode, "Zhuang", true);
}

// The statuses share one widget, so a new key replaces what was there, the Ready mark included.
void MahjongSeat::showStatusImagic(std::string_view key) {
    WidgetFun::setPlaceImagicKey(m_pSeatNode, "ReadyState", key);
    WidgetFun::setVisible(m_pSeatNode, "ReadyState", true);
}

void MahjongSeat::showEffect(std::string_view key) {
    WidgetFun::setPlaceImagicKey(m_pSeatNode, "EffectImagic", key);
    WidgetFun::runWidgetAction(m_pSeatNode, "EffectImagic", "Start");
}

// The bytes of the hand are not wiped, as the count alone decides how many are valid. The replay
// flag falls back to false, so a replay has to call setGameRecord(true) after the reset.
void MahjongSeat::resetSeat() {
    m_bGameRecord = false;
    m_cbHandCardCount = 0;
    m_kOutCardList.clear();
    m_pLastOutCard = nullptr;
    // A card below 0 makes setActOutCard() return early, so nothing is taken from the hand and no
    // redraw is started in the middle of the reset.
    setActOutCard(mahjong::kFaceDown);
    setWidgetsVisible(m_pSeatNode, {"Zhuang", "ReadyState"}, false);
    for (const std::string_view area : {"CardNode1", "CardNode2"}) {
        if (Node* cards = widget(area); VERIFY(cards)) cards->removeAllChildren();
    }
    showReadyCards({});
    // Comes after the marks have been hidden, so that a user who is ready already gets the mark
    // back.
    upPlayerState();
}
