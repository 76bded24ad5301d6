/*
 * Maps chairs to the seats on the screen, turns touches on the local hand into discards and keeps
 * the table's shared marks. A touch runs from pickCard() through ccTouchMoved() to ccTouchEnded(),
 * which share the picked card and the place it started from. Once takeDiscard() has set
 * m_discardSent, no card can be picked until a message listed in m_playMovesOn or the removal of
 * the local player clears it. Seats are found by counting from the local player's chair, so the
 * local user has to be seated before the others.
 */
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"

#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/ScriptXMLparse.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

#include <algorithm>

using engine::Node;
using engine::Point;

namespace {

constexpr int kUserIdDigits = 6;
constexpr int kDegreesPerSeat = 90;

// Climbs the parents until it meets the ancestor or runs out of nodes. A null ancestor never
// matches, so a button handler that outlives its table does nothing.
bool isInside(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isInside(node->parent(), ancestor));
}

} // namespace

MahjongTable::MahjongTable(DWORD variant, DWORD options, float discardHeight, std::span<const int> playMovesOn)
    : GameBase(variant, options), m_discardHeight(discardHeight), m_playMovesOn(playMovesOn) {}

MahjongSeat* MahjongTable::seatOfChair(int chair) const {
    if (!mahjong::isChair(chair)) return nullptr;
    MahjongSeat& local = seatView(0);
    // Views count against the chairs: with the local player on chair 1, chair 2 is view (1 - 2 +
    // 4) % 4 = 3 and chair 0 is view 1. Without a local user there is no chair to count from.
    return local.getUserItem(false) ? &seatView(viewOf(chair, local.chair())) : &local;
}

// The failed check only reports; the caller still gets null and has to deal with it.
MahjongSeat* MahjongTable::namedSeat(int chair) const {
    MahjongSeat* seat = seatOfChair(chair);
    VERIFY(seat, "a chair that the table does not have");
    return seat;
}

Node* MahjongTable::widget(std::string_view name) {
    return WidgetFun::getChildWidget(this, name);
}

// The flag only ever goes from true to false, so one broken file is enough and a later good one
// does not cover it up.
void MahjongTable::readLayout(const std::string& file, Node* root) {
    if (!WidgetScenceXMLparse(file, root).isWhole()) m_wholeLayout = false;
}

void MahjongTable::readTexts(const std::string& file) {
    if (!ScriptXMLparse(file).isWhole()) m_wholeLayout = false;
}

ButtonHandler MahjongTable::onlyForOwnWidgets(ButtonHandler handler) {
    // The table is captured weakly, so that a handler registered under a name does not keep it
    // alive. A sender that is not a node is ignored.
    return [table = engine::Weak<Node>(this), handler = std::move(handler)](RefCounted* sender, WidgetUserInfo* info) {
        if (isInside(dynamic_cast<Node*>(sender), table)) handler(sender, info);
    };
}

void MahjongTable::bindButton(std::string_view name, ButtonHandler handler) {
    WidgetManager::addButtonCB(name, onlyForOwnWidgets(std::move(handler)));
}

void MahjongTable::bindButtonPress(std::string_view name, ButtonHandler handler) {
    WidgetManager::addButtonCBBegin(name, onlyForOwnWidgets(std::move(handler)));
}

// The local user is recognised by user ID and not by chair, and gets view 0 whatever the chair.
// Until that has happened, seatOfChair() answers with the local seat, so other users are turned
// away here.
GamePlayer* MahjongTable::CreatePlayer(IClientUserItem* item) {
    const bool isSelf = item->GetUserID() == UserInfo::Instance()->getUserID();
    MahjongSeat* seat = isSelf ? &seatView(0) : namedSeat(item->GetChairID());
    // Another user who is said to sit on the local player's chair does not get the local seat.
    if (!seat || (!isSelf && seat->isLocal())) return nullptr;
    seat->setUserItem(item);
    return seat;
}

void MahjongTable::DeletePlayer(GamePlayer* player) {
    if (player == &seatView(0)) forgetSentDiscard();
}

bool MahjongTable::OnEventGameMessage(int sub, const void* data, int size) {
    // The lock goes before the message is handled, so that a handler which starts the local
    // player's turn finds the hand free again.
    if (std::ranges::find(m_playMovesOn, sub) != m_playMovesOn.end()) forgetSentDiscard();
    return GameBase::OnEventGameMessage(sub, data, size);
}

void MahjongTable::ButtonPlayerHeadClick(RefCounted*, WidgetUserInfo* info) {
    const int userId = WidgetFun::getUserInfoInt(info, "UserID");
    const GamePlayer* player = getBasePlayerByUserID(static_cast<DWORD>(userId));
    if (!player || !player->GetUserInfo()) return;
    PopScence::Instance()->showIPInfo(player->GetNickName(), utility::paseInt(userId, kUserIdDigits),
                                      fieldText(player->GetUserInfo()->szUserIP), player->GetHeadHttp());
}

// A touch beside the cards lowers the whole hand, and a gray card cannot be picked. On a raised
// card the touch is the second tap, which discards at once and starts no drag.
bool MahjongTable::pickCard(Point location) {
    if (m_discardSent) return false;
    MahjongSeat& local = seatView(0);
    Node* card = local.getTouchCardNode(location);
    m_pTouchCardNode = card;
    if (!card) {
        local.seatDownCard();
        return false;
    }
    if (card->displayedColor() == engine::kGray) return false;

    // Taken before the card is raised, so that ccTouchEnded() can put a dragged card back to its
    // lowered place.
    m_kTouchStartPos = card->position();
    if (m_kTouchStartPos.y == MahjongSeat::kRaisedY) {
        SendOutCard(card);
        return false;
    }
    // The order matters: lowering the hand after the click would bring the picked card down again.
    local.seatDownCard();
    MahjongSeat::ClickCard(card);
    return true;
}

Node* MahjongTable::heldCard() const {
    // A redraw takes the card from its parent, but the node may live on if something else still
    // holds it, so the weak pointer alone is not enough.
    return m_pTouchCardNode && m_pTouchCardNode->parent() ? m_pTouchCardNode.get() : nullptr;
}

void MahjongTable::ccTouchMoved(Point delta) {
    if (Node* card = heldCard()) card->setPosition(card->position() + delta);
}

// A card still at its starting x and the raised height was only tapped and stays up. Otherwise it
// returns to its place even when it is discarded, since the hand waits for the server. The release
// point is read before that move, as the height test needs it. Taps go through this test too, so
// the discard height must not be below kRaisedY.
void MahjongTable::ccTouchEnded(Point /*location*/) {
    Node* card = heldCard();
    if (!card) return;
    const Point released = card->position();
    const bool onlyTapped = released == Point{m_kTouchStartPos.x, MahjongSeat::kRaisedY};
    if (!onlyTapped) card->setPosition(m_kTouchStartPos);
    if (released.y > m_discardHeight) SendOutCard(card);
}

void MahjongTable::upSelfFreeReadState() {
    // Relies on the order of the status values: those below US_READY count as not ready.
    WidgetFun::setVisible(this, "FreeStateNode", seatView(0).GetUserStatus() < US_READY);
}

void MahjongTable::hideEnlargedDiscards() const {
    for (int view = 0; view < MAX_PLAYER; ++view)
        seatView(view).setActOutCard(mahjong::kFaceDown);
}

void MahjongTable::hideTurnPointers() {
    Node* clock = widget("TimeNode");
    for (int i = 0; i < MAX_PLAYER; ++i)
        WidgetFun::setVisible(clock, "TimePoint" + std::to_string(i), false);
}

// The pointers of other chairs are not put out here; hideTurnPointers() does that.
void MahjongTable::showTurnPointer(const MahjongSeat& seat) {
    turnDialTo(seat);
    WidgetFun::setVisible(this, "TimePoint" + std::to_string(seat.chair()), true);
}

void MahjongTable::upSelfPlayerInfo() {
    turnDialTo(seatView(0));
}

// The pointers are numbered by chair and turned clockwise from the bottom by a quarter each, while the seat views go
// round the other way: a turn by the chair and view of any one seat brings each chair's pointer to its seat.
void MahjongTable::turnDialTo(const MahjongSeat& seat) {
    Node* pointers = widget("TimeNodeChild");
    if (!VERIFY(pointers)) return;
    // With the local player on chair 1, view 0 gives 1 + 0 = 1 quarter, and chair 2 in view 3
    // gives (2 + 3) % 4 = 1 as well, so the dial is turned by -90 degrees either way.
    const int quarters = (seat.chair() + seat.getIdex()) % MAX_PLAYER;
    pointers->setRotation(static_cast<float>(-kDegreesPerSeat * quarters));
}

void MahjongTable::defaultPlayerActionState() {
    hideTurnPointers();
    Node* countdown = widget("ActPlayerLastTime");
    if (!VERIFY(countdown)) return;
    // Stopped before the 0 is written, so that a running countdown does not write over it.
    countdown->stopAllActions();
    WidgetFun::setAtlasTxt(countdown, 0);
}

// The label itself holds the count, so it must show the full wall before the first draw is taken
// off: 84 becomes 83 after one card.
void MahjongTable::countDownWall(int drawn) {
    const int left = utility::parseInt(WidgetFun::getText(this, "LastCardCout"));
    WidgetFun::setText(this, "LastCardCout", left - drawn);
}

BYTE MahjongTable::notifiedCard() const {
    return static_cast<BYTE>(mahjong::userInt(this, "NotifyCard"));
}

// Kept as a property of the table's node and not in a field. notifiedCard() narrows it to a byte,
// so only values from 0 to 255 come back unchanged.
void MahjongTable::setNotifiedCard(int card) {
    WidgetFun::setWidgetUserInfo(this, "NotifyCard", card);
}
