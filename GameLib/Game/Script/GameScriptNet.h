// Lets the plaza server overwrite text script values after each logon, and sends an outdated client to its download.
#pragma once

#include "Engine/Base/RefCounted.h"
#include "GameLib/Game/Yub/YubSingleton.h"
#include "GameLib/Platform/PFKernel/CGPublicNoticMission.h"

class GameScriptNet : public engine::RefCounted,
                      public CGPublicNoticMissionSink,
                      public YubSingletonBase<GameScriptNet> {
public:
    GameScriptNet();

    void LogonSucess();
    void onGPPublicNoticeResult(const std::string& key, int code, const char* text) override;

    /// The version gate: opens "DownUrl" when the server names a version other than this client's.
    void OnGetConfig();

private:
    CGPublicNoticMission m_noticeMission;
};
