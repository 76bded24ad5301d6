// Finding, taking and leaving a seat, and what follows when a user's seat or status changes.
#include "Engine/Base/Log.h"
#include "GameLib/Kernel/kernel/server/CParameterGlobal.h"
#include "GameLib/Kernel/kernel/server/CServerItem.h"
#include "GameLib/Kernel/kernel/server/IClientKernelSink.h"
#include "GameLib/Kernel/kernel/server/IServerItemSink.h"
#include "GameLib/Kernel/kernel/user/CUserRight.h"

namespace {

// Brings a rate to the unit of the limits: a win rate of 45.5 becomes 4550 and so meets a
// wMinWinRate of 4500.
constexpr float kLimitUnitsPerPercent = 100;

// One matching wish is enough. With four chairs, one free chair suits bNotFull and bOneNull, while
// four free chairs suit only bAllNull. With two chairs, two free ones suit bTwoNull although the
// table is empty. A full table would pass bNotFull, so the caller drops it first.
bool willDo(const tagFindTable& find, WORD freeChairs, WORD chairs) {
    return (find.bNotFull && freeChairs < chairs) || (find.bOneNull && freeChairs == 1) ||
           (find.bTwoNull && freeChairs == 2) || (find.bAllNull && freeChairs == chairs);
}

/// Why the local user would not sit with the other; null when there is no reason.
const char* objectionTo(const IClientUserItem& other, const CParameterGame& limits) {
    // The first objection found is the one reported, so the order of these tests decides which tip
    // is given.
    if (CParameterGlobal::shared()->bAvoidShunned && other.GetUserCompanion() == kCompanionShunned) {
        return "System_Tips_15";
    }
    if (limits.bLimitWinRate && other.GetUserWinRate() * kLimitUnitsPerPercent < limits.wMinWinRate) {
        return "System_Tips_16";
    }
    if (limits.bLimitFleeRate && other.GetUserFleeRate() * kLimitUnitsPerPercent > limits.wMaxFleeRate) {
        return "System_Tips_17";
    }
    // One flag switches both score limits, and a score equal to either limit is accepted.
    if (limits.bLimitScore && other.GetUserScore() > limits.nMaxScore) return "System_Tips_18";
    if (limits.bLimitScore && other.GetUserScore() < limits.nMinScore) return "System_Tips_19";
    return nullptr;
}

} // namespace

// Takes the lowest table with a free chair. Locks and running games are not considered, unlike in
// FindGameTable.
WORD CServerItem::GetSpaceTableId() const {
    for (WORD table = 0; table < m_tables.GetTableCount(); ++table) {
        if (GetSpaceChairId(table) != INVALID_CHAIR) return table;
    }
    return INVALID_TABLE;
}

WORD CServerItem::GetSpaceChairId(int table) const {
    // Tested before the cast to WORD, which would turn 65536 into table 0.
    if (table < 0 || table >= m_tables.GetTableCount()) return INVALID_CHAIR;
    WORD chair = INVALID_CHAIR;
    return m_tables.GetNullChairCount(static_cast<WORD>(table), chair, 0) > 0 ? chair : INVALID_CHAIR;
}

// Goes once round the tables from wStartTableID: with 10 tables and start 8 the order is 8, 9, 0
// and on to 7. The result fields are written in either case, as invalid when nothing will do.
// Without a local user the count is 0, so the loop and its division by the count are never
// entered.
bool CServerItem::FindGameTable(tagFindTable& find) const {
    const int tableCount = m_me ? m_tables.GetTableCount() : 0;
    for (int step = 0; step < tableCount; ++step) {
        const auto table = static_cast<WORD>((find.wStartTableID + step) % tableCount);
        if (table == m_me->GetTableID() || m_tables.GetPlayFlag(table)) continue;
        if (find.bFilterPass && m_tables.GetLockerFlag(table)) continue;

        WORD chair = INVALID_CHAIR;
        const WORD freeChairs = m_tables.GetNullChairCount(table, chair, m_me->GetUserID());
        std::string reason;
        // The chair just returned is the one tested. The reason is dropped, since a refused table
        // only means trying the next.
        if (freeChairs == 0 || !EfficacyTableRule(table, chair, false, reason)) continue;
        if (!willDo(find, freeChairs, m_tables.GetChairCount())) continue;

        find.wResultTableID = table;
        find.wResultChairID = chair;
        return true;
    }
    find.wResultTableID = INVALID_TABLE;
    find.wResultChairID = INVALID_CHAIR;
    return false;
}

// The tests run from cheap to costly: service and ranges, looking on, a running game, then every
// user at the table. `reason` is left untouched when the service or range test fails.
bool CServerItem::EfficacyTableRule(WORD table, WORD chair, bool lookon, std::string& reason) const {
    if (!IsService() || !m_me || table >= m_tables.GetTableCount() || chair >= m_tables.GetChairCount()) return false;
    if (lookon) return true;
    if (m_tables.GetPlayFlag(table)) {
        reason = "Game alerdy start, you not come in!";
        return false;
    }
    // A user with a master order sits anywhere, and without game options there are no limits to
    // apply.
    if (m_me->GetMasterOrder() != 0 || !m_gameOptions) return true;

    for (WORD otherChair = 0; otherChair < m_tables.GetChairCount(); ++otherChair) {
        const IClientUserItem* other = m_tables.GetClientUserItem(table, otherChair);
        // The local user is skipped, so a change of chair at the same table is not judged against
        // the user's own record.
        if (!other || other == m_me) continue;
        if (const char* objection = objectionTo(*other, *m_gameOptions)) {
            // The tip's key and the nickname are joined by a space, as in "System_Tips_16 Bob".
            reason = std::string(objection) + ' ' + other->GetNickName();
            return false;
        }
    }
    return true;
}

bool CServerItem::searchNextTable(tagFindTable& find) {
    // Starts one past the last hit: after table 4 the search begins at 5. The cast keeps the sum
    // within a WORD, so 65535 + 1 gives 0.
    find.wStartTableID = static_cast<WORD>(m_searchStart + 1);
    const bool found = FindGameTable(find);
    // A failed search stores INVALID_TABLE here, which drops the old position before the next
    // search.
    m_searchStart = find.wResultTableID;
    return found;
}

bool CServerItem::PerformQuickSitDown() {
    if (!IsService()) return false;
    if (isPlayingOrAway()) showPrompt("InGame");

    // Company comes before an empty table.
    tagFindTable find{
        .bOneNull = true, .bTwoNull = m_tables.GetChairCount() != 2, .bNotFull = true, .bFilterPass = true};
    // With two chairs, two free ones mean an empty table, so bTwoNull stays off in the first pass.
    // The second pass adds it together with bAllNull, and tables without company count too.
    if (!searchNextTable(find)) {
        find.bTwoNull = true;
        find.bAllNull = true;
        if (!searchNextTable(find)) {
            showPrompt("No Table");
            // Finding no table still counts as a handled request; false is kept for a client that
            // is not in service.
            return true;
        }
    }
    PerformSitDownAction(find.wResultTableID, find.wResultChairID, false, nullptr);
    return true;
}

bool CServerItem::PerformSitDownAction(WORD table, WORD chair, bool /*checkPassword*/, const char* /*password*/) {
    engine::logInfo("CServerItem::PerformSitDownAction...\n");
    if (!IsService()) return false;
    if (m_pendingSeat.table != INVALID_TABLE && m_pendingSeat.table == table) return false;
    if (m_pendingSeat.chair != INVALID_CHAIR && m_pendingSeat.chair == chair) return false;

    // Stays pending until onMySeatChanged clears it; meanwhile a repeated request for this seat is
    // refused.
    m_pendingSeat = {table, chair};
    // The next search begins afresh, not after the last hit.
    m_searchStart = INVALID_TABLE;
    engine::logInfo("CServerItem::PerformSitDownAction send... wTableID =%d  wCharID =%d \n,", table, chair);
    SendSitDownPacket(INVALID_TABLE, INVALID_CHAIR, "");
    return true;
}

bool CServerItem::SendSitDownPacket(WORD table, WORD chair, const char* password) {
    if (!IsService()) return false;
    if (isPlayingOrAway() && table != m_me->GetTableID() && chair != m_me->GetChairID()) {
        showPrompt("InGame");
        return false;
    }

    CMD_GR_SitDown request{table, chair, {}};
    // A null password leaves the field as the braces above initialised it.
    if (password) setFieldText(request.szPassword, password);
    sendRecord(MDM_GR_USER, SUB_GR_SIT_DOWN, request);
    // True says that the checks were passed; the result of the send is not looked at.
    return true;
}

bool CServerItem::PerformStandUpAction() {
    engine::logInfo("CServerItem::PerformStandUpAction...\n");
    if (!IsService() || !m_me) return false;

    engine::logInfo("CServerItem::PerformStandUpAction send\n");
    // The table model is not touched here. The chair is freed when the user's new status arrives
    // in OnUserItemUpdate.
    SendStandUpPacket(m_me->GetTableID(), m_me->GetChairID(), 0);
    return true;
}

bool CServerItem::SendStandUpPacket(WORD table, WORD chair, BYTE option) {
    return sendRecord(MDM_GR_USER, SUB_GR_STAND_UP, CMD_GR_StandUp{table, chair, option});
}

bool CServerItem::PerformLookonAction(WORD table, WORD chair) {
    engine::logInfo("CServerItem::PerformLookonAction...\n");
    const Seat wanted{table, chair};
    // Looking on needs a definite seat, and the same seat is not asked for twice while it is
    // pending.
    if (table == INVALID_TABLE || chair == INVALID_CHAIR || !IsService() || wanted == m_pendingSeat) return false;
    if (isPlayingOrAway()) {
        showPrompt(">=US_PLAYING");
        return false;
    }
    if (!CUserRight::CanLookon(m_userAttribute.dwUserRight)) {
        showPrompt("CanLookon == false");
        return false;
    }

    // Works on the old pending seat, so it has to run before that is overwritten.
    moveInTableModel(m_me, m_pendingSeat, {});
    m_pendingSeat = wanted;
    m_searchStart = INVALID_TABLE;
    m_tables.VisibleTable(table);
    engine::logInfo("CServerItem::PerformLookonAction send\n");
    SendLookonPacket(table, chair);
    return true;
}

// Follows a user's change of status or seat: first the room's sink, then the table model, then the
// game, which hears only of users at the local user's table. The local user's own move comes last,
// because it may close the game.
void CServerItem::OnUserItemUpdate(IClientUserItem* item, const tagUserStatus& old) {
    engine::logInfo("CServerItem::OnUserItemUpdate\n");
    if (m_itemSink) m_itemSink->OnGRUserUpdate(item);
    // Tested after the sink call, which may have reset the link and the local user with it.
    if (!m_me) return;

    const Seat before{old.wTableID, old.wChairID};
    const Seat now{item->GetTableID(), item->GetChairID()};
    const bool lookon = item->isLookingOn();
    // Same seat, so only the status changed: the view is redrawn and the model stays as it is.
    if (now == before) {
        m_tables.UpdateTableView(now.table);
        if (m_kernelSink && isAtMyTable(item)) m_kernelSink->OnEventUserStatus(item, lookon);
        return;
    }

    // An onlooker holds no chair in the model, so the target is then an empty seat.
    moveInTableModel(item, before, lookon ? Seat{} : now);
    // Another user who had no table before is left out here, as OnEventUserEnter below announces
    // the arrival.
    if (m_kernelSink && before.table != INVALID_TABLE && isAtMyTable(item)) {
        m_kernelSink->OnEventUserStatus(item, lookon);
    }
    if (item == m_me) {
        onMySeatChanged(now);
    } else if (m_kernelSink && isAtMyTable(item) && now.chair != INVALID_CHAIR) {
        m_kernelSink->OnEventUserEnter(item, lookon);
    }
}

void CServerItem::moveInTableModel(IClientUserItem* item, Seat from, Seat to) {
    // The old chair is cleared only if it still holds this user. If B was put on chair 1 before
    // A's move from 1 to 2 is handled, B stays there.
    if (m_tables.GetClientUserItem(from.table, from.chair) == item) {
        m_tables.SetClientUserItem(from.table, from.chair, nullptr);
    }
    m_tables.SetClientUserItem(to.table, to.chair, item);
}

void CServerItem::onMySeatChanged(Seat now) {
    // The server has answered, so the same seat may be asked for again.
    m_pendingSeat = {};
    if (now.table != INVALID_TABLE) {
        // If there is no sink or the game does not start, the close also resets the link, so the
        // user does not stay seated without a game.
        if (!m_itemSink || !m_itemSink->StartGame()) OnGFGameClose(1);
    } else if (!YubMask::HasAny(m_serverAttribute.wServerType, SERVER_TYPE_MATCH)) {
        // In a match the game stays open while the user waits for the next table.
        OnGFGameClose(0);
    }
}
