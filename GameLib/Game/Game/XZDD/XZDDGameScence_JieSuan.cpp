// The end of a hand: the banner, and the panel that lists what each player won and paid.
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/Mahjong/ResultTexts.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ListScrollBar.h"
#include "GameLib/Game/Widget/Nodes/ListViewEx.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"

using namespace mahjong;

namespace {

constexpr float kHandOverSeconds = 3;

/// "KeshHuRight23" names no right, only a row of the settlement.
constexpr RightName kRightNames[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                     {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13},
                                     {14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 21}, {20, 19},
                                     {21, 20}, {22, 22}, {24, 23}, {25, 24}, {26, 25}, {27, 26}};

// The list is indexed by chair, not by view, and must have an entry for the seat's chair.
int scoreOf(const XZDDPlayer& seat, const std::vector<SCORE>& byChair) {
    return shownScore(byChair[static_cast<std::size_t>(seat.chair())]);
}

} // namespace

// Joins the texts of the rights that are set. The table above puts the number of the text first
// and that of the right second: {24, 23} gives right 23 the text "KeshHuRight24". A genCount of 2
// appends "2" between its two script strings; 0 appends nothing.
std::string XZDDGameScence::getStringHuRight(DWORD rights, int genCount) {
    std::string text = rightsText(rights, "KeshHuRight", kRightNames);
    if (genCount > 0) {
        text += utility::getScriptString("HuRight_Gen") + std::to_string(genCount) +
                utility::getScriptString("HuRight_Fan");
    }
    return text;
}

// Describes the kongs among a player's melds and skips the other kinds. kongText learns whether
// the player provided the card himself and whether the meld is public: provider 2 at chair 2 with
// cbPublicCard 0 gives true and false.
std::string XZDDGameScence::getStringGang(int chair, XZDD::Melds melds) {
    std::string text;
    for (const XZDD_CMD_WeaveItem& meld : melds) {
        if (meld.cbWeaveKind == XZDD_ACTION_GANG) text += kongText(meld.wProvideUser == chair, meld.cbPublicCard != 0);
    }
    return text;
}

void XZDDGameScence::OnSubGameEnd(const void* data, WORD size) {
    // Set before the record is read, so play is over and sendDiscard refuses even if the record
    // cannot be used.
    m_nGameState = XZDD_STATE_FREE;
    const auto end = readComplete<XZDD_AllEndInfo>(data, size);
    if (!end) return;

    NoticeMsg::Instance()->ShowTopMsg(utility::toString(m_pLocal->GetChairID(), ":", end->lGameScore.size()));
    // The banner takes the place of the turn's dial, the wall's count and the enlarged last discard, the ready button
    // that of the offers: none of them has anything more to tell.
    setWidgetsVisible(this, {"SelfActionNode", "TimeNode", "LastCardNode", "TingNode"}, false);
    // Goes by view rather than by chair, as every seat is cleared alike; -1 stands for no card.
    for (int view = 0; view < MAX_PLAYER; ++view)
        seatView(view).setActOutCard(-1, false);
    setWidgetsVisible(this, {"FreeStateNode", "GameResoult1"}, true);
    offerReady(true);

    const int total = scoreOf(*m_pLocal, end->lGameScore);
    // A total of 0 counts as a win here, and the same holds for the titles in
    // setGameResoultPlayerInfo.
    setWidgetsVisible(this, {"WinTitle1", "WinGoldAtlas"}, total >= 0);
    setWidgetsVisible(this, {"LoseTitle1", "LoseGoldAtlas"}, total < 0);
    WidgetFun::setAtlasTxt(this, total >= 0 ? "WinGoldAtlas" : "LoseGoldAtlas", utility::AddFuHao(total));

    showJieSuanInfo(&*end);
    defaultMaster(false);
    // Comes last, once the banner and the panel are filled from the record. There may be no
    // manager, and then the hand ends without telling one.
    if (GameManagerBase* manager = GameManagerBase::pInstanceBase()) manager->OnGameEnd(this, kHandOverSeconds);
}

// Gives each player's result list its scroll bar. The lists are found by chair number,
// "ResoultPlayer0" onwards, the same names that showJieSuanInfo fills.
void XZDDGameScence::initJieSuan() {
    for (int chair = 0; chair < MAX_PLAYER; ++chair) {
        if (auto* rows = castNode<ListViewEx>(widget("ResoultPlayer" + std::to_string(chair))); VERIFY(rows))
            VERIFY(
                ListScrollBar::attachTo(*rows, "GameXZDD/Result/ScrollTrack.png", "GameXZDD/Result/ScrollThumb.png"));
    }
}

// Lays open every player's cards on the table and fills one page of the panel for each chair. Each
// chair must have a seat, a hand and a score, since none of them is tested here.
void XZDDGameScence::showJieSuanInfo(const XZDD_AllEndInfo* end) {
    Node* panel = widget("GameResoult2");
    for (std::size_t chair = 0; chair < MAX_PLAYER; ++chair) {
        XZDDPlayer& seat = *getPlayerByChairID(static_cast<int>(chair));
        const XZDD_CMD_CardInfoList& hand = end->kHandCardList[chair];
        // Limits the cards to the first MAX_INDEX entries of the record's array, as the next line
        // limits the melds to MAX_WEAVE.
        const Cards cards = firstOf(Cards(hand.cbCardList), MAX_INDEX);
        seat.showHandCard(firstOf(XZDD::Melds(hand.kWeaveItemList), MAX_WEAVE), cards);
        seat.showCard(cards);

        const std::string number = std::to_string(chair);
        WidgetFun::setButtonTxt(panel, "Button_ResoultPlayer" + number, seat.GetNickName());
        WidgetFun::setText(panel, "GoldTxt" + number, end->lGameScore[chair]);
        setGameResoultPlayerInfo(end, &seat, WidgetFun::getChildWidget(panel, "ResoultPlayer" + number));
    }
    // The panel opens on the local player's page.
    WidgetManager::ButtonRelease(
        WidgetFun::getChildWidget(panel, "Button_ResoultPlayer" + std::to_string(m_pLocal->chair())));
}

// Builds one player's page: kongs first, then wins, then the two closing settlements. The old rows
// go first, so that nothing of an earlier hand remains.
void XZDDGameScence::setGameResoultPlayerInfo(const XZDD_AllEndInfo* end, const XZDDPlayer* seat, Node* list) {
    auto* rows = castNode<ListViewEx>(list);
    if (!rows) return;
    rows->removeAllItems();

    // Adds a row only if this seat's score changed and the named chair has a player. The name is
    // that of the other party to the event, the amount is this seat's: if a win at chair 1 costs
    // this seat 4, the row shows the name from chair 1 and -4.
    const auto addRow = [&](int namedChair, const std::string& description, const std::vector<SCORE>& amounts) {
        const int amount = scoreOf(*seat, amounts);
        const XZDDPlayer* named = amount != 0 ? namedPlayer(namedChair) : nullptr;
        if (!named) return;
        setGameResoultStateInfo(WidgetManager::createWidget("XZDDGameResoultState", rows), named->GetNickName(),
                                description, amount);
    };
    for (const XZDD_CMD_S_GangScore& payment : end->kGangScoreList) {
        const bool transfer = payment.cbGangKind == XZDD_GANG_KIND_TRANSFER;
        addRow(payment.wChairID, utility::getScriptString(transfer ? "HJZY" : "GFXY"), payment.lGameScore);
    }
    for (const XZDD_CMD_S_ChiHu& win : end->kChiHuList)
        addRow(win.wChiHuUser, getStringHuRight(win.dwChiHuRight, win.cbGenCount), win.lGameScore);
    // These two settlements have no other party, so the rows carry the seat's own name.
    addRow(seat->chair(), utility::getScriptString("KeshHuRight22"), end->lHuRight22Score);
    addRow(seat->chair(), utility::getScriptString("KeshHuRight23"), end->lHuRight23Score);
    // Run once after the last row, when the number of items is final.
    rows->layOutItems();

    // Depends on the local player, not on the page's seat, so every page sets the same title.
    const bool won = scoreOf(*m_pLocal, end->lGameScore) >= 0;
    WidgetFun::setVisible(this, "WinTitle", won);
    WidgetFun::setVisible(this, "LoseTitle", !won);
}

void XZDDGameScence::setGameResoultStateInfo(Node* row, const std::string& name, const std::string& description,
                                             int amount) {
    WidgetFun::setText(row, "Name", name);
    WidgetFun::setText(row, "Des", description);
    // Only a gain needs its sign added, as a negative number brings its own: 8 becomes "+8", -8
    // stays "-8".
    WidgetFun::setText(row, "GoldTxt", (amount > 0 ? "+" : "") + std::to_string(amount));
}

// Reports ready first, so the refresh that follows can show the new state. It also runs if the
// player was ready already and XZDDButton_Ready did nothing.
void XZDDGameScence::XZDDButton_JieSuanStart(Sender, WidgetUserInfo*) {
    XZDDButton_Ready(nullptr, nullptr);
    upSelfFreeReadState();
}

// Closing the panel does not report the player ready; it only refreshes the state of the free
// table.
void XZDDGameScence::XZDDButton_JieSuanClose(Sender, WidgetUserInfo*) {
    hideIfPresent(this, {"GameJieSuanNode"});
    upSelfFreeReadState();
}
