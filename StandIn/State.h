// What the plaza and the room servers know together. It lives in memory, and belongs to the event loop's thread.
#pragma once

#include "GameLib/Platform/PFDefine/msg/CMD_PlazaLogon.h"
#include "GameLib/Platform/PFDefine/msg/CMD_PlazaService.h"

#include <map>

namespace standin {

// Spreader ids. Any but the first lets a user sell room cards.
inline constexpr DWORD kNoAgent = 0;
inline constexpr DWORD kChiefAgent = 1; ///< May appoint agents, too.

struct Account {
    /// A bot has no password, and so accepts none.
    bool accepts(std::string_view attempt) const { return !password.empty() && attempt == password; }

    DWORD userId = 0;
    std::string name;
    std::string password;
    std::string nickname; ///< In GBK, as it goes on the wire.
    BYTE gender = 0;
    DWORD spreaderId = kNoAgent;
    SCORE score = 0;
    SCORE roomCards = 0; ///< The client's insure score.
    std::string address;
    std::string headUrl;
    std::string channel;
    std::string location;
    std::string phoneNumber;
    DWORD userRight = 0;  ///< What a game server lets the user do; the stand-in grants nothing by itself.
    WORD serverId = 0;    ///< The room server that holds a seat for the user; 0 for none.
    DWORD roomNumber = 0; ///< The room of that seat.
    std::vector<CMD_GP_BackSellOderItem> sales;
};

/// References to accounts stay valid.
class State {
public:
    static constexpr DWORD kFirstUserId = 100001;
    static constexpr DWORD kFirstBotId = 900001;
    static constexpr SCORE kWelcomeRoomCards = 100;

    State();

    /// The first person becomes the chief agent, so that every screen can be reached.
    Account& addPerson(std::string name, std::string password, std::string nickname);
    Account& addBot(std::string nickname);
    /// Null when there is none.
    Account* account(DWORD userId);
    Account* accountNamed(std::string_view name);

    /// Lists a room server on the loopback address. Its rooms' numbers begin with its id plus 10.
    void addGameServer(WORD kindId, WORD serverId, WORD serverType, WORD port, const std::string& name);
    /// Lists the server that listens on that port at another, as if something stood between it and its clients.
    void moveGameServer(WORD fromPort, WORD toPort);
    /// Each with the number of users that it holds a seat for.
    std::vector<tagGameServer> gameServers() const;

    /// Gives the room and its hands their ids, and returns the room's.
    int addBattleRecord(tagPrivateRandTotalRecord record);
    /// Oldest first.
    const std::vector<tagPrivateRandTotalRecord>& battleRecords() const { return m_battleRecords; }

    std::map<std::string, std::string> notices; ///< By key, in UTF-8.
    std::vector<CMD_GP_UpShopOder> shopOrders;

private:
    Account& addAccount(DWORD userId, std::string nickname);

    std::map<DWORD, Account> m_accounts;
    DWORD m_nextUserId = kFirstUserId;
    DWORD m_nextBotId = kFirstBotId;
    std::vector<tagGameServer> m_gameServers;
    std::vector<tagPrivateRandTotalRecord> m_battleRecords;
    int m_lastHandId = 0;
};

/// The present local time.
systemtime localTime();

/// A UTF-8 text as the servers send it. A character that GBK lacks becomes "?".
std::string gbk(std::string_view text);

} // namespace standin
