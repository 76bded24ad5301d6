/*
 * Answers logons and registrations, which meet in admit() when they succeed and in refuseLogon()
 * when they do not. admit() sends the account first, then the server list, then the finish
 * message. The session keeps no mark of who logged on, so later requests name their user again.
 */
#include "StandIn/Plaza/PlazaSession.h"

#include <set>

namespace standin {
namespace {

// Why a logon fails. The client answers the first with a registration.
constexpr DWORD kUnknownAccount = 1;
constexpr DWORD kWrongPassword = 2;
constexpr DWORD kRegistrationRefused = 4;

} // namespace

void PlazaSession::logOn(const CMD_GP_LogonAccounts& request) {
    Account* const account = m_state.accountNamed(fieldText(request.szAccounts));
    if (!account)
        refuseLogon(kUnknownAccount, "账号不存在");
    else if (!account->accepts(fieldText(request.szPassword)))
        refuseLogon(kWrongPassword, "密码错误");
    else
        admit(*account);
}

void PlazaSession::registerAccount(const CMD_GP_RegisterAccounts& request) {
    const std::string name = fieldText(request.szAccounts);
    const std::string password = fieldText(request.szPassword);
    // Both tests come before addPerson(), so a refused registration creates no account. They share
    // one code, and the text tells them apart.
    if (name.empty() || password.empty())
        refuseLogon(kRegistrationRefused, "账号和密码不能为空");
    else if (m_state.accountNamed(name))
        refuseLogon(kRegistrationRefused, "该账号已被注册");
    else
        admit(m_state.addPerson(name, password, gbk(fieldText(request.szNickName))));
}

// The connection stays open for the registration that may follow.
void PlazaSession::refuseLogon(DWORD code, std::string_view reason) {
    m_connection.send(MDM_GP_LOGON, SUB_GP_LOGON_FAILURE, Payload(CMD_GP_LogonFailure{code}).appendText(gbk(reason)));
}

void PlazaSession::admit(Account& account) {
    // Refreshed at each admission, because sendAccountInfo() and sendIndividual() report it from
    // the account later.
    account.address = m_connection.peerAddress();

    CMD_GP_LogonSuccess success{};
    describe(account, success);
    m_connection.send(MDM_GP_LOGON, SUB_GP_LOGON_SUCCESS, Payload(success).appendText(account.nickname));
    sendServerList();
    m_connection.send(MDM_GP_LOGON, SUB_GP_LOGON_FINISH, {});
}

void PlazaSession::sendServerList() {
    Payload kinds;
    Payload servers;
    std::set<WORD> listedKinds;
    for (const tagGameServer& server : m_state.gameServers()) {
        servers.append(server);
        tagGameKind kind{};
        kind.wKindID = kind.wSortID = server.wKindID;
        // Several servers may offer one kind, and insert() reports true just for the first of
        // them. Servers of kinds 7, 7 and 9 give three server records but two kind records.
        if (listedKinds.insert(WORD{server.wKindID}).second) kinds.append(kind);
    }
    m_connection.send(MDM_GP_SERVER_LIST, SUB_GP_LIST_KIND, kinds);
    m_connection.send(MDM_GP_SERVER_LIST, SUB_GP_LIST_SERVER, servers);
    m_connection.send(MDM_GP_SERVER_LIST, SUB_GP_LIST_FINISH, {});
}

} // namespace standin
