// The panel that settles a hand.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/Mahjong/ResultTexts.h"
#include "GameLib/Game/Widget/WidgetFun.h"

namespace {

/// The final hands lie open on the table for this long before the panel covers them.
constexpr int kShowDelaySeconds = 2;
// Counted from the end of the hand: the panel appears after 2 seconds, the ready state is
// refreshed after 3, and 5 is the time given to the game manager.
constexpr float kReadyPanelSeconds = kShowDelaySeconds + 1;
constexpr float kHandOverSeconds = kShowDelaySeconds + 3;

// The numbers of a pair are equal except from 11 to 17, where 11 goes with 14 and 15 with 11, so a
// plain index cannot replace the table.
constexpr mahjong::RightName kRightNames[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                              {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 14}, {12, 15}, {13, 16},
                                              {14, 17}, {15, 11}, {16, 12}, {17, 13}, {18, 18}, {19, 19}, {20, 20},
                                              {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25}, {26, 26}, {27, 27}};

// A drawn hand takes its title whatever the score; "Title_Ping" is for a score of zero in a hand
// that was not drawn.
std::string_view titleKey(bool drawn, SCORE score) {
    if (drawn) return "Title_LiuJu";
    return score > 0 ? "Title_Win" : score < 0 ? "Title_Lose" : "Title_Ping";
}

} // namespace

std::string BrelMJGameScence::getStringHuRight(DWORD rights) {
    return mahjong::rightsText(rights, "HuRight", kRightNames);
}

std::string BrelMJGameScence::getStringGang(int chair, BrelMJ::Melds melds) {
    std::string text;
    for (const CMD_WeaveItem& meld : melds) {
        // Other melds add no text. A kong's wording depends on whether this chair provided the
        // tile itself and on whether cbPublicCard is set.
        if (BrelMJ::isKong(meld.kind())) text += mahjong::kongText(meld.wProvideUser == chair, meld.cbPublicCard != 0);
    }
    return text;
}

// The end message must not be null. The manager is told before the panel is looked up, so it
// learns of the hand's end even if the layout has no panel.
void BrelMJGameScence::showJieSuanInfo(const CMD_S_GameEnd* end) {
    if (GameManagerBase* manager = GameManagerBase::pInstanceBase()) manager->OnGameEnd(this, kHandOverSeconds);
    Node* panel = widget("GameJieSuanNode");
    if (!VERIFY(panel)) return;
    WidgetFun::setWidgetUserInfo(panel, "Time", kShowDelaySeconds);
    showLater(panel, kShowDelaySeconds);
    // OnEventUserStatus() skips its refresh while the panel is waiting to show; this one, a second
    // after the panel appears, makes up for it.
    TimeManager::Instance()->addCerterTimeCB(&BrelMJGameScence::upSelfFreeReadState, this, kReadyPanelSeconds);

    WidgetFun::setPlaceText(panel, "JieSuan_JuShu", getPlayCount());
    for (const auto& seat : m_seats)
        fillJieSuanRow(WidgetFun::getChildWidget(panel, "JieSuanInfo" + std::to_string(seat->getIdex())), *seat, *end);

    const bool drawn = end->cbLiuJu != 0;
    // Scores are stored by chair, whereas the rows above are found by the seat's index.
    const SCORE score = end->lGameScore[local().chair()];
    WidgetFun::setPlaceImagicKey(panel, "JieSuan_Title", titleKey(drawn, score));
    // The sad figure needs a real loss: a drawn hand smiles even with a score below zero.
    WidgetFun::setPlaceImagicKey(panel, "JieSuan_NPC", !drawn && score < 0 ? "NPC_Cry" : "NPC_Smile");
}

void BrelMJGameScence::fillJieSuanRow(Node* row, const BrelMJPlayer& seat, const CMD_S_GameEnd& end) const {
    const int chair = seat.chair();
    const SCORE score = end.lGameScore[chair];
    const DWORD rights = end.dwChiHuRight[chair];
    const BrelMJ::Melds melds(end.WeaveItemArray[chair], end.cbWeaveCount[chair]);

    WidgetFun::setText(row, "Jiesuan_Nicke", seat.GetNickName());
    // The minus comes with the number and only the plus is added: 8 gives "+8", 0 gives "+0" and
    // -8 gives "-8".
    WidgetFun::setAtlasTxt(row, "Jiesuan_GoldNum", (score < 0 ? "" : "+") + std::to_string(score));
    // Zero and BrelMJ_RIGHT_NO_WIN both count as not having won.
    WidgetFun::setVisible(row, "JieSuan_Hu", rights != 0 && rights != BrelMJ_RIGHT_NO_WIN);
    WidgetFun::setVisible(row, "JieSuan_Zhuang", chair == m_bankerChair);
    seat.showJieSuanCard(WidgetFun::getChildWidget(row, "JieSuanCardNode"), melds,
                         {end.cbCardData[chair], end.cbCardCount[chair]});

    WidgetFun::setVisible(row, "Jiesuan_HuType", true);
    WidgetFun::setNodeKeepAfter(row, WidgetFun::getChildWidget(row, "Jiesuan_Nicke"), "Jiesuan_HuType");
    WidgetFun::setText(row, "Jiesuan_HuType", getStringGang(chair, melds) + getStringHuRight(rights));
}

bool BrelMJGameScence::jieSuanIsPending() {
    return waitsToShow(widget("GameJieSuanNode"));
}

void BrelMJGameScence::OnEventUserStatus(GamePlayer* /*player*/) {
    if (!jieSuanIsPending()) upSelfFreeReadState();
}

void BrelMJGameScence::BrelMJButton_JieSuanStart(Sender, WidgetUserInfo*) {
    // Getting ready runs defaultState(), which hides this panel and cancels its showing, so
    // neither is done here.
    BrelMJButton_Ready(nullptr, nullptr);
    upSelfFreeReadState();
}

// Puts away the panel alone: no ready message is sent, and the table is not cleared.
void BrelMJGameScence::BrelMJButton_JieSuanClose(Sender, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "GameJieSuanNode", false);
    upSelfFreeReadState();
}
