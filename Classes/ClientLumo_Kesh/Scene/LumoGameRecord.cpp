/*
 * Fills two panels from the replies of one mission: a list of rooms, and the hands of the room
 * picked from it. Each row stores an ID on its button, and the button's handler reads it back to
 * make the next request or to find the hand. The reply for a room is copied into m_kTotalRecord,
 * and replays start from that copy without asking the server again. A replay therefore needs the
 * room's reply to have arrived first. Going back undoes one step at a time.
 */
#include "Classes/ClientLumo_Kesh/Scene/LumoGameRecord.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "Classes/LumoGameManager.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ListViewEx.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

#include <algorithm>

namespace {

constexpr std::string_view kListPanel = "RecordListPlane";
constexpr std::string_view kRoomPanel = "RecordTotalPlane";
// Limits the names and scores shown, not the search for the player's own result: markOwnResult
// looks through all seats.
constexpr std::size_t kShownSeats = 4;

/// Of a room that has a score for every name.
void markOwnResult(engine::Node* item, const tagPrivateRandTotalRecord& room) {
    const int ownId = static_cast<int>(UserInfo::Instance()->getUserID());
    // The two lists are bounded together because fillRoomItem compares only names with scores, not
    // the number of user IDs.
    for (std::size_t seat = 0; seat < std::min(room.kScore.size(), room.kUserID.size()); ++seat) {
        if (room.kUserID[seat] != ownId) continue;
        // A score of 0 counts as a win here. If the player's ID is not in the room, neither
        // picture is touched and both stay as the layout has them.
        WidgetFun::setVisible(item, "WinImagic", room.kScore[seat] >= 0);
        WidgetFun::setVisible(item, "LoseImagic", room.kScore[seat] < 0);
    }
}

/// Gains and losses differ in colour; the layout says how.
void showScore(engine::Node* item, std::size_t seat, const std::string& text, int score) {
    engine::Node* const label = WidgetFun::getChildWidget(item, utility::toString("PlayerTxt", seat));
    WidgetFun::setText(label, text);
    // The colours are read from the label's own user info, under "Gain" and "Loss". A score of 0
    // keeps the colour that the label already has.
    if (score != 0) WidgetFun::setTextColor(label, WidgetFun::getWidgetUserInfo(label, score > 0 ? "Gain" : "Loss"));
}

} // namespace

LumoGameRecord::LumoGameRecord() : m_kGameRecordMission(plazaAddress(), plazaPort()) {
    init();
    // Both sinks are in place before the first request, which only a button press can start.
    m_kGameRecordMission.setMissionSink(this);
    m_kGameRecordMission.setFailureSink(ScenceManagerBase::failureSink());
}

bool LumoGameRecord::init() {
    if (!Node::init()) return false;
    WidgetScenceXMLparse("Script/LumoGameRecordScence.xml", this);
    WidgetManager::addButtonCB("Button_zhanji", this, &LumoGameRecord::Button_zhanji);
    WidgetManager::addButtonCB("Button_ShowTotal", this, &LumoGameRecord::Button_ShowTotal);
    WidgetManager::addButtonCB("Button_GameRecordBack", this, &LumoGameRecord::Button_GameRecordBack);
    WidgetManager::addButtonCB("Button_StartGameRecord", this, &LumoGameRecord::Button_StartGameRecord);
    return true;
}

void LumoGameRecord::hideAll() {
    setVisible(false);
    // The room panel has to go as well: Button_zhanji shows the node and the list but does not
    // hide this panel, so it would come back along with them.
    WidgetFun::setVisible(this, kListPanel, false);
    WidgetFun::setVisible(this, kRoomPanel, false);
}

std::string LumoGameRecord::timeToString(const systemtime& time) {
    return time.toString1();
}

std::string LumoGameRecord::scoreToString(int score) {
    // 5 becomes "+5", while -5 brings its own sign and 0 has none.
    return utility::toString(score > 0 ? "+" : "", score);
}

// The panel opens at once; rows from an earlier visit stay until the reply replaces them.
void LumoGameRecord::Button_zhanji(Sender, WidgetUserInfo*) {
    setVisible(true);
    WidgetFun::setVisible(this, kListPanel, true);
    m_kGameRecordMission.GetGameRecordList(static_cast<int>(UserInfo::Instance()->getUserID()));
}

void LumoGameRecord::onGPBackGameRecordList(const tagPrivateRandTotalRecordList* list) {
    ListViewEx* const view = WidgetFun::getListViewWidget(this, "RecordList0");
    if (!view) return;
    // A reply holds the complete list, so the old rows go first; otherwise each visit would add
    // the same rooms again.
    view->removeAllItems();
    for (const tagPrivateRandTotalRecord& room : list->kRecord) {
        if (Node* item = WidgetManager::createWidget("GameReocrdListItem", view)) fillRoomItem(item, room);
    }
    view->layOutItems();
    // Set for both outcomes, so that the note also disappears once there are records.
    WidgetFun::setVisible(this, "RecordListEmpty", list->kRecord.empty());
}

void LumoGameRecord::fillRoomItem(Node* item, const tagPrivateRandTotalRecord& room) {
    // Set before the check on the names, so a room whose scores can't be shown can still be
    // opened.
    WidgetFun::setWidgetUserInfo(item, "Button_ShowTotal", "RecordID", room.iRecordID);
    WidgetFun::setText(item, "PlayTime", timeToString(room.kPlayTime));
    WidgetFun::setText(item, "RoomNum", room.iRoomNum);
    // Otherwise there is no telling whose score is whose.
    if (room.kNickName.size() != room.kScore.size()) return;

    markOwnResult(item, room);
    // The check above makes the two lists equally long, so a seat within kScore is also valid in
    // kNickName. A score of 12 is shown as the name followed by ":+12".
    for (std::size_t seat = 0; seat < std::min(room.kScore.size(), kShownSeats); ++seat) {
        const int score = room.kScore[seat];
        showScore(item, seat, utility::a_u8(room.kNickName[seat]) + ":" + scoreToString(score), score);
    }
}

// Switches panels without waiting; onGPBackGameTotalRecord fills the new one when the reply comes.
void LumoGameRecord::Button_ShowTotal(Sender, WidgetUserInfo* info) {
    WidgetFun::setVisible(this, kRoomPanel, true);
    WidgetFun::setVisible(this, kListPanel, false);
    m_kGameRecordMission.GetPrivateRandTotalRecord(WidgetFun::getUserInfoInt(info, "RecordID"));
}

void LumoGameRecord::onGPBackGameTotalRecord(const tagPrivateRandTotalRecord* room) {
    // Copied because Button_StartGameRecord needs the hands, with their replay data, long after
    // this call has returned.
    m_kTotalRecord = *room;
    Node* const panel = WidgetFun::getChildWidget(this, kRoomPanel);
    ListViewEx* const view = WidgetFun::getListViewWidget(panel, "RecordList1");
    if (!view) return;
    view->removeAllItems();

    // A seat without a name must not keep that of the room before.
    for (std::size_t seat = 0; seat < kShownSeats; ++seat) {
        WidgetFun::setText(panel, utility::toString("PlayerName", seat),
                           seat < room->kNickName.size() ? utility::a_u8(room->kNickName[seat]) : "");
    }
    // Hands are numbered from 1 in the order of the reply. The number is only for display; the
    // button uses iChildID.
    int number = 0;
    for (const tagPrivateRandRecordChild& hand : room->kRecordChild) {
        ++number;
        if (Node* item = WidgetManager::createWidget("GameReocrdTotalItem", view)) fillHandItem(item, number, hand);
    }
    view->layOutItems();
    WidgetFun::setVisible(panel, "RecordTotalEmpty", room->kRecordChild.empty());
}

void LumoGameRecord::fillHandItem(Node* item, int number, const tagPrivateRandRecordChild& hand) {
    WidgetFun::setText(item, "IdexTxt", number);
    WidgetFun::setText(item, "PlayTime", timeToString(hand.kPlayTime));
    WidgetFun::setWidgetUserInfo(item, "Button_StartGameRecord", "RecordChildID", hand.iChildID);
    // Needs no names, unlike the room rows: they stand once in the panel, and the rows below carry
    // scores alone.
    for (std::size_t seat = 0; seat < std::min(hand.kScore.size(), kShownSeats); ++seat)
        showScore(item, seat, scoreToString(hand.kScore[seat]), hand.kScore[seat]);
}

void LumoGameRecord::Button_StartGameRecord(Sender, WidgetUserInfo* info) {
    const int handId = WidgetFun::getUserInfoInt(info, "RecordChildID");
    // The kind of game comes from the number of the kept room, since a hand does not carry it.
    const WORD kind = LumoGameManager::kindOfRoom(m_kTotalRecord.iRoomNum);
    for (const tagPrivateRandRecordChild& hand : m_kTotalRecord.kRecordChild) {
        if (hand.iChildID == handId) LumoGameManager::Instance()->StartRecordAtTableOf(kind, hand.kRecordData);
    }
}

void LumoGameRecord::Button_GameRecordBack(Sender, WidgetUserInfo*) {
    // From the hands, back leads to the list of rooms, whose rows are still there and are not
    // requested again. Only from the list does it leave the screen.
    if (!WidgetFun::isWidgetVisble(this, kRoomPanel)) return LumoScenceManager::Instance()->GameBackScence();
    WidgetFun::setVisible(this, kRoomPanel, false);
    WidgetFun::setVisible(this, kListPanel, true);
}
