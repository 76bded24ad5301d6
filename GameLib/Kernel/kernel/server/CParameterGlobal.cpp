/*
 * Creates the shared options on first use and hands out pointers to its records, which stay valid
 * while others are added, as a std::map does not move its entries.
 */
#include "GameLib/Kernel/kernel/server/CParameterGlobal.h"

#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"

#include <utility>

namespace {
CParameterGlobal* gShared = nullptr;
} // namespace

void CParameterGame::InitParameter(std::string_view processName) {
    setFieldText(szProcessName, processName.substr(0, processName.find('.')));
}

CParameterGlobal* CParameterGlobal::shared() {
    if (!gShared) gShared = new CParameterGlobal;
    return gShared;
}

// Ends every record handed out, including those that CServerItem points to. The next shared()
// starts again from the defaults.
void CParameterGlobal::purge() {
    delete std::exchange(gShared, nullptr);
}

CParameterGame* CParameterGlobal::GetParameterGame(const tagGameKind* kind) {
    const auto [entry, isNew] = m_games.try_emplace(WORD{kind->wKindID});
    if (isNew) entry->second.LoadParameter();
    return &entry->second;
}

CParameterServer* CParameterGlobal::GetParameterServer(const tagGameServer* server) {
    return &m_servers[WORD{server->wServerID}];
}
