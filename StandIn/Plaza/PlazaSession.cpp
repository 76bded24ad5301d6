/*
 * Routes a plaza request from its main and sub command to a handler, decoding the payload on the
 * way. onMessage() picks a switch by the main command, the switch pairs the sub command with a
 * handler, and answer() takes the record type from that handler's parameter. A false result
 * travels back up the same path and closes the connection, whereas a refusal goes out through
 * fail() and counts as answered. The account lookups and reply helpers at the end serve the
 * handlers in the class's other source files.
 */
#include "StandIn/Plaza/PlazaSession.h"

#include "Engine/Base/Log.h"

namespace standin {
namespace {

constexpr std::int32_t kFailureCode = 1;

template <WireRecord T>
std::optional<T> decode(const Payload& payload) {
    return payload.as<T>();
}

// Chosen by concept for records that read themselves from a stream, where no fixed size can be
// compared with the payload.
template <StreamRecord T>
std::optional<T> decode(const Payload& payload) {
    datastream stream = payload.stream();
    T record;
    // False makes the record read from the stream instead of writing to it. Whether the bytes
    // sufficed is known only afterwards, from ranShort().
    record.StreamValue(stream, false);
    return stream.ranShort() ? std::nullopt : std::optional(std::move(record));
}

} // namespace

void PlazaSession::onMessage(WORD main, WORD sub, const Payload& payload) {
    if (main == MDM_GP_LOGON && answerLogon(sub, payload)) return;
    if (main == MDM_GP_SERVICE && answerService(sub, payload)) return;
    engine::logError("the plaza cannot read request %d/%d of %zu bytes", main, sub, payload.bytes.size());
    m_connection.close();
}

template <class Request>
bool PlazaSession::answer(void (PlazaSession::*handler)(const Request&), const Payload& payload) {
    const auto request = decode<Request>(payload);
    // The handler returns nothing, so true means that the request could be decoded, not that it
    // was granted.
    if (request) (this->*handler)(*request);
    return request.has_value();
}

bool PlazaSession::answerLogon(WORD sub, const Payload& payload) {
    switch (sub) {
    case SUB_GP_LOGON_ACCOUNTS: return answer(&PlazaSession::logOn, payload);
    case SUB_GP_REGISTER_ACCOUNTS: return answer(&PlazaSession::registerAccount, payload);
    default: return false;
    }
}

bool PlazaSession::answerService(WORD sub, const Payload& payload) {
    switch (sub) {
    case SUB_GP_ACCOUNT_INFO: return answer(&PlazaSession::sendAccountInfo, payload);
    case SUB_GP_QUERY_INDIVIDUAL: return answer(&PlazaSession::sendIndividual, payload);
    case SUB_GP_IN_GAME_SERVER: return answer(&PlazaSession::sendInGameServer, payload);
    // Takes the raw payload, since fields of varying length follow its fixed head and decode() has
    // no record for the whole.
    case SUB_GP_MODIFY_INDIVIDUAL: return modifyIndividual(payload);
    case SUB_GP_QUERY_NOTICE: return answer(&PlazaSession::sendNotice, payload);
    case SUB_GP_RECORD_LIST: return answer(&PlazaSession::sendRecordList, payload);
    case SUB_GP_RECORD_TOTAL: return answer(&PlazaSession::sendRoomRecord, payload);
    case SUB_GP_RECORD_CHILD: return answer(&PlazaSession::sendHandRecord, payload);
    case SUB_GP_MODIFY_SPREADER: return answer(&PlazaSession::modifySpreader, payload);
    case SUB_GP_SELL_ITEM: return answer(&PlazaSession::sell, payload);
    case SUB_GP_SELL_LIST: return answer(&PlazaSession::sendSales, payload);
    case SUB_GP_QUERY_SHOP: return answer(&PlazaSession::sendShop, payload);
    case SUB_GP_SHOP_ORDER: return answer(&PlazaSession::takeOrder, payload);
    default: return false;
    }
}

Account* PlazaSession::knownAccount(DWORD userId) {
    Account* const account = m_state.account(userId);
    if (!account) fail("该用户不存在");
    return account;
}

Account* PlazaSession::authorisedAccount(DWORD userId, std::string_view password) {
    Account* const account = knownAccount(userId);
    // A null account is passed on as it is: knownAccount() has already sent the failure, and a
    // second one about the password must not follow.
    if (!account || account->accepts(password)) return account;
    fail("密码错误");
    return nullptr;
}

void PlazaSession::reply(WORD sub, const Payload& payload) {
    m_connection.send(MDM_GP_SERVICE, sub, payload);
}

void PlazaSession::succeed(std::string_view text, WORD sub) {
    // The text follows the fixed head directly. A caller can pass another sub command to send the
    // same layout under it, as sendNotice() does.
    reply(sub, Payload(CMD_GP_OperateSuccess{0}).appendText(gbk(text)));
}

void PlazaSession::fail(std::string_view reason) {
    reply(SUB_GP_OPERATE_FAILURE, Payload(CMD_GP_OperateFailure{kFailureCode}).appendText(gbk(reason)));
}

} // namespace standin
