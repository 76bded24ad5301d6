/*
 * Passes the messages of a table scene to the handlers registered for them, sends the game's own
 * messages to the room, and leads the player out. Received messages go by sub command through
 * m_netHandlers; sending goes through the current room and is silently dropped when there is none.
 * Every way out ends in ExitGame(), either directly or once the server has answered a request to
 * stand up.
 */
#include "GameLib/Game/Game/GameBase.h"

#include "Engine/Base/Log.h"
#include "GameLib/Game/Game/GameManagerBase.h"
#include "GameLib/Game/Game/ScenceManagerBase.h"
#include "GameLib/Game/Game/UserInfo.h"
#include "GameLib/Game/Script/PopScence.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Yub/YubMask.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"

#include <limits>

GameBase::GameBase(DWORD variant, DWORD optionMask)
    : m_individualMission(plazaAddress(), plazaPort()), m_variant(variant), m_optionMask(optionMask) {
    // The plaza's answers come back to onGPAccountInfoHttpIP().
    m_individualMission.setMissionSink(this);
    m_individualMission.setFailureSink(ScenceManagerBase::failureSink());
}

bool GameBase::HaveOptionRule(int bit) const {
    // The range is checked first, since shifting by a negative count or by the full width of a
    // DWORD is undefined. Bit 3 tests the mask 8.
    return bit >= 0 && bit < std::numeric_limits<DWORD>::digits && YubMask::HasAny(m_optionMask, DWORD{1} << bit);
}

bool GameBase::IsPrivateGame() {
    const IServerItem* room = IServerItem::get();
    return room && room->GetServerAttribute().wServerType == SERVER_TYPE_PRIVATE;
}

void GameBase::addNetCB(int sub, NetHandler handler, std::string name) {
    m_netHandlers.push_back({sub, std::move(name), std::move(handler)});
}

bool GameBase::OnEventGameMessage(int sub, const void* data, int size) {
    // Copies, since a handler may add others.
    std::vector<NET_CBInfo> matching;
    for (const NET_CBInfo& entry : m_netHandlers) {
        if (entry.sub == sub) matching.push_back(entry);
    }
    for (const NET_CBInfo& entry : matching) {
        utility::log("%s", entry.name.c_str());
        entry.handler(data, size);
    }
    // A message without a handler counts as handled too.
    return true;
}

void GameBase::SendSocketData(WORD sub) {
    engine::logInfo("GameBase::SendSocketData ");
    SendSocketData(sub, nullptr, 0);
}

void GameBase::SendSocketData(WORD sub, const void* data, WORD size) {
    if (IServerItem* room = IServerItem::get()) room->SendSocketData(MDM_GF_GAME, sub, data, size);
}

void GameBase::sendReady() {
    if (IServerItem* room = IServerItem::get()) room->SendUserReady(nullptr, 0);
}

void GameBase::ExitGame() {
    // The seats are emptied before the link breaks. When breaking it enters here again, the player
    // list is already empty and this step does nothing.
    clearInfo();
    if (auto* lobby = ScenceManagerBase::InstanceBase()) lobby->GameBackScence();
    UserInfo::Instance()->reqAccountInfo(0);
    if (auto* manager = GameManagerBase::InstanceBase()) manager->disconnectServer();
}

bool GameBase::BackKey() {
    // False tells the caller that the key was not used here.
    if (!IsInGame()) return false;
    PopScence::Instance()->showAccessPlane(utility::getScriptString("GameExitKeyBack"), this,
                                           &GameBase::Button_CB_OnExit, nullptr);
    return true;
}

void GameBase::Button_ExitGameBase(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    IServerItem* const room = IServerItem::get();
    if (room) UserInfo::Instance()->setPrivateInGameServerID(UserInfo::kNoServer);
    // With the link down no answer can come, and the player would be left at a dead table.
    if (!room || !room->PerformStandUpAction()) ExitGame();
}

void GameBase::Button_CB_OnExit(engine::RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    ExitGame();
}
