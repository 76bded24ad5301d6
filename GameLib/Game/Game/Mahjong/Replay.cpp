/*
 * Steps through a recorded hand by a chain of timers: start() seats the players and arms the first
 * one, NextRecordAction() shows an action through the caller's step function and arms the next.
 * Pausing removes the pending timer but keeps the action index, so playing resumes where it
 * stopped. initRecord() has to come before start(), which shows the controls it builds. The list
 * of user ids, kept until defaultRecordState(), links chairs to users.
 */
#include "GameLib/Game/Game/Mahjong/Replay.h"

#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

#include <algorithm>

using engine::RefCounted;

namespace {

constexpr float kFirstStepSeconds = 2;
constexpr float kStepChangeSeconds = 0.5F;

} // namespace

void Replay::initRecord() {
    // The flag is set and tested in one go, so a second call neither builds the controls nor binds
    // the buttons again.
    if (std::exchange(m_hasControls, true)) return;
    const WidgetScenceXMLparse controls("Script/LumoGameRecordChild.xml", &m_table);
    m_table.bindButton("Button_GameRecordPlay", this, &Replay::Button_GameRecordPlay);
    m_table.bindButton("Button_GameRecordPase", this, &Replay::Button_GameRecordPase);
    m_table.bindButton("Button_GameRecordLeft", this, &Replay::Button_GameRecordLeft);
    m_table.bindButton("Button_GameRecordRight", this, &Replay::Button_GameRecordRight);
    m_table.bindButton("Button_GameRecordExit", this, &Replay::Button_GameRecordExit);
}

void Replay::defaultRecordState() {
    // Without this, a pending step would still play on the table after the reset.
    TimeManager::Instance()->removeByID(m_iRecordTimerID);
    m_userIds.clear();
    if (m_hasControls) WidgetFun::setVisible(&m_table, "GameRecordControlPlane", false);
}

bool Replay::start(const std::vector<mahjong::RecordedPlayer>& players, std::size_t actionCount, Step step) {
    if (players.size() != MAX_PLAYER) {
        m_table.ExitGame();
        return false;
    }
    WidgetFun::setVisible(&m_table, "PrivateInfo", false);
    WidgetFun::setVisible(&m_table, "GameRecordControlPlane", true);
    showProgress(0);

    m_step = std::move(step);
    m_actionCount = actionCount;
    m_iRecordActionIndex = 0;
    m_fRecordStepTime = kFirstStepSeconds;
    m_userIds.resize(MAX_PLAYER);
    std::ranges::transform(players, m_userIds.begin(), &mahjong::RecordedPlayer::dwUserID);
    // A viewer who is not among the players gives -1 and watches from chair 0. This must be set
    // before the seating below, since seatOfChair() turns chairs into views with it.
    m_wRecordLocalChair = std::max(chairOfUser(UserInfo::Instance()->getUserID()), 0);

    for (int chair = 0; chair < MAX_PLAYER; ++chair)
        seatPlayer(chair, players[static_cast<std::size_t>(chair)]);
    // Arms the first timer, so the first action comes after kFirstStepSeconds. With no actions, no
    // timer is armed.
    Button_GameRecordPlay(nullptr, nullptr);
    return true;
}

void Replay::seatPlayer(int chair, const mahjong::RecordedPlayer& player) {
    MahjongSeat& seat = *seatOfChair(chair);
    seat.defaultState();
    seat.setGameRecord(true);
    seat.setRecordedChair(chair);
    seat.PlayerEnter();
    seat.startGameNoTime();

    // At most the first 13 cards are dealt, even if the record's array is longer.
    seat.setHandCard(mahjong::firstOf(std::span(player.cbCardData), DEAL_COUNT));
    seat.showHandCard();
    seat.showCard();

    WidgetFun::setText(seat.getPlayerNode(), "Name", utility::a_u8(player.kNickName));
    WidgetFun::setVisible(seat.getPlayerNode(), "GoldImagic", false);
    seat.showHead("", player.dwUserID);
    // The answer reaches showHead(), which finds the seat again by the user id.
    m_table.getPoolPlayerInfo(player.dwUserID);
}

int Replay::chairOfUser(DWORD userId) const {
    // Searches from the back. With the user at chair 2 of 4, the distance to rend() is 3, which
    // gives 2; a user not found has distance 0, which gives -1.
    return static_cast<int>(m_userIds.rend() - std::find(m_userIds.rbegin(), m_userIds.rend(), userId)) - 1;
}

MahjongSeat* Replay::seatOfChair(int chair) const {
    if (!VERIFY(mahjong::isChair(chair), "a chair that the table does not have")) return nullptr;
    return &m_table.seatView(MahjongTable::viewOf(chair, m_wRecordLocalChair));
}

void Replay::showHead(DWORD userId, const std::string& url) const {
    // Answers may concern users outside the replay, or come after it was reset; the test keeps
    // them from failing the check in seatOfChair().
    if (const int chair = chairOfUser(userId); chair >= 0) seatOfChair(chair)->showHead(url, userId);
}

void Replay::showPlaying(bool playing) {
    WidgetFun::setVisible(&m_table, "Button_GameRecordPlay", !playing);
    WidgetFun::setVisible(&m_table, "Button_GameRecordPase", playing);
}

void Replay::showProgress(std::size_t percent) {
    WidgetFun::setText(&m_table, "GameRecordPercentTxt", std::to_string(percent) + "%");
}

void Replay::NextRecordAction() {
    // A hidden table ends the replay as well. Past this test m_actionCount is above 0, so the
    // division below is sound.
    if (m_iRecordActionIndex >= m_actionCount || !m_table.isVisible()) {
        Button_GameRecordPase(nullptr, nullptr);
        return showProgress(100);
    }
    // The index has already moved on when the step runs, so the progress below counts this action:
    // 3 of 8 shown is 37%.
    m_step(m_iRecordActionIndex++);
    Button_GameRecordPlay(nullptr, nullptr);
    showProgress(m_iRecordActionIndex * 100 / m_actionCount);
}

void Replay::Button_GameRecordPlay(RefCounted*, WidgetUserInfo*) {
    const bool stepsLeft = m_iRecordActionIndex < m_actionCount;
    showPlaying(stepsLeft);
    if (!stepsLeft) return;
    TimeManager* timers = TimeManager::Instance();
    // Keeps a single timer pending: playing again restarts the wait instead of adding a second
    // chain of steps.
    timers->removeByID(m_iRecordTimerID);
    // The step time is read here, so a change of speed counts from the next timer armed and leaves
    // a pending one alone.
    m_iRecordTimerID = timers->addCerterTimeCB(&Replay::NextRecordAction, this, m_fRecordStepTime)->id;
}

void Replay::Button_GameRecordPase(RefCounted*, WidgetUserInfo*) {
    showPlaying(false);
    TimeManager::Instance()->removeByID(m_iRecordTimerID);
}

void Replay::Button_GameRecordLeft(RefCounted*, WidgetUserInfo*) {
    m_fRecordStepTime += kStepChangeSeconds;
}

void Replay::Button_GameRecordRight(RefCounted*, WidgetUserInfo*) {
    // From 2 seconds the wait goes to 1.5, 1 and 0.5, and then stays there.
    m_fRecordStepTime = std::max(m_fRecordStepTime - kStepChangeSeconds, kStepChangeSeconds);
}

void Replay::Button_GameRecordExit(RefCounted*, WidgetUserInfo*) {
    TimeManager::Instance()->removeByID(m_iRecordTimerID);
    m_table.ExitGame();
}
