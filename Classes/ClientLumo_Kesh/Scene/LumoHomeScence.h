// The lobby's main screen: the player's card, the speaker line, and the buy panel with its channel field.
// Its sources are split by concern: _Notice (the plaza's notices) and _Channel (binding a channel code).
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Platform/PFKernel/CGPIndividualMission.h"
#include "GameLib/Platform/PFKernel/CGPublicNoticMission.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

#include <string>
#include <vector>

struct WidgetUserInfo;

class LumoHomeScence final : public engine::Node,
                             public IServerListDataSink,
                             public CGPublicNoticMissionSink,
                             public IGPIndividualMissionSink,
                             public YubSingleton<LumoHomeScence> {
public:
    LumoHomeScence();

    bool init() override;
    void EnterScence();

    /// Fills the player's card.
    void upPlayerInfo();
    void LogonSucess();

    // Notices

    void onGPPublicNoticeResult(const std::string& key, int code, const char* text) override;
    void NextSpeaker();
    /// Runs one line through the strip, and then the next. The colour is written "red green blue".
    void showSysSpeakerTxt(const std::string& text, const std::string& colour);

    // The channel code

    /// Asks the account service whether the code is valid.
    void Req_UserInfo(const std::string& channel);
    void Rsp_UserInfo(const std::string& reply);
    void onGPIndividualSuccess(int mode, const char* text) override;
    void onGPIndividualFailure(int mode, const char* text) override;

private:
    using Sender = engine::RefCounted*;

    void init_Button();
    void requestNotices();

    /// This lobby lists no public rooms.
    void Button_GameRoom(Sender, WidgetUserInfo*) {}
    void Button_BackHome(Sender, WidgetUserInfo*);
    void Button_HomeHead(Sender, WidgetUserInfo*);
    void Button_HomeAddGold(Sender, WidgetUserInfo*);
    void Button_HomeExit(Sender, WidgetUserInfo*);
    void Button_SetChannel(Sender, WidgetUserInfo*);

    std::string m_requestedChannel;
    std::vector<std::string> m_speakerLines; ///< The next to be shown comes first.
    CGPublicNoticMission m_noticeMission;
    CGPIndividualMission m_individualMission;
};
