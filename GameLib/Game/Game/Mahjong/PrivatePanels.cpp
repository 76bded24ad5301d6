/*
 * Fills the widgets of a private room from the records the caller passes in: the room bar, the
 * dismiss button, the seat scores, the dismissal vote and the closing totals. No state is kept
 * here between calls; what one call leaves for the next is in the widgets themselves, such as the
 * vote panel's visibility and running actions. For that reason each fill also blanks or hides what
 * an earlier one may have shown. Records are indexed by chair and the totals' rows by view, and
 * the seat ties the two together.
 */
#include "GameLib/Game/Game/Mahjong/PrivatePanels.h"

#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Actions/MoveExTxtTime.h"
#include "GameLib/Game/Widget/Actions/NodeActions.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <bitset>

using engine::Node;

namespace privatePanels {
namespace {

constexpr int kRoomScoreBase = 1000;
constexpr std::size_t kCountersShown = 5;
/// Which of a chair's counters says how often others won on its discards.
constexpr std::size_t kShooterCounter = 2;

/// Gives each chair one row of the vote panel, in the order they are added.
class VoteRows {
public:
    VoteRows(MahjongTable& table, Node* panel) : m_table(table), m_panel(panel) {}

    /// `stateKey` names the wording of the vote; empty for a chair that has not voted.
    void add(DWORD chair, std::string_view stateKey) {
        // The first entry for a chair wins. This lets showVote finish with a pass over all chairs,
        // which adds only those that have not voted.
        if (chair >= MAX_PLAYER || m_listed[chair]) return;
        // The count is read before the chair is listed, so the first chair gets row 0.
        const std::string row = std::to_string(m_listed.count());
        m_listed.set(chair);

        const MahjongSeat& seat = *m_table.seatOfChair(static_cast<int>(chair));
        WidgetFun::setText(m_panel, "DissPrivateName" + row, seat.GetNickName());
        // Returning here keeps a local player who has not voted from being counted as a voter
        // below.
        if (stateKey.empty()) return WidgetFun::setText(m_panel, "DissPrivateState" + row, "");
        WidgetFun::setPlaceTextKey(m_panel, "DissPrivateState" + row, stateKey, seat.GetNickName());
        m_localHasVoted = m_localHasVoted || seat.isLocal();
    }

    bool localHasVoted() const { return m_localHasVoted; }

private:
    MahjongTable& m_table;
    Node* m_panel;
    std::bitset<MAX_PLAYER> m_listed;
    bool m_localHasVoted = false;
};

/// The first row with the highest value above 0.
struct BestRow {
    // Totals of -8, 12, 12 and -16 pick the second row: 12 beats the initial 0, and the next 12 is
    // not greater. If no value is above 0, the row stays null and mark() does nothing.
    void consider(Node* candidate, int candidateValue) {
        if (candidateValue <= value) return;
        row = candidate;
        value = candidateValue;
    }
    void mark(std::string_view name) const {
        if (row) WidgetFun::setVisible(row, name, true);
    }

    Node* row = nullptr;
    int value = 0;
};

// Has to run before a row is filled: BestRow::mark() can only show a badge, so badges from earlier
// totals are hidden here.
void blankTotalsRow(Node* row) {
    for (const std::string_view name : {"Name", "ID"})
        WidgetFun::setText(row, name, "");
    WidgetFun::setAtlasTxt(row, "TotalScore", "");
    for (std::size_t i = 0; i < kCountersShown; ++i)
        WidgetFun::setText(row, utility::toString("ActionTxt", i), "");
    setWidgetsVisible(row, {"Head", "FangZhu", "DaYingJia", "ZuiJiaPaoShou"}, false);
}

// The counters must hold at least kCountersShown entries, as the loop does not look at their size.
void fillTotalsRow(Node* row, const MahjongSeat& seat, int total, std::span<const BYTE> counters, DWORD ownerId) {
    WidgetFun::setText(row, "Name", seat.GetNickName());
    WidgetFun::setText(row, "ID", seat.GetUserID());
    WidgetFun::setAtlasTxt(row, "TotalScore", total);
    for (std::size_t i = 0; i < kCountersShown; ++i)
        WidgetFun::setText(row, utility::toString("ActionTxt", i), "x" + std::to_string(counters[i]));
    WidgetFun::setVisible(row, "FangZhu", seat.GetUserID() == ownerId);
    WidgetFun::setVisible(row, "Head", true);
    showHeadImage(WidgetFun::getChildWidget(row, "Head"), seat.GetHeadHttp(), seat.GetUserID());
}

} // namespace

void showRoomBar(MahjongTable& table, const CMD_GF_Private_Room_Info& room, DWORD hand,
                 const std::vector<std::string>& rules, int ruleRows) {
    WidgetFun::setText(&table, "RoomID", room.dwRoomNum);
    WidgetFun::setPlaceTextKey(&table, "RoomNum", "Txt", utility::toString(hand, "/", room.dwPlayTotal));
    for (std::size_t i = 0; i < static_cast<std::size_t>(ruleRows); ++i) {
        Node* text = table.widget(utility::toString("RoomGameRule", i));
        // Set for each row either way, so a shorter rule list hides rows that a longer one used.
        // With 5 rows and 3 rules, rows 3 and 4 are hidden; rules beyond the last row are not
        // shown.
        WidgetFun::setVisible(text, i < rules.size());
        if (i < rules.size()) WidgetFun::setText(text, rules[i]);
    }
}

void showDismissButton(MahjongTable& table, const CMD_GF_Private_Room_Info& room) {
    const bool isOwner = table.seatView(0).GetUserID() == room.dwCreatorID;
    // Once started, everyone gets the button. While not started, the owner loses it as soon as a
    // hand has been played.
    WidgetFun::setVisible(&table, "Button_DismissPrivate", room.cbStarted != 0 || (isOwner && room.dwPlayCount == 0));
}

void showRoomScores(MahjongTable& table, const CMD_GF_Private_Room_Info& room) {
    // This option wins if both are set.
    const bool asTheyAre = table.HaveOptionRule(OPTION_ROOM_SCORE);
    if (!asTheyAre && !table.HaveOptionRule(OPTION_ROOM_SCORE_FROM_1000)) return;
    for (std::size_t chair = 0; chair < MAX_PLAYER && chair < room.kScore.size(); ++chair) {
        // With the base, a score of -200 is shown as 800 and one of 50 as 1050.
        const SCORE score = SCORE{room.kScore[chair]} + (asTheyAre ? 0 : kRoomScoreBase);
        WidgetFun::setText(table.seatOfChair(static_cast<int>(chair))->getPlayerNode(), "GoldTxt", score);
    }
}

void showVote(MahjongTable& table, const CMD_GF_Private_Dismiss_Info& vote, float lingerSeconds) {
    Node* panel = table.widget("PrivateDismissPlane");
    Node* countdown = WidgetFun::getChildWidget(panel, "DissPrivateStateWaiteTime");
    if (!VERIFY(panel && countdown)) return;
    // Leaves before the rows are touched, so the last answers stay readable while the panel
    // lingers. The action started here is what the next vote recognises a lingering panel by.
    if (vote.dwAgreeCount == 0) return panel->runAction(VisibleAction::create(lingerSeconds, false));

    // A panel that only lingers belongs to the vote before, and must not close on this one.
    if (!panel->isVisible() || panel->hasRunningActions()) {
        // Further answers to the same vote find the panel visible and idle and skip this block, so
        // the countdown runs on instead of starting again.
        panel->stopAllActions();
        countdown->stopAllActions();
        countdown->runAction(MoveExTxtTime::create(static_cast<float>(vote.dwSecondsLeft)));
    }
    panel->setVisible(true);

    // The order of the three passes is the order of the rows. If chair 2 agrees and chair 0
    // refuses, they take rows 0 and 1, and chairs 1 and 3 follow with a blank state.
    VoteRows rows(table, panel);
    for (DWORD i = 0; i < vote.dwAgreeCount; ++i)
        rows.add(vote.dwAgreeChairID[i], "Text0");
    for (DWORD i = 0; i < vote.dwRefuseCount; ++i)
        rows.add(vote.dwRefuseChairID[i], "Text1");
    for (DWORD chair = 0; chair < MAX_PLAYER; ++chair)
        rows.add(chair, {});
    WidgetFun::setVisible(panel, "PrivateDismissAction", !rows.localHasVoted());
}

bool fillTotals(MahjongTable& table, const CMD_GF_Private_End_Info& totals, DWORD ownerId) {
    // Both sizes are checked up front because the loop below indexes the lists by chair without a
    // check.
    const bool complete = totals.lPlayerWinLose.size() == MAX_PLAYER &&
                          totals.cbCounters.size() == MAX_PLAYER * PRIVATE_COUNTERS_PER_CHAIR;
    if (!VERIFY(complete, "pNetInfo->lPlayerWinLose.size() != MAX_PLAYER")) return false;

    Node* panel = table.widget("PrivateEndPlane");
    BestRow bigWinner;
    BestRow bestShooter;
    for (int view = 0; view < MAX_PLAYER; ++view) {
        const MahjongSeat& seat = table.seatView(view);
        Node* row = WidgetFun::getChildWidget(panel, utility::toString("PrivateEndPlayer", view));
        blankTotalsRow(row);
        // A seat without a user keeps its blank row and cannot win a badge.
        if (!seat.GetUserInfo() || !mahjong::isChair(seat.GetChairID())) continue;

        const int total = shownScore(totals.lPlayerWinLose[seat.GetChairID()]);
        // Starts at the chair's first counter and runs to the end of the record, so only the
        // leading PRIVATE_COUNTERS_PER_CHAIR entries belong to this chair.
        const auto counters = std::span(totals.cbCounters).subspan(seat.GetChairID() * PRIVATE_COUNTERS_PER_CHAIR);
        fillTotalsRow(row, seat, total, counters, ownerId);
        bigWinner.consider(row, total);
        bestShooter.consider(row, counters[kShooterCounter]);
    }
    // Badges wait until every row has been considered, as a later one may still be higher.
    bigWinner.mark("DaYingJia");
    bestShooter.mark("ZuiJiaPaoShou");

    if (table.HaveOptionRule(OPTION_RETURN_HOME)) {
        WidgetFun::setVisible(panel, "Button_PrivateReturnHome", true);
        WidgetFun::setVisible(panel, "Button_PrivateAgagin", false);
    }
    return true;
}

// The invitation's own text is Chinese, whose comma is full-width.
std::string listRules(const std::vector<std::string>& rules) {
    // The last rule gets its comma too; no rules give an empty string.
    constexpr std::string_view kListComma = "，";
    std::string list;
    for (const std::string& rule : rules)
        list.append(rule).append(kListComma);
    return list;
}

} // namespace privatePanels
