// The battle records: the rooms that the player has played in, the hands of one of them, and the way into a replay.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Platform/PFKernel/CGPGameRecordMission.h"

#include <string>

struct WidgetUserInfo;

class LumoGameRecord final : public engine::Node, public CGGameRecordSink, public YubSingleton<LumoGameRecord> {
public:
    LumoGameRecord();

    bool init() override;
    /// Hides the screen's own node, too.
    void hideAll();

    void onGPBackGameRecordList(const tagPrivateRandTotalRecordList* list) override;
    void onGPBackGameTotalRecord(const tagPrivateRandTotalRecord* room) override;

    /// The date, and the time of day on a second line.
    static std::string timeToString(const systemtime& time);
    /// A gain has a plus sign.
    static std::string scoreToString(int score);

private:
    using Sender = engine::RefCounted*;

    static void fillRoomItem(Node* item, const tagPrivateRandTotalRecord& room);
    static void fillHandItem(Node* item, int number, const tagPrivateRandRecordChild& hand);

    void Button_zhanji(Sender, WidgetUserInfo*);
    void Button_ShowTotal(Sender, WidgetUserInfo* info);
    void Button_GameRecordBack(Sender, WidgetUserInfo*);
    void Button_StartGameRecord(Sender, WidgetUserInfo* info);

    CGPGameRecordMission m_kGameRecordMission;
    tagPrivateRandTotalRecord m_kTotalRecord; ///< The room that came last, with the replays of its hands.
};
