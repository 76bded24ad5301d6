// The panels of a private room, and sharing it on WeChat.
#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/Mahjong/PrivatePanels.h"
#include "GameLib/Game/Game/Mahjong/ResultTexts.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/GameNet/MissionWeiXin.h"

namespace {

constexpr int kRuleRows = 3;
constexpr float kVoteLingerSeconds = 3;
/// How long the last hand's settlement is shown before the totals cover it.
constexpr int kLastSettlementSeconds = 3;

} // namespace

void BrelMJGameScence::initPrivate() {
    readLayout("GameBrelMJ/xml/LumoGamePrivateScence.xml", this);
    bindButton("Button_PrivateWeiXinFriend", this, &BrelMJGameScence::Button_WeiXinFriend);
    bindButton("BrelMJButton_PrivateEndWeiXinShare", this, &BrelMJGameScence::Button_WeiXinImagic);
    bindButton("ButtonPlayerHeadClick", this, &MahjongTable::ButtonPlayerHeadClick);
    bindButton("Button_PrivateReturnHome", this, &GameBase::Button_ExitGameBase);
}

void BrelMJGameScence::defaultPrivateState() {
    WidgetFun::setVisible(this, "PrivateDismissPlane", false);
}

// With on false the rule is left out of the texts.
void BrelMJGameScence::pushGameRule(std::vector<std::string>& texts, DWORD rules, int bit, bool on) {
    if (on) mahjong::appendRuleText(texts, "MJRule", rules, bit);
}

// Both the room bar and the WeChat invitation take their rules from here, so they list the same
// ones. A further rule needs its own line.
void BrelMJGameScence::getGameRuleStr(std::vector<std::string>& texts, DWORD rules) {
    pushGameRule(texts, rules, 1, true);
    pushGameRule(texts, rules, 2, true);
}

void BrelMJGameScence::OnSocketSubPrivateRoomInfo(const CMD_GF_Private_Room_Info* info) {
    // The room is copied because later steps need it without a new message: the totals use its
    // creator, and the invitation its number, rules and hand count.
    m_room = *info;
    WidgetFun::setVisible(this, "PrivateInfo", true);
    WidgetFun::setVisible(this, "GoldRoomInfo", false);
    setPrivateInfo(info);
    setPlayCount(static_cast<int>(info->dwPlayCount));

    // The invitation button disappears once MAX_PLAYER players are seated.
    WidgetFun::setVisible(this, "Button_PrivateWeiXinFriend", players().size() != MAX_PLAYER);
    privatePanels::showDismissButton(*this, *info);
    // Each seat is set, not just the owner's, so that a mark left on another seat is cleared.
    for (const auto& seat : m_seats)
        seat->showFangZhu(seat->GetUserID() == info->dwCreatorID);
    privatePanels::showRoomScores(*this, *info);
}

void BrelMJGameScence::setPrivateInfo(const CMD_GF_Private_Room_Info* info) {
    // Between hands the bar counts the hand about to begin. With 0 of 8 played and none started it
    // shows 1. With 8 of 8 played there is no next hand, so it stays at 8.
    const bool handToCome = info->cbStarted == 0 && info->dwPlayCount < info->dwPlayTotal;
    std::vector<std::string> rules;
    getGameRuleStr(rules, info->dwGameRuleMask);
    privatePanels::showRoomBar(*this, *info, info->dwPlayCount + (handToCome ? 1 : 0), rules, kRuleRows);
}

void BrelMJGameScence::OnSocketSubPrivateDismissInfo(const CMD_GF_Private_Dismiss_Info* info) {
    privatePanels::showVote(*this, *info, kVoteLingerSeconds);
}

// Shows the totals of the whole room. If they cannot be filled in, the panel stays as it is.
void BrelMJGameScence::OnSocketSubPrivateEnd(const CMD_GF_Private_End_Info* info) {
    GameBase::OnSocketSubPrivateEnd(info);
    defaultPrivateState();
    if (!privatePanels::fillTotals(*this, *info, m_room.dwCreatorID)) return;
    removeWaringSound();

    Node* totals = widget("PrivateEndPlane");
    // The totals appear at once unless the last hand's settlement is on screen or still to come.
    if (!jieSuanIsPending() && !WidgetFun::isWidgetVisble(this, "GameJieSuanNode"))
        return WidgetFun::setVisible(totals, true);
    // The delay adds the settlement's own "Time" value to its showing time: a value of 2 gives 2 +
    // 3 = 5 seconds.
    showLater(totals, static_cast<float>(mahjong::userInt(widget("GameJieSuanNode"), "Time") + kLastSettlementSeconds));
}

void BrelMJGameScence::Button_WeiXinFriend(Sender, WidgetUserInfo*) {
    if (!IsInGame()) return;
    std::vector<std::string> rules;
    getGameRuleStr(rules, m_room.dwGameRuleMask);
    // The number of hands goes into the script text first, then the list of rules replaces its
    // "#".
    std::string description = utility::getScriptReplaceValue("LumoWeiXinSharDes", m_room.dwPlayTotal);
    utility::StringReplace(description, "#", privatePanels::listRules(rules));
    MissionWeiXin::Instance()->shareUrlWeiXin(utility::getScriptString("LumoWeiXinSharUrl"),
                                              utility::getScriptReplaceValue("LumoWeiXinSharTitle", m_room.dwRoomNum),
                                              description, 0);
}

void BrelMJGameScence::Button_WeiXinImagic(Sender, WidgetUserInfo*) {
    // Sharing waits for the callback, as the picture must be saved first; without a file nothing
    // is shared. The callback captures nothing, so it does not depend on this table still being
    // there.
    engine::Director::instance().captureScreen("screenshot.png", [](bool saved, const std::string& path) {
        if (saved) MissionWeiXin::Instance()->shareScreenWeiXin(path, 0);
    });
}
