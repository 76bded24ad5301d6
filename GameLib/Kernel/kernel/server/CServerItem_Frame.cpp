// Opening and closing the game, and the messages that reach it. Match messages are checked and go no further.
#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CGlobalUnits.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"
#include "GameLib/Platform/PFDefine/DF.h"
#include "GameLib/Platform/PFDefine/data/CGlobalUserInfo.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"

#include <algorithm>
#include <utility>

namespace {

// Subs that need no handling. OnSocketMainGameFrame looks here only after its switch has found no
// case, so a row for a sub that has a case would never be reached. A sub in neither place is
// accepted without a log line.
constexpr std::pair<WORD, const char*> kLoggedOnly[] = {
    {SUB_GF_USER_CHAT, "CServerItem::OnSocketSubUserChat"},
    {SUB_GF_EXPRESSION, "CServerItem::OnSocketSubExpression"},
    {SUB_GF_LOOKON_STATUS, "flow->CClientKernel::OnSocketSubLookonStatus"},
    {SUB_GF_ACTION_MESSAGE, "CServerItem::OnSocketSubActionMessage"},
};

// One known match message: its sub, the name that goes into the log and the body sizes that pass.
// OnSocketMainMatch refuses any other size, which closes the link.
struct MatchMessage {
    WORD sub;
    const char* name;
    std::optional<int> size; ///< None for any.
    // Lets an empty body through beside the fixed size. It changes nothing where size is none,
    // since any size passes there already.
    bool mayBeEmpty = false;

    // With size 8, only 8 passes. With size 52 and mayBeEmpty set, both 52 and 0 pass, while 51 is
    // refused.
    bool accepts(int actual) const { return !size || actual == size || (mayBeEmpty && actual == 0); }
};

// The sizes are those of the messages on the wire, so a row must change together with its message.
// A sub without a row is accepted unchecked and not logged.
constexpr MatchMessage kMatchMessages[] = {
    {SUB_GR_MATCH_FEE, "Fee", std::nullopt},
    {SUB_GR_MATCH_NUM, "Num", 8},
    {SUB_GR_MATCH_INFO, "Info", 260},
    {SUB_GR_MATCH_WAIT_TIP, "WaitTip", 52, true},
    {SUB_GR_MATCH_RESULT, "Result", 272},
    {SUB_GR_MATCH_STATUS, "Status", 1},
    {SUB_GR_MATCH_SCORE, "Score", int{sizeof(CMD_GR_MatchScore)}},
    {SUB_GR_MATCH_NOTICE, "Notice", std::nullopt},
    {SUB_GR_MATCH_SIGN_UP, "SignUp", 2},
};

// The limit is inclusive: a body of exactly SIZE_TCP_PAYLOAD bytes still fits.
bool fitsPacket(int size) {
    return std::cmp_less_equal(size, SIZE_TCP_PAYLOAD);
}

} // namespace

// The local user's seat is copied into m_userAttribute before the game is set up, so that the game
// finds the current seat there during SetupGameClient. Without a local user both parts become
// invalid. The options go to the server last, once the game has been set up.
void CServerItem::OnGFGameReady() {
    engine::logInfo("CServerItem::OnGFGameReady\n");
    m_userAttribute.wTableID = m_me ? m_me->GetTableID() : INVALID_TABLE;
    m_userAttribute.wChairID = GetMeChairID();
    if (m_kernelSink) m_kernelSink->SetupGameClient();

    const CMD_GF_GameOption option{gGlobalUnits.allowLookon(), DF::GetFrameVersion(),
                                   static_cast<DWORD>(DF::shared()->GetGameVersion())};
    sendRecord(MDM_GF_FRAME, SUB_GF_GAME_OPTION, option);
}

// Resets the link first and tells the game afterwards. The code is only logged.
void CServerItem::OnGFGameClose(int code) {
    engine::logInfo("flow->OnGFGameClose %d", code);
    restSeverState();
    // The sink is taken out of the member before the call, so a nested OnGFGameClose finds null
    // and does not close the game twice. Until a sink is set again, OnSocketMainGame refuses what
    // it gets.
    if (IClientKernelSink* game = std::exchange(m_kernelSink, nullptr)) game->CloseGameClient();
}

// Both arguments are ignored and the message goes out without a body.
bool CServerItem::SendUserReady(const void* /*data*/, WORD /*size*/) {
    return m_me && SendSocketData(MDM_GF_FRAME, SUB_GF_USER_READY);
}

bool CServerItem::IsInGame() const {
    return m_kernelSink && m_kernelSink->IsInGame();
}

bool CServerItem::BackKey() {
    return m_kernelSink && m_kernelSink->BackKey();
}

bool CServerItem::OnSocketMainGameFrame(int sub, const void* data, int size) {
    if (!fitsPacket(size)) return false;

    switch (sub) {
    case SUB_GF_USER_READY:
        // A user whose status is already past US_SEATED sends no answer, and the message still
        // counts as handled.
        if (!m_me || m_me->GetUserStatus() > US_SEATED) return true;
        SendUserReady(nullptr, 0);
        if (m_kernelSink) m_kernelSink->OnGFMatchWaitTips(nullptr);
        return true;
    case SUB_GF_MATCH_WAIT_TIP:
        // Only an empty body reaches the game, as a null tip.
        if (m_kernelSink && size == 0) m_kernelSink->OnGFMatchWaitTips(nullptr);
        return true;
    // Without a game the talk is dropped and the link stays; with one, the game's answer decides.
    case SUB_GF_TABLE_TALK: return !m_kernelSink || m_kernelSink->RevTalk(data, size);
    case SUB_GF_GAME_STATUS: return OnSocketSubGameStatus(data, size);
    case SUB_GF_GAME_SCENE: return OnSocketSubGameScene(data, size);
    case SUB_GF_SYSTEM_MESSAGE: return OnSocketSubSystemMessage(data, size);
    default: break;
    }
    for (const auto& [logged, name] : kLoggedOnly) {
        if (logged == sub) engine::logInfo("%s\n", name);
    }
    return true;
}

// The status is kept for OnSocketSubGameScene, which hands it to the game, so it has to arrive
// before the scene it belongs to. A body that does not fit leaves the old status in place and is
// refused.
bool CServerItem::OnSocketSubGameStatus(const void* data, int size) {
    engine::logInfo("flow->CClientKernel::OnSocketSubGameStatus\n");
    const auto status = readExact<CMD_GF_GameStatus>(data, size);
    if (status) m_gameStatus = status->cbGameStatus;
    return status.has_value();
}

bool CServerItem::OnSocketSubGameScene(const void* data, int size) {
    engine::logInfo("flow->CClientKernel::OnSocketSubGameScene1");
    // A scene without a local user or a game is dropped but accepted, unlike a game message, which
    // is refused when no game is installed.
    if (!m_me || !m_kernelSink) return true;
    engine::logInfo("flow->CClientKernel::OnSocketSubGameScene3");
    return m_kernelSink->OnEventSceneMessage(m_gameStatus, m_me->isLookingOn(), data, size);
}

bool CServerItem::OnSocketMainGame(int sub, const void* data, int size) {
    return fitsPacket(size) && m_kernelSink && m_kernelSink->OnEventGameMessage(sub, data, size);
}

bool CServerItem::OnSocketMainMatch(int sub, const void* data, int size) {
    const auto* const message = std::ranges::find(kMatchMessages, sub, &MatchMessage::sub);
    if (message == std::end(kMatchMessages)) return true;
    engine::logInfo("CServerItem::OnSocketSubMatch%s\n", message->name);
    if (!message->accepts(size)) return false;

    if (sub == SUB_GR_MATCH_SCORE) {
        CGlobalUserInfo* const user = CGlobalUserInfo::GetInstance();
        // Only the score is new; the insure amount is written back as it was. The size check above
        // has already ensured a whole record.
        user->setScores(readPadded<CMD_GR_MatchScore>(data, size).lScore, user->getUserInsure());
        CGlobalUserInfo::upPlayerInfo();
    }
    return true;
}
