// Plays a recorded hand on a table, a step at a time, under a small panel of controls. No server takes part.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/ReplayRecord.h"
#include "GameLib/Game/Script/TimeManager.h"
#include "GameLib/Game/Widget/ButtonHandler.h"

class MahjongSeat;
class MahjongTable;

class Replay : public TimeNode {
public:
    /// Shows the action of that index on the seats.
    using Step = std::function<void(std::size_t index)>;

    explicit Replay(MahjongTable& table) : m_table(table) {}

    /// Builds the controls into the table, the first time.
    void initRecord();
    bool hasControls() const { return m_hasControls; }
    /// Stops the replay and hides the controls.
    void defaultRecordState();

    /// Seats the players with their hands face up and starts stepping. False, with the table left, unless they are
    /// four.
    bool start(const std::vector<mahjong::RecordedPlayer>& players, std::size_t actionCount, Step step);

    /// Null, after a failed check, for a chair that does not exist.
    MahjongSeat* seatOfChair(int chair) const;
    /// For the plaza's answer about a user.
    void showHead(DWORD userId, const std::string& url) const;

private:
    /// The last chair with that user; none is -1.
    int chairOfUser(DWORD userId) const;
    void seatPlayer(int chair, const mahjong::RecordedPlayer& player);
    void showPlaying(bool playing);
    void showProgress(std::size_t percent);
    void NextRecordAction();

    void Button_GameRecordPlay(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_GameRecordPase(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_GameRecordLeft(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_GameRecordRight(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_GameRecordExit(engine::RefCounted* sender, WidgetUserInfo* info);

    MahjongTable& m_table;
    bool m_hasControls = false;
    std::vector<DWORD> m_userIds; ///< By chair; empty while nothing is replayed.
    Step m_step;
    std::size_t m_actionCount = 0;
    std::size_t m_iRecordActionIndex = 0;
    int m_wRecordLocalChair = 0;
    int m_iRecordTimerID = 0;
    float m_fRecordStepTime = 0;
};
