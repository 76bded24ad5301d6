// The players at the table, and what the plaza knows about each.
#include "Engine/Base/Check.h"
#include "GameLib/Game/Game/GameBase.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Kernel/kernel/server/IServerItem.h"

#include <algorithm>

namespace {

// Compared with > before a query, so nine entries can stand: with eight, the next unknown user is
// still added, and the query after that empties the whole cache first.
constexpr std::size_t kIndividualCacheLimit = 8;

// The getter may be a member function or a lambda, as std::ranges::find invokes it on each
// pointer. The first match wins, and no match gives null.
template <class Value, class Getter>
GamePlayer* findPlayer(const std::vector<GamePlayer*>& players, Value value, Getter getter) {
    const auto found = std::ranges::find(players, value, getter);
    return found == players.end() ? nullptr : *found;
}

/// A game maps chairs to its seat views, so it never hears of one that the table does not have.
bool playsAtMyTable(const IServerItem& room, const IClientUserItem& user) {
    // Until the room knows the local user nobody counts as being at the table. Onlookers never
    // count, and with four chairs only chairs 0 to 3 do.
    const IClientUserItem* me = room.GetMeUserItem();
    return me && user.isAtTableOf(*me) && !user.isLookingOn() &&
           user.GetChairID() < room.GetServerAttribute().wChairCount;
}

} // namespace

GamePlayer* GameBase::getBasePlayerByUserItem(const IClientUserItem* item) const {
    // Compares addresses, not user ids: another item object for the same user is not found.
    return findPlayer(m_players, item, [](const GamePlayer* player) { return player->getUserItem(false); });
}

GamePlayer* GameBase::getBasePlayerByChairID(WORD chair) const {
    return findPlayer(m_players, chair, &GamePlayer::GetChairID);
}

GamePlayer* GameBase::getBasePlayerByUserID(DWORD userId) const {
    return findPlayer(m_players, userId, &GamePlayer::GetUserID);
}

void GameBase::addGamePlayerToList(GamePlayer* player) {
    if (!VERIFY(player)) return;
    VERIFY(player->getUserItem(false));
    // The player must be in the list before the information is asked for below: a cached answer
    // arrives within that call and looks the player up by user id. Adding a player twice leaves
    // one entry, but runs the entering steps again.
    if (!utility::haveInVector(m_players, player)) m_players.push_back(player);
    player->PlayerEnter();
    player->upPlayerInfo();
    player->upPlayerState();
    getPoolPlayerInfo(player->GetUserID());
}

void GameBase::removeGamePlayerToList(GamePlayer* player) {
    if (player == m_self) m_self = nullptr;
    std::erase(m_players, player);
    // The user is unbound last, so PlayerLeave() can still reach it. By then the player is out of
    // the list, and m_self no longer points to it.
    player->PlayerLeave();
    player->setUserItem(nullptr);
}

GamePlayer* GameBase::CreatePlayer(IClientUserItem* item) {
    // Seats put aside are used up before a new one is made. m_ownPlayers keeps each new one alive
    // while it moves between the list and the pool, which hold plain pointers.
    if (GamePlayer* pooled = getPoolPlayer(item)) return pooled;
    return m_ownPlayers.emplace_back(std::make_unique<GamePlayer>(item)).get();
}

void GameBase::DeletePlayer(GamePlayer* player) {
    // A seat that stood in the pool twice would be handed to two users.
    if (!utility::haveInVector(m_pooledPlayers, player)) m_pooledPlayers.push_back(player);
}

GamePlayer* GameBase::getPoolPlayer(IClientUserItem* item) {
    if (m_pooledPlayers.empty()) return nullptr;
    // The seat put aside last is the first to be used again.
    GamePlayer* const player = m_pooledPlayers.back();
    m_pooledPlayers.pop_back();
    player->setUserItem(item);
    return player;
}

void GameBase::LocalPlayerEnter() {
    // A status beyond US_SEATED sends nothing, so coming back to a running game does not announce
    // the player as ready.
    if (VERIFY(m_self) && m_self->GetUserStatus() <= US_SEATED) sendReady();
}

void GameBase::clearInfo() {
    // Each round takes out the front player, which shortens the list until it is empty. An
    // iterator kept across the rounds would be invalidated by the erasing.
    while (!m_players.empty()) {
        GamePlayer* const player = m_players.front();
        removeGamePlayerToList(player);
        DeletePlayer(player);
    }
}

void GameBase::OnEventUserEnter(IClientUserItem* item, bool /*lookon*/) {
    // A second entry of a seated user only refreshes the individual information and makes no new
    // seat.
    if (getBasePlayerByUserItem(item)) {
        getPoolPlayerInfo(item->GetUserID());
        return;
    }
    const IServerItem* room = IServerItem::get();
    if (!room || !playsAtMyTable(*room, *item)) return;

    if (item == room->GetMeUserItem()) {
        seatLocalUser(item);
    } else if (m_self) {
        // Users who arrive before the local one are passed over here; seatLocalUser() collects
        // them from the room's table.
        addGamePlayerToList(CreatePlayer(item));
    }
}

// The others come second, since where they are shown depends on the local chair.
void GameBase::seatLocalUser(IClientUserItem* item) {
    VERIFY(!m_self);
    // Set before the player is added, so that getSelfChairID() already gives the local chair while
    // the seat is being set up.
    m_self = CreatePlayer(item);
    addGamePlayerToList(m_self);
    LocalPlayerEnter();
    upSelfPlayerInfo();

    const IServerItem* room = IServerItem::get();
    // The room is asked index by index until it returns null. The local user turns up in this row
    // too and is skipped.
    for (WORD index = 0; IClientUserItem* other = room->GetTableUserItem(index); ++index) {
        if (other != item && playsAtMyTable(*room, *other)) addGamePlayerToList(CreatePlayer(other));
    }
}

void GameBase::OnEventUserLeave(IClientUserItem* item, bool /*lookon*/) {
    GamePlayer* const player = getBasePlayerByUserItem(item);
    if (!player) return;
    removeGamePlayerToList(player);
    DeletePlayer(player);
}

void GameBase::OnEventUserScore(IClientUserItem* item, bool /*lookon*/) {
    GamePlayer* const player = getBasePlayerByUserItem(item);
    if (!player) return;
    player->upPlayerInfo();
    // The local player may be shown in a second place, which a game refreshes in this hook.
    if (player == m_self) upSelfPlayerInfo();
}

void GameBase::OnEventUserAttrib(IClientUserItem* item, bool lookon) {
    // The qualified name runs this class's version, even when a game overrides OnEventUserScore().
    GameBase::OnEventUserScore(item, lookon);
}

void GameBase::OnEventUserStatus(IClientUserItem* item, bool /*lookon*/) {
    GamePlayer* const player = getBasePlayerByUserItem(item);
    if (!player) return;
    player->upPlayerState();
    // Chooses the overload that takes a GamePlayer, which is the game's hook, and not this method
    // again.
    OnEventUserStatus(player);
}

void GameBase::OnEventCustomFace(IClientUserItem* item, bool /*lookon*/) {
    if (GamePlayer* player = getBasePlayerByUserItem(item)) player->upPlayerInfo();
}

void GameBase::getPoolPlayerInfo(DWORD userId) {
    const auto cached = std::ranges::find(m_individualCache, userId, &TAG_UserIndividual::dwUserID);
    if (cached != m_individualCache.end()) {
        // A copy, since applying it writes to the cache.
        const TAG_UserIndividual info = *cached;
        // Cached information takes the same way as a fresh answer, so the seat is filled in by one
        // piece of code.
        onGPAccountInfoHttpIP(&info);
        return;
    }
    if (m_individualCache.size() > kIndividualCacheLimit) m_individualCache.clear();
    m_individualMission.query(static_cast<int>(userId));
}

void GameBase::onGPAccountInfoHttpIP(const TAG_UserIndividual* info) {
    // The player may have left before the answer came; it is then dropped and not cached either.
    GamePlayer* const player = getBasePlayerByUserID(info->dwUserID);
    if (!player) return;

    if (tagUserInfo* user = player->GetUserInfo()) {
        user->dwStarTotal = info->dwInfoValue1;
        user->dwStarCount = info->dwInfoValue2;
        setFieldText(user->szUserIP, info->strUserIP);
        setFieldText(user->szHeadHttp, info->strHeadHttp);
        setFieldText(user->szGPS, info->strGps);
    }
    player->upPlayerInfo();

    // An incomplete answer is not kept, so that it is asked for again.
    if (info->strUserIP.empty() || info->strHeadHttp.empty()) return;
    // An entry for the same user is overwritten, which keeps one per user.
    const auto cached = std::ranges::find(m_individualCache, info->dwUserID, &TAG_UserIndividual::dwUserID);
    if (cached != m_individualCache.end()) {
        *cached = *info;
    } else {
        m_individualCache.push_back(*info);
    }
}
