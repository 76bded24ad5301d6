#include "StandIn/State.h"

#include "StandIn/Net/Listener.h"

#include <algorithm>
#include <ctime>

namespace standin {

State::State()
    : notices{
          {"LUMO_KESH_NOTICE", "欢迎光临！创建房间，邀请好友，随时开局。|"
                               "本游戏仅供休闲娱乐，严禁赌博。|"
                               "适度游戏益脑，沉迷游戏伤身；合理安排时间，享受健康生活。"},
          {"QUON_SHOP_TXT", "购买房卡请联系您的代理"},
          {"DownLoadHttp", "https://mahjong.example/download"},
          {"GameScriptNotic", ""},
          {"SleepServer", ""},
      } {}

Account& State::addAccount(DWORD userId, std::string nickname) {
    Account& added = m_accounts[userId];
    added.userId = userId;
    added.nickname = std::move(nickname);
    added.address = kLoopback;
    return added;
}

Account& State::addPerson(std::string name, std::string password, std::string nickname) {
    Account& person = addAccount(m_nextUserId++, std::move(nickname));
    person.name = std::move(name);
    person.password = std::move(password);
    person.roomCards = kWelcomeRoomCards;
    if (person.userId == kFirstUserId) person.spreaderId = kChiefAgent;
    return person;
}

Account& State::addBot(std::string nickname) {
    return addAccount(m_nextBotId++, std::move(nickname));
}

Account* State::account(DWORD userId) {
    const auto found = m_accounts.find(userId);
    return found != m_accounts.end() ? &found->second : nullptr;
}

Account* State::accountNamed(std::string_view name) {
    const auto found = std::ranges::find_if(m_accounts, [&](const auto& entry) { return entry.second.name == name; });
    return !name.empty() && found != m_accounts.end() ? &found->second : nullptr;
}

void State::addGameServer(WORD kindId, WORD serverId, WORD serverType, WORD port, const std::string& name) {
    tagGameServer server{};
    server.wKindID = kindId;
    server.wSortID = serverId;
    server.wServerID = serverId;
    server.wServerType = serverType;
    server.wServerPort = port;
    server.lBaseScore = 1;
    setFieldText(server.szServerAddr, kLoopback);
    setFieldText(server.szServerName, gbk(name));
    m_gameServers.push_back(server);
}

void State::moveGameServer(WORD fromPort, WORD toPort) {
    for (tagGameServer& server : m_gameServers) {
        if (server.wServerPort == fromPort) server.wServerPort = toPort;
    }
}

std::vector<tagGameServer> State::gameServers() const {
    std::vector<tagGameServer> servers = m_gameServers;
    for (tagGameServer& server : servers) {
        const auto isSeatedThere = [&](const auto& entry) { return entry.second.serverId == server.wServerID; };
        server.dwOnLineCount = static_cast<DWORD>(std::ranges::count_if(m_accounts, isSeatedThere));
    }
    return servers;
}

int State::addBattleRecord(tagPrivateRandTotalRecord record) {
    record.iRecordID = static_cast<int>(m_battleRecords.size()) + 1;
    for (auto& hand : record.kRecordChild)
        hand.iChildID = ++m_lastHandId;
    return m_battleRecords.emplace_back(std::move(record)).iRecordID;
}

systemtime localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.wYear = static_cast<WORD>(local.tm_year + 1900),
            .wMonth = static_cast<WORD>(local.tm_mon + 1),
            .wDayOfWeek = static_cast<WORD>(local.tm_wday),
            .wDay = static_cast<WORD>(local.tm_mday),
            .wHour = static_cast<WORD>(local.tm_hour),
            .wMinute = static_cast<WORD>(local.tm_min),
            .wSecond = static_cast<WORD>(local.tm_sec)};
}

std::string gbk(std::string_view text) {
    std::string converted;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && continuesCharacter(text[length]))
            ++length;
        converted += utf8ToGbk(text.substr(0, length)).value_or("?");
        text.remove_prefix(length);
    }
    return converted;
}

} // namespace standin
