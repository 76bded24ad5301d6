/*
 * Builds the tables of the games and leads from the lobby to them, for play or for a replay. The
 * constructor hands the tables to the lobby as game nodes. Later calls pick a table by the kind of
 * game, check that it exists and has its whole layout, and only then hide the lobby. The choice is
 * made as a pointer to an instance of a small template, so that both tables share the same steps.
 */
#include "Classes/LumoGameManager.h"

#include "Classes/ClientLumo_Kesh/Game/BrelMJGameScence.h"
#include "Classes/ClientLumo_Kesh/Scene/LumoScenceManager.h"
#include "GameLib/Game/Game/XZDD/XZDDGameScence.h"
#include "GameLib/Game/Script/NoticeMsg.h"
#include "GameLib/Game/Script/ScriptData.h"
#include "GameLib/Platform/PFDefine/DF.h"
#include "GameLib/Platform/PFDefine/msg/CMD_Private.h"
#include "GameLib/Platform/PFKernel/CServerListData.h"

#include <limits>

namespace {

constexpr int kGameVersion = 0x06060003;
constexpr const char* kGameName = "Game";

constexpr int kTableVariant = BrelMJGameScence::kVariantTHJ;
// Each option is the number of a bit, so the shifts turn the three numbers into one mask.
constexpr DWORD kTableOptions = 1U << OPTION_ROOM_SCORE | 1U << OPTION_RETURN_HOME | 1U << OPTION_TING_HINTS;

template <class Table>
IClientKernelSink* enterTable() {
    // pInstance() may answer null; the caller then gets null as well and no table is entered.
    Table* const table = Table::pInstance();
    if (table) table->EnterScence();
    return table;
}

template <class Table>
bool replayAt(const datastream& record) {
    Table* const table = Table::Instance();
    // The table is entered before it receives the record. If it refuses, it is already on show,
    // and startRecord() has to lead home.
    table->EnterScence();
    return table->StartRecord(record);
}

} // namespace

bool LumoGameManager::canBeXzddKind(int kind) {
    // A kind must fit in a WORD, so 1 to 65535 pass, except the Brel table's own kind: the two
    // tables could not be told apart by it.
    return kind > 0 && kind <= std::numeric_limits<WORD>::max() && kind != BrelMJ_KIND_ID;
}

LumoGameManager::LumoGameManager() {
    initGame();
}

void LumoGameManager::initGame() {
    LumoScenceManager* const lobby = LumoScenceManager::Instance();
    lobby->addGameNode(new BrelMJGameScence(kTableVariant, kTableOptions));

    // Without the script value m_xzddKind stays empty. An empty optional equals no number, so the
    // comparisons with it below fail for every kind and the second table is never chosen.
    if (!ScriptDataManager::getInterface()->haveValue<int>(kXzddKindKey)) return;
    m_xzddKind = ScriptData<int>(kXzddKindKey).Value();
    lobby->addGameNode(new XZDDGameScence(kTableVariant, kTableOptions));
}

bool LumoGameManager::hasTable(WORD kind) const {
    return kind == BrelMJ_KIND_ID || kind == m_xzddKind;
}

bool LumoGameManager::hasBrokenTable(WORD kind) const {
    const MahjongTable* table = nullptr;
    if (kind == BrelMJ_KIND_ID) table = BrelMJGameScence::pInstance();
    if (kind == m_xzddKind) table = XZDDGameScence::pInstance();
    // A table that has not been built does not count as broken; whether a game has a table at all
    // is for hasTable() to tell.
    return table && !table->hasWholeLayout();
}

IClientKernelSink* LumoGameManager::CreateGame(WORD kind) {
    IClientKernelSink* (*enter)() = nullptr;
    if (kind == BrelMJ_KIND_ID) enter = enterTable<BrelMJGameScence>;
    if (kind == m_xzddKind) enter = enterTable<XZDDGameScence>;
    // A game that this client cannot show leaves the lobby where it was; the caller drops the link.
    if (!enter) {
        NoticeMsg::Instance()->ShowTopMsgByScript(kNoTableText);
        return nullptr;
    }
    // Both refusals come before HideAll(), so the player still has the lobby on screen under the
    // message.
    if (hasBrokenTable(kind)) {
        NoticeMsg::Instance()->ShowTopMsgByScript(kBrokenTableText);
        return nullptr;
    }
    LumoScenceManager::Instance()->HideAll(nullptr);
    return enter();
}

void LumoGameManager::loadGameBaseData(WORD kind) {
    // For a kind without a table here, the shared data stays as it was.
    if (kind == BrelMJ_KIND_ID || kind == m_xzddKind) DF::shared()->init(kind, MAX_PLAYER, kGameVersion, kGameName);
}

void LumoGameManager::StartXZDDRecord(const datastream& record) {
    startRecord(replayAt<BrelMJGameScence>, record);
}

void LumoGameManager::StartRecordAtTableOf(WORD kind, const datastream& record) {
    bool (*replay)(const datastream&) = nullptr;
    if (kind == BrelMJ_KIND_ID) replay = replayAt<BrelMJGameScence>;
    if (kind == m_xzddKind) replay = replayAt<XZDDGameScence>;
    // Returning here, before startRecord() hides anything, keeps the lobby in view.
    if (!replay) return NoticeMsg::Instance()->ShowTopMsgByScript("RecordGameUnknown");
    if (hasBrokenTable(kind)) return NoticeMsg::Instance()->ShowTopMsgByScript(kBrokenTableText);
    startRecord(replay, record);
}

void LumoGameManager::startRecord(bool (*replay)(const datastream&), const datastream& record) {
    LumoScenceManager* const lobby = LumoScenceManager::Instance();
    lobby->HideAll(nullptr);
    // The lobby is hidden by now, so a refused record must bring the home screen back or nothing
    // would be left to use.
    if (!replay(record)) lobby->InHomeScence();
}

WORD LumoGameManager::kindOfRoom(int roomNumber) {
    const CGameServerItem* const server = SearchGameServer(serverOfRoom(roomNumber));
    return server ? server->m_server.wKindID : BrelMJ_KIND_ID;
}

void LumoGameManager::hideAll() {
    BrelMJGameScence::Instance()->HideAll();
    // This asks whether a kind was set, not whether it is other than 0. Without one, the second
    // table was not built by initGame().
    if (m_xzddKind) XZDDGameScence::Instance()->HideAll();
}
