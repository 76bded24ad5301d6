// One connection to the plaza server. Every request stands for itself: one that needs an account brings its password.
#pragma once

#include "StandIn/Net/Listener.h"
#include "StandIn/State.h"

namespace standin {

class PlazaSession final : public Session {
public:
    PlazaSession(Connection& connection, State& state) : m_connection(connection), m_state(state) {}

    /// A request that is unknown or malformed closes the connection.
    void onMessage(WORD main, WORD sub, const Payload& payload) override;

private:
    /// False for a request that is unknown or malformed.
    bool answerLogon(WORD sub, const Payload& payload);
    bool answerService(WORD sub, const Payload& payload);
    template <class Request>
    bool answer(void (PlazaSession::*handler)(const Request&), const Payload& payload);

    // PlazaSession_Logon.cpp
    void logOn(const CMD_GP_LogonAccounts& request);
    void registerAccount(const CMD_GP_RegisterAccounts& request);
    void refuseLogon(DWORD code, std::string_view reason);
    void admit(Account& account);
    void sendServerList();

    // PlazaSession_Profile.cpp
    void sendAccountInfo(const CMD_GP_QueryUser& request);
    void sendIndividual(const CMD_GP_QueryUser& request);
    void sendInGameServer(const CMD_GP_QueryUser& request);
    bool modifyIndividual(const Payload& payload);

    // PlazaSession_Records.cpp
    void sendNotice(const CMD_GP_QueryNotice& request);
    void sendRecordList(const CMD_GP_QueryUser& request);
    void sendRoomRecord(const CMD_GP_QueryRecord& request);
    void sendHandRecord(const CMD_GP_QueryRecord& request);

    // PlazaSession_RoomCards.cpp
    void modifySpreader(const CMD_GP_ModifySpreader& request);
    void sell(const CMD_GP_SellItem& request);
    void sendSales(const CMD_GP_QueryUser& request);
    void sendShop(const CMD_GP_QueryShop& request);
    void takeOrder(const CMD_GP_UpShopOder& request);

    /// Each has answered with a failure when it returns null.
    Account* knownAccount(DWORD userId);
    Account* authorisedAccount(DWORD userId, std::string_view password);

    /// Fills the fields that the logon's reply and the account info have in common.
    static void describe(const Account& account, auto& record) {
        record.dwUserID = account.userId;
        record.dwGameID = account.userId;
        record.dwSpreaderID = account.spreaderId;
        record.lUserScore = account.score;
        record.lUserInsure = account.roomCards;
        record.cbGender = account.gender;
        setFieldText(record.szAccounts, account.name);
    }

    void reply(WORD sub, const Payload& payload);
    /// The texts are UTF-8.
    void succeed(std::string_view text, WORD sub = SUB_GP_OPERATE_SUCCESS);
    void fail(std::string_view reason);

    Connection& m_connection;
    State& m_state;
};

} // namespace standin
