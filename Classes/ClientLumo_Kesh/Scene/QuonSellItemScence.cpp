/*
 * Leads an agent through a transfer of room cards, and the chief agent through appointing or
 * dismissing an agent, on one panel with three pages. The typed id and count are kept as strings
 * of digits and turned into numbers when they are checked or sent. Both paths meet in queryTarget,
 * whose account reply fills the last page and turns to it. The missions answer later through the
 * sink methods, so replies are matched against the id typed now. After a sale's answer, or its
 * loss, the account is asked for again, and that refresh updates the balance and the entry
 * buttons.
 */
#include "Classes/ClientLumo_Kesh/Scene/QuonSellItemScence.h"

#include "Classes/ClientLumo_Kesh/Scene/LumoHomeScence.h"
#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/ListViewEx.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/GameNet/ImagicDownManager.h"

#include <utility>

namespace {

// Spreader ids. Any but the first makes a user an agent.
constexpr DWORD kNoAgent = 0;
constexpr DWORD kChiefAgent = 1;
constexpr DWORD kAppointedAgent = 3;

constexpr std::string_view kPanel = "SellItemPlane";
constexpr std::string_view kIdPage = "StepIDPlane";
constexpr std::string_view kCountPage = "StepSocrePlane";
constexpr std::string_view kConfirmPage = "StepSurePlane";
constexpr std::string_view kHead = "StepSurePlane_Head";

// Holds for the id and the count alike. The largest number that can be typed is 999999, so the
// casts to int lose nothing.
constexpr std::size_t kMaxDigits = 6;
constexpr float kRecordListDelay = 1;

bool isAgent() {
    return UserInfo::Instance()->getSpreakerID() != kNoAgent;
}

bool isChiefAgent() {
    return UserInfo::Instance()->getSpreakerID() == kChiefAgent;
}

void showBanner(const std::string& text) {
    NoticeMsg::Instance()->ShowTopMsg(text);
}

// Takes only the first character of the key's "Idex", and ignores the key once six digits stand:
// "12345" and 7 give "123457", and a further key changes nothing. Leading zeros are kept.
void appendDigit(std::string& digits, const WidgetUserInfo* key) {
    const std::string digit = WidgetFun::getUserInfoValue(key, "Idex");
    if (VERIFY(!digit.empty()) && digits.size() < kMaxDigits) digits += digit.front();
}

void deleteDigit(std::string& digits) {
    if (!digits.empty()) digits.pop_back();
}

/// Whether the digits are a number above 0. The player is told when they are not.
bool checkTyped(const std::string& digits) {
    // Zeros alone fail as well: "000" is the number 0 and gets "Error2", while nothing typed gets
    // "Error1". "007" passes as 7.
    if (utility::parseInt(digits) != 0) return true;
    showBanner(digits.empty() ? "Error1" : "Error2");
    return false;
}

} // namespace

QuonSellItemScence::QuonSellItemScence()
    : m_kSellItemMission(plazaAddress(), plazaPort()), m_kIndividualMission(plazaAddress(), plazaPort()) {
    init();
    m_kSellItemMission.setMissionSink(this);
    m_kIndividualMission.setMissionSink(this);
    m_kSellItemMission.setFailureSink(ScenceManagerBase::failureSink());
    m_kIndividualMission.setFailureSink(ScenceManagerBase::failureSink());
    // From here on a refresh of the player's data reaches updataPlayerInfo, which sets widgets in
    // this layout and in home's. Both screens must therefore exist by then; init has loaded this
    // one, and the scene manager creates home earlier.
    UserInfo::Instance()->addUpPlayerInfoCB(this, &QuonSellItemScence::updataPlayerInfo);
}

bool QuonSellItemScence::init() {
    if (!Node::init()) return false;
    WidgetScenceXMLparse("Script/QuonSellItemScence.xml", this);
    bindButtons();
    return true;
}

void QuonSellItemScence::bindButtons() {
    using Screen = QuonSellItemScence;
    static constexpr std::pair<std::string_view, ButtonMethod<Screen>> kButtons[] = {
        {"Button_SellItem", &Screen::Button_SellItem},
        {"Button_DaiLi", &Screen::Button_DaiLi},
        {"StepIDPlane_Button_JoinNum", &Screen::StepIDPlane_Button_JoinNum},
        {"StepIDPlane_Button_JoinNumDel", &Screen::StepIDPlane_Button_JoinNumDel},
        {"StepIDPlane_Button_Next", &Screen::StepIDPlane_Button_Next},
        {"StepIDPlane_Button_JoinNumReset", &Screen::StepIDPlane_Button_JoinNumReset},
        {"StepSocrePlane_Button_JoinNum", &Screen::StepSocrePlane_Button_JoinNum},
        {"StepSocrePlane_Button_JoinNumDel", &Screen::StepSocrePlane_Button_JoinNumDel},
        {"StepSocrePlane_Button_Next", &Screen::StepSocrePlane_Button_Next},
        {"StepSocrePlane_Button_JoinNumReset", &Screen::StepSocrePlane_Button_JoinNumReset},
        {"StepSurePlane_Button_Sure", &Screen::StepSurePlane_Button_Sure},
        {"StepSurePlane_UP", &Screen::StepSurePlane_UP},
        {"StepSurePlane_Button_OutDaiLi", &Screen::StepSurePlane_Button_OutDaiLi},
        {"StepSurePlane_Button_SetDaiLi", &Screen::StepSurePlane_Button_SetDaiLi},
        {"Button_SellItemRecord", &Screen::Button_SellItemRecord},
    };
    // Bound by name and not by node, as the three entry buttons are in the home screen's layout
    // while their handlers are here.
    for (const auto& [name, handler] : kButtons)
        WidgetManager::addButtonCB(name, this, handler);
}

void QuonSellItemScence::hideAll() {
    WidgetFun::setVisible(this, kPanel, false);
}

// Runs on a refresh of the player's data. Spreader id 0 shows none of the three entry buttons, 1
// shows all, and 3 shows the two for selling and its records.
void QuonSellItemScence::updataPlayerInfo() {
    // The entry buttons are in the home screen's layout: in this one they would lie over the buy and settings panels.
    Node* const home = LumoHomeScence::Instance();
    WidgetFun::setVisible(home, "Button_SellItem", isAgent());
    WidgetFun::setVisible(home, "Button_SellItemRecord", isAgent());
    WidgetFun::setVisible(home, "Button_DaiLi", isChiefAgent());
    WidgetFun::setPlaceText(this, "StepSocrePlane_Balance", UserInfo::Instance()->getUserInsure());
    // Reading the flag also clears it, so one lost answer leads to one message, and later
    // refreshes stay quiet.
    if (std::exchange(m_checksLostSale, false))
        NoticeMsg::Instance()->ShowTopMsgByScript("SellItemAnswerLost",
                                                  std::to_string(UserInfo::Instance()->getUserInsure()));
}

// Opening the panel

void QuonSellItemScence::Button_SellItem(Sender, WidgetUserInfo*) {
    open(SellMode::RoomCards);
}

void QuonSellItemScence::Button_DaiLi(Sender, WidgetUserInfo*) {
    open(SellMode::Agents);
}

void QuonSellItemScence::open(SellMode mode) {
    if (!isAgent()) return;
    // Asks for a fresh balance early, because the count page compares the typed number with it.
    UserInfo::Instance()->reqAccountInfo(0);
    m_nSellMode = mode;
    // Nothing typed for an earlier target may carry over. The cleared id also makes targetId 0, so
    // late replies about that target no longer match.
    m_szUserID.clear();
    m_szScore.clear();
    upUserIDTxt();
    upScoreTxt();

    Node* const panel = WidgetFun::getChildWidget(this, kPanel);
    WidgetFun::setText(panel, "DialogTitle",
                       WidgetFun::getWidgetUserInfo(panel, mode == SellMode::Agents ? "AgentTitle" : "SellTitle"));
    WidgetFun::setVisible(panel, true);
    showPage(kIdPage);
}

// Shows one page and hides the other two in the same pass, so two pages never overlap.
void QuonSellItemScence::showPage(std::string_view name) {
    for (const std::string_view page : {kIdPage, kCountPage, kConfirmPage})
        WidgetFun::setVisible(this, page, page == name);
}

// The target's id

void QuonSellItemScence::upUserIDTxt() {
    for (const char* name : {"StepIDPlane_UserIDTxt", "StepSocrePlane_UserIDTxt", "StepSurePlane_UserIDTxt"})
        WidgetFun::setText(this, name, m_szUserID);
}

void QuonSellItemScence::StepIDPlane_Button_JoinNum(Sender, WidgetUserInfo* info) {
    appendDigit(m_szUserID, info);
    upUserIDTxt();
}

void QuonSellItemScence::StepIDPlane_Button_JoinNumDel(Sender, WidgetUserInfo*) {
    deleteDigit(m_szUserID);
    upUserIDTxt();
}

void QuonSellItemScence::StepIDPlane_Button_JoinNumReset(Sender, WidgetUserInfo*) {
    m_szUserID.clear();
    upUserIDTxt();
}

// Appointing needs no count, so that path asks for the target at once, and the page turns only
// when the account arrives. A sale goes to the count page first and looks the target up from
// there.
void QuonSellItemScence::StepIDPlane_Button_Next(Sender, WidgetUserInfo*) {
    if (!checkTyped(m_szUserID)) return;
    if (m_nSellMode == SellMode::Agents) return queryTarget();
    showPage(kCountPage);
}

// The number of cards

void QuonSellItemScence::upScoreTxt() {
    for (const char* name : {"StepSocrePlane_SocreTxt", "StepSurePlane_Score"})
        WidgetFun::setText(this, name, m_szScore);
}

void QuonSellItemScence::StepSocrePlane_Button_JoinNum(Sender, WidgetUserInfo* info) {
    appendDigit(m_szScore, info);
    upScoreTxt();
}

void QuonSellItemScence::StepSocrePlane_Button_JoinNumDel(Sender, WidgetUserInfo*) {
    deleteDigit(m_szScore);
    upScoreTxt();
}

void QuonSellItemScence::StepSocrePlane_Button_JoinNumReset(Sender, WidgetUserInfo*) {
    m_szScore.clear();
    upScoreTxt();
}

void QuonSellItemScence::StepSocrePlane_Button_Next(Sender, WidgetUserInfo*) {
    if (!checkTyped(m_szScore)) return;
    // The whole balance may be sold: with 50 cards, 50 passes and 51 is refused. The page stays,
    // so the number can be corrected.
    if (UserInfo::Instance()->getUserInsure() < utility::parseInt(m_szScore)) return showBanner("Error3");
    queryTarget();
}

// Who the target is. A late reply about anyone else is dropped: the page must show whom a confirmation would affect.

DWORD QuonSellItemScence::targetId() const {
    return utility::parseUInt(m_szUserID);
}

// Sends two separate requests. The profile brings the picture and the account brings the texts and
// turns the page, so the page does not wait for the picture.
void QuonSellItemScence::queryTarget() {
    m_kIndividualMission.query(static_cast<int>(targetId()));
    m_kIndividualMission.queryAccountInfo(static_cast<int>(targetId()));

    Node* const head = WidgetFun::getChildWidget(this, kHead);
    // The head widget is reused for each target. The earlier picture request is dropped and a
    // placeholder set, or the last target's face would stay beside the new name.
    ImagicDownManager::Instance()->forget(head);
    WidgetFun::setImagic(head, "Head/Head0.png", true);
}

void QuonSellItemScence::onGPAccountInfoHttpIP(const TAG_UserIndividual* individual) {
    if (individual->dwUserID != targetId()) return;
    ImagicDownManager::Instance()->addDown(WidgetFun::getChildWidget(this, kHead), individual->strHeadHttp,
                                           static_cast<int>(individual->dwUserID), true);
}

// With 5678 typed, a reply about 1234 returns here and the page does not turn. A match replaces
// the typed id with the server's number, so "0042" reads 42 on the confirmation. The mode then
// picks which of the two button groups shows.
void QuonSellItemScence::onGPAccountInfo(const CMD_GP_UserAccountInfo* info) {
    if (info->dwUserID != targetId()) return;
    WidgetFun::setText(this, "StepSurePlane_UserIDTxt", info->dwUserID);
    WidgetFun::setText(this, "StepSurePlane_UserName", utility::a_u8(fieldText(info->szNickName)));
    WidgetFun::setText(this, "StepSurePlane_DaiLiTxt", info->dwSpreaderID);
    WidgetFun::setVisible(this, "StepSurePlane_FangKaPlane", m_nSellMode == SellMode::RoomCards);
    WidgetFun::setVisible(this, "StepSurePlane_DaiLiPlane", m_nSellMode == SellMode::Agents);
    showPage(kConfirmPage);
}

// No page is changed, so the player is still where he can correct the id or go back.
void QuonSellItemScence::onGPIndividualFailure(int /*mode*/, const char* /*text*/) {
    showBanner("UserID Error");
}

// The confirmation

void QuonSellItemScence::StepSurePlane_UP(Sender, WidgetUserInfo*) {
    // Goes back to the page from which this mode asked for the target, with the typed digits still
    // in place.
    showPage(m_nSellMode == SellMode::Agents ? kIdPage : kCountPage);
}

void QuonSellItemScence::StepSurePlane_Button_Sure(Sender, WidgetUserInfo*) {
    // Tested again at the moment of sending, since the user's data may have been refreshed after
    // the panel was opened.
    if (!isAgent()) return;
    const UserInfo* user = UserInfo::Instance();
    m_kSellItemMission.sellItem({.dwUserID = user->getUserID(),
                                 .strPassword = fieldText(user->getUserData()->szPassword),
                                 .dwTargetID = targetId(),
                                 .dwItemType = ITEM_ROOM_CARD,
                                 .dwItemCount = utility::parseUInt(m_szScore)});
    // Closed without waiting for the answer, which takes the button away before a second press
    // could send the sale twice.
    hideAll();
}

// Success and refusal are handled alike: the server's text tells which it was, and the balance is
// asked for in both cases.
void QuonSellItemScence::onGPSellTimeResoult(int /*code*/, const std::string& text) {
    showBanner(text);
    UserInfo::Instance()->reqAccountInfo(0);
    hideAll();
}

// The cards may have moved or not; what the server holds now tells, and a second sale is not invited.
void QuonSellItemScence::onGPSellAnswerLost() {
    // Set before the request, so that the refresh it leads to finds the flag and reports the
    // balance.
    m_checksLostSale = true;
    UserInfo::Instance()->reqAccountInfo(0);
    hideAll();
}

void QuonSellItemScence::StepSurePlane_Button_SetDaiLi(Sender, WidgetUserInfo*) {
    setTargetSpreader(kAppointedAgent);
}

void QuonSellItemScence::StepSurePlane_Button_OutDaiLi(Sender, WidgetUserInfo*) {
    setTargetSpreader(kNoAgent);
}

// The request is one string of id and new spreader id: for user 1234, "1234:3" appoints and
// "1234:0" dismisses. Anyone but the chief agent is ignored here, whatever buttons were showing.
void QuonSellItemScence::setTargetSpreader(DWORD spreaderId) {
    if (isChiefAgent()) m_kIndividualMission.modifySpreader(utility::toString(m_szUserID, ":", spreaderId));
}

void QuonSellItemScence::onGPIndividualSuccess(int /*mode*/, const char* text) {
    showBanner(utility::a_u8(text));
    // Asks again so that the page shows the spreader id as the server now holds it. If the id was
    // cleared in the meantime there is no target left, and nothing is asked.
    if (targetId() != 0) queryTarget();
}

// Past transfers

void QuonSellItemScence::Button_SellItemRecord(Sender, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "FangKaRecordListPlane", true);
    TimeManager* const timers = TimeManager::Instance();
    // A request still waiting is removed before a new one is set, so quick presses end in one:
    // with a delay of 1, presses at 0 and 0.5 lead to a single request at 1.5.
    timers->removeByFun(&QuonSellItemScence::CB_GetRecordList, this);
    timers->addCerterTimeCB(&QuonSellItemScence::CB_GetRecordList, this, kRecordListDelay);
}

void QuonSellItemScence::CB_GetRecordList() {
    m_kSellItemMission.GetSellRecordList(static_cast<int>(UserInfo::Instance()->getUserID()));
}

void QuonSellItemScence::onGPBackSellOderList(const CMD_GP_BackSellOderList* list) {
    ListViewEx* const view = WidgetFun::getListViewWidget(this, "FangKaRecordList");
    if (!view) return;
    // The reply is the whole list, so the old rows go first; otherwise each opening would add them
    // again.
    view->removeAllItems();
    for (const CMD_GP_BackSellOderItem& sale : list->kItems) {
        Node* const item = WidgetManager::createWidget("SellItemFangKaList", view);
        // A row that could not be created is skipped, and the remaining transfers are still
        // listed.
        if (!item) continue;
        WidgetFun::setText(item, "TimeTxt", sale.kTime.toString1());
        WidgetFun::setText(item, "DestID", static_cast<DWORD>(sale.iDestID));
        WidgetFun::setText(item, "DestName", utility::a_u8(sale.strDestName));
        WidgetFun::setText(item, "Num", static_cast<DWORD>(sale.iNum));
    }
    // Laid out once, after the rows have been added and filled.
    view->layOutItems();
    // Follows the reply and not the rows: an empty list shows the hint, and the next one with
    // entries hides it.
    WidgetFun::setVisible(this, "FangKaRecordEmpty", list->kItems.empty());
}
