// The sink of every queued mission. It writes down each answer as one line of UTF-8.
#pragma once

#include "GameLib/Game/Script/utility.h"
#include "GameLib/Platform/PFKernel/CGPGameRecordMission.h"
#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"
#include "GameLib/Platform/PFKernel/CGPShopInfoMission.h"
#include "GameLib/Platform/PFKernel/CGPublicNoticMission.h"
#include "GameLib/Platform/PFKernel/CGSellItemMission.h"
#include "GameLib/Platform/PFKernel/CGUserInGameServerInfo.h"

// Most callbacks add one line to events. Those that report a list begin the line with note() and
// then lengthen events.back() for each entry.
class MissionLog : public IGPIndividualMissionSink,
                   public CGGameRecordSink,
                   public CGSellItemMissionSink,
                   public CGShopInfoMissionSink,
                   public CGPublicNoticMissionSink,
                   public ICGUserInGameServerInfoSink,
                   public ICallMissionSink {
public:
    std::vector<std::string> events;
    /// The names of the missions whose requests have failed.
    std::vector<std::string> failures;
    std::vector<tagPrivateRandTotalRecord> rooms;

private:
    // Converts the whole joined line with a_u8. Text added to events by another way does not pass
    // through it.
    void note(auto... values) { events.push_back(utility::a_u8(joinedText(values...))); }
    // Takes the data by its size, so a zero byte does not end it. Child 3 with the data AB gives "
    // 3=AB", and the leading blank parts it from what stands before.
    static std::string describe(const tagPrivateRandRecordChild& hand) {
        return joinedText(' ', hand.iChildID, '=', std::string_view(hand.kRecordData.data(), hand.kRecordData.size()));
    }

    void onGPIndividualInfo(int mode) override { note("info ", mode); }
    void onGPAccountInfo(const CMD_GP_UserAccountInfo* info) override {
        note("account ", info->dwUserID, ' ', fieldText(info->szNickName));
    }
    void onGPAccountInfoHttpIP(const TAG_UserIndividual* user) override {
        // The last four texts have commas and no blanks between them, so an empty one in the
        // middle shows as two commas in a row.
        note("profile ", user->dwUserID, ' ', user->dwInfoValue1, '/', user->dwInfoValue2, ' ', user->strUserIP, ',',
             user->strHeadHttp, ',', user->strChannel, ',', user->strGps);
    }
    void onGPIndividualSuccess(int mode, const char* text) override { note("success ", mode, ' ', text); }
    void onGPIndividualFailure(int mode, const char* text) override { note("failure ", mode, ' ', text); }

    void onGPBackGameRecordList(const tagPrivateRandTotalRecordList* list) override {
        // An empty list leaves the bare word, which tells an empty answer from none. Records 4 and
        // 9 give "rooms 4 9".
        note("rooms");
        for (const auto& room : list->kRecord)
            events.back() += joinedText(' ', room.iRecordID);
    }
    void onGPBackGameTotalRecord(const tagPrivateRandTotalRecord* room) override {
        // The copy outlives the callback, so a test can check fields that the line leaves out.
        rooms.push_back(*room);
        note("room ", room->iRoomNum, ':');
        for (const auto& hand : room->kRecordChild)
            events.back() += describe(hand);
    }
    void onGPBackGameChildRecord(const tagPrivateRandRecordChild* hand) override { note("hand", describe(*hand)); }

    void onGPSellTimeResoult(int code, const std::string& text) override {
        // Goes round note(), so the text is written down without a conversion.
        events.push_back(joinedText("sale ", code, ' ', text));
    }
    void onGPBackSellOderList(const CMD_GP_BackSellOderList* list) override {
        note("sales");
        for (const auto& sale : list->kItems) {
            // The name is converted by itself, because what is appended here does not go through
            // note().
            events.back() += joinedText(' ', sale.iNum, " to ", sale.iDestID, ' ', utility::a_u8(sale.strDestName));
        }
    }

    // Only the arrival is written down, not the contents.
    void onGPShopInfoListResult(const CMD_GP_BackShopInfo* /*shop*/) override { note("shop"); }
    void onGPPublicNoticeResult(const std::string& key, int code, const char* text) override {
        note(key, ' ', code, ' ', text);
    }
    // Kept apart from events, so a failed request adds no line there.
    void onCallMissionFailed(const std::string& mission) override { failures.push_back(mission); }
    void onUserInGameServerID(const CMD_GP_InGameSeverID* reply) override {
        note(reply->dwUserID, " plays in ", reply->dwServerID);
    }
};
