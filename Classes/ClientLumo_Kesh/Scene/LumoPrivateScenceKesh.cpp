/*
 * Drives the panels with which a player creates a private room or joins one. The layout is loaded
 * and its buttons are bound by name first; after that a press shows a panel, changes a stored
 * choice or sends a request. The stored choices are the play count index and the rule mask.
 * Creating a room copies those two into a request and hands it to the base class with the game's
 * kind id. Closing a panel leaves the choices alone, so they still stand when it opens again.
 */
#include "Classes/ClientLumo_Kesh/Scene/LumoPrivateScenceKesh.h"

#include "Classes/ClientLumo_Kesh/Game/Rules/CMD_BrelMJ.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/Game/Yub/YubMask.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"

#include <limits>

namespace {

constexpr std::string_view kCreatePanel = "CreateRoomPlane";
constexpr std::string_view kJoinPanel = "JoinRoomPlane";
/// In the order in which the back key closes them.
constexpr std::string_view kPanels[] = {kCreatePanel, kJoinPanel};

// The choices are 0 and 1, and each number is also the end of a button's name. One more choice
// needs a button in the layout and an entry in bindButtons as well as a higher count here.
constexpr int kPlayCountChoices = 2;
/// The numbers behind "Button_GameRule". Which rule a button stands for is its "Idex".
constexpr int kRuleButtons[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The two rules that exclude each other.
constexpr int kFirstRule = 1;
constexpr int kSecondRule = 2;

/// No bit for an index that the mask does not have.
constexpr DWORD ruleBit(int index) {
    // C++ leaves a shift by a negative number, or by the type's width or more, undefined, so such
    // an index gives 0. Index 5 gives 32; index -1 gives 0, and toggling 0 leaves a mask as it
    // was.
    return index >= 0 && index < std::numeric_limits<DWORD>::digits ? DWORD{1} << index : 0;
}

} // namespace

LumoPrivateScenceKesh::LumoPrivateScenceKesh() {
    init();
}

bool LumoPrivateScenceKesh::init() {
    if (!Node::init()) return false;
    WidgetScenceXMLparse("Script/LumoPrivateScenceKesh.xml", this);
    bindButtons();
    // The setters tick buttons, so the layout has to be loaded by now. The mask starts at 0, and
    // choosing the first rule here makes it hold one of the exclusive pair from the start.
    setPlayerCoutIdex(0);
    setGameRuleIdex(kFirstRule);
    return true;
}

void LumoPrivateScenceKesh::bindButtons() {
    using Screen = LumoPrivateScenceKesh;
    const std::pair<std::string_view, ButtonMethod<Screen>> buttons[] = {
        {"Button_JoinRoom", &Screen::Button_JoinNumReset},
        {"Button_JoinNum", &Screen::Button_JoinNum},
        {"Button_JoinNumDel", &Screen::Button_JoinNumDel},
        {"Button_JoinNumReset", &Screen::Button_JoinNumReset},
        {"Button_Show_Create_Private", &Screen::Button_Show_Create_Private},
        {"Button_Show_Join_Private", &Screen::Button_Show_Join_Private},
        {"Button_ZZCreateRoom", &Screen::Button_ZZCreateRoom},
        {"Button_CSCreateRoom", &Screen::Button_CSCreateRoom},
        {"Button_XZCreateRoom", &Screen::Button_XZCreateRoom},
        {"Button_DismissPrivate", &Screen::Button_DismissPrivate},
        {"Button_DismissPrivateNot", &Screen::Button_DismissPrivateNot},
        {"Button_PrivateAgagin", &Screen::Button_PrivateAgagin},
        {"Button_PrivatePlayCout1", &Screen::Button_PrivatePlayCout},
        {"Button_PrivatePlayCout0", &Screen::Button_PrivatePlayCout},
    };
    for (const auto& [name, handler] : buttons)
        WidgetManager::addButtonCB(name, this, handler);
    for (const int number : kRuleButtons)
        WidgetManager::addButtonCB("Button_GameRule" + std::to_string(number), this, &Screen::ButtonGameRule);
}

void LumoPrivateScenceKesh::hideAll() {
    for (const std::string_view panel : kPanels)
        WidgetFun::setVisible(this, panel, false);
}

// Stops at the first open panel, so one press closes at most one.
bool LumoPrivateScenceKesh::BackKey() {
    for (const std::string_view panel : kPanels) {
        if (!WidgetFun::isWidgetVisble(this, panel)) continue;
        WidgetFun::setVisible(this, panel, false);
        return true;
    }
    return false;
}

void LumoPrivateScenceKesh::openPanel(std::string_view name) {
    forgetServerInfo();
    WidgetFun::setVisible(this, name, true);
    // A player who still holds a seat is taken back to it, and gets no second room.
    if (UserInfo::Instance()->checkInGameServer()) NoticeMsg::Instance()->ShowTopMsgByScript("BackToKeptSeat");
}

void LumoPrivateScenceKesh::Button_Show_Create_Private(Sender, WidgetUserInfo*) {
    openPanel(kCreatePanel);
}

void LumoPrivateScenceKesh::Button_Show_Join_Private(Sender, WidgetUserInfo*) {
    // Called directly, not by a press, hence the nulls. It runs before the panel shows, so the
    // player does not see the reset happen.
    Button_JoinNumReset(nullptr, nullptr);
    openPanel(kJoinPanel);
}

void LumoPrivateScenceKesh::setPlayerCoutIdex(int index) {
    for (int choice = 0; choice < kPlayCountChoices; ++choice)
        WidgetFun::setChecked(this, "Button_PrivatePlayCout" + std::to_string(choice), choice == index);
    m_iPlayerCoutIdex = index;
}

// For the exclusive pair both bits are cleared before the toggle, so the toggle can only set: with
// mask 2, index 2 clears to 0 and gives 4, and index 2 again gives 4 once more. Any other rule
// really toggles: index 5 turns 4 into 36, and a second press turns 36 back into 4.
void LumoPrivateScenceKesh::setGameRuleIdex(int index) {
    if (index == kFirstRule || index == kSecondRule)
        YubMask::Del(m_dwGameRuleMask, ruleBit(kFirstRule) | ruleBit(kSecondRule));
    m_dwGameRuleMask ^= ruleBit(index);

    // Both are redrawn from the mask, since choosing one rule drops the other. The button's number
    // is one below its rule's bit index.
    WidgetFun::setChecked(this, "Button_GameRule0", YubMask::HasAny(m_dwGameRuleMask, ruleBit(kFirstRule)));
    WidgetFun::setChecked(this, "Button_GameRule1", YubMask::HasAny(m_dwGameRuleMask, ruleBit(kSecondRule)));
}

void LumoPrivateScenceKesh::Button_PrivatePlayCout(Sender, WidgetUserInfo* info) {
    setPlayerCoutIdex(WidgetFun::getUserInfoInt(info, "Idex"));
}

void LumoPrivateScenceKesh::ButtonGameRule(Sender, WidgetUserInfo* info) {
    setGameRuleIdex(WidgetFun::getUserInfoInt(info, "Idex"));
}

void LumoPrivateScenceKesh::Button_XZCreateRoom(Sender, WidgetUserInfo*) {
    // Value-initialised, so a field that is not set below goes out as 0.
    CMD_GR_Create_Private request{};
    request.cbPlayCountIdex = static_cast<BYTE>(m_iPlayerCoutIdex);
    request.dwGameRuleMask = m_dwGameRuleMask;
    ConnectAndCreatePrivateByKindID(BrelMJ_KIND_ID, request);
}

void LumoPrivateScenceKesh::Button_PrivateAgagin(Sender, WidgetUserInfo*) {
    CMD_GR_Again_Private request;
    UserInfo::Instance()->getUserChannel().copy(request.szChannel, sizeof request.szChannel);
    // Without a room connection there is nobody to ask, and the press does nothing.
    if (IServerItem* room = IServerItem::get()) room->sendRecord(MDM_GR_PRIVATE, SUB_GR_AGAIN_PRIVATE, request);
}
