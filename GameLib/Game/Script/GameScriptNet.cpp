/*
 * Asks the plaza server for one notice after each logon and copies its pairs into the script
 * store. The constructor connects the mission's result and the logon event to this object. The
 * version check runs after the copying, so it sees the values just received.
 */
#include "GameLib/Game/Script/GameScriptNet.h"

#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/GameNet/JniFun.h"

namespace {

/// Holds "key=value" pairs, joined by "&".
constexpr const char* kScriptNotice = "GameScriptNotic";

std::string optionalText(std::string_view key) {
    return utility::getScriptString(key, false);
}

} // namespace

GameScriptNet::GameScriptNet() : m_noticeMission(plazaAddress(), plazaPort()) {
    m_noticeMission.setMissionSink(this);
    m_noticeMission.setFailureSink(ScenceManagerBase::failureSink());
    UserInfo::Instance()->addLoginSucessCB(this, &GameScriptNet::LogonSucess);
}

void GameScriptNet::LogonSucess() {
    m_noticeMission.PublicNotice(kScriptNotice);
}

void GameScriptNet::onGPPublicNoticeResult(const std::string& key, int code, const char* text) {
    // Results for other keys and failed requests change nothing and skip the version check.
    if (key != kScriptNotice || code != 0) return;
    for (const std::string& field : utility::split(utility::a_u8(text), "&")) {
        const auto pair = utility::split(field, "=");
        // Fields that do not split into exactly two parts are dropped.
        if (pair.size() == 2) ScriptDataManager::getInterface()->setValue<std::string>(pair[0], pair[1]);
    }
    OnGetConfig();
}

void GameScriptNet::OnGetConfig() {
    const std::string server = optionalText("ServerVersion");
    // Without a server version the client is never sent away.
    if (!server.empty() && server != optionalText("ClientVersion")) JniFun::showWebView(optionalText("DownUrl"));
}
