/*
 * Shows and changes the profile that an Account holds. An individual profile travels as a fixed
 * head and a run of typed fields of varying length: sendIndividual() packs them into a buffer,
 * while modifyIndividual() walks them and lets applyField() store each one. The queries need a
 * user id alone, and a change needs the password as well.
 */
#include "GameLib/Platform/PFDefine/PacketHelper.h"
#include "StandIn/Plaza/PlazaSession.h"

#include <array>

namespace standin {
namespace {

/// The total and the count of a rating: everybody has five stars.
constexpr DWORD kStarTotal = 5;
constexpr DWORD kStarCount = 1;

/// The longest text of a profile, a head image's address.
constexpr std::size_t kLongestText = 256;

void applyField(Account& account, WORD type, const std::string& text) {
    switch (type) {
    // The one text that the client does not send in GBK.
    case FIELD_GP_NICK_NAME:
        // Keeps a changed nickname within the bytes that a registration's szNickName has besides
        // its terminator.
        account.nickname = gbk(text.substr(0, sizeof CMD_GP_RegisterAccounts::szNickName - 1));
        break;
    case FIELD_GP_PHONE_NUMBER: account.phoneNumber = text; break;
    case FIELD_GP_HEAD_HTTP: account.headUrl = text; break;
    case FIELD_GP_CHANNEL: account.channel = text; break;
    case FIELD_GP_GPS: account.location = text; break;
    // A field of another type is skipped, and the rest of the change still applies.
    default: break;
    }
}

} // namespace

void PlazaSession::sendAccountInfo(const CMD_GP_QueryUser& request) {
    const Account* const account = knownAccount(request.dwUserID);
    if (!account) return;

    CMD_GP_UserAccountInfo info{};
    describe(*account, info);
    setFieldText(info.szNickName, account->nickname);
    setFieldText(info.szUserIP, account->address);
    reply(SUB_GP_ACCOUNT_INFO, info);
}

void PlazaSession::sendIndividual(const CMD_GP_QueryUser& request) {
    const Account* const account = knownAccount(request.dwUserID);
    if (!account) return;

    // Room for four fields of 256 bytes, 1024 bytes of text in all, plus a header for each.
    // modifyIndividual() cuts the texts it stores to the same limit. A fifth field below needs a
    // larger factor here.
    std::array<char, 4 * (sizeof(tagDataDescribe) + kLongestText)> buffer{};
    CSendPacketHelper fields(buffer.data(), buffer.size());
    fields.AddPacket(account->address, FIELD_GP_USER_IP);
    fields.AddPacket(account->headUrl, FIELD_GP_HEAD_HTTP);
    fields.AddPacket(account->channel, FIELD_GP_CHANNEL);
    fields.AddPacket(account->location, FIELD_GP_GPS);

    const CMD_GP_UserIndividual head{account->userId, kStarTotal, kStarCount};
    reply(SUB_GP_USER_INDIVIDUAL, Payload(head).append({buffer.data(), fields.GetDataSize()}));
}

void PlazaSession::sendInGameServer(const CMD_GP_QueryUser& request) {
    // Looked up without knownAccount(), so an unknown user is reported as being on server 0 and
    // gets no failure. Room::setWhereabouts() stores the same 0 for somebody who has left.
    const Account* const account = m_state.account(request.dwUserID);
    reply(SUB_GP_IN_GAME_SERVER, CMD_GP_InGameSeverID{request.dwUserID, account ? account->serverId : 0U});
}

bool PlazaSession::modifyIndividual(const Payload& payload) {
    const auto head = readPrefix<CMD_GP_ModifyIndividual>(payload.bytes.data(), payload.bytes.size());
    if (!head) return false;
    Account* const account = authorisedAccount(head->dwUserID, fieldText(head->szPassword));
    // True although nothing was changed: the failure has been sent, and false would make
    // onMessage() close the connection.
    if (!account) return true;

    account->gender = head->cbGender;
    // The head was read, so the payload holds at least sizeof *head bytes and the offset is in
    // range. The rest may be empty.
    const auto rest = std::span(payload.bytes).subspan(sizeof *head);
    CRecvPacketHelper fields(rest.data(), static_cast<WORD>(rest.size()));
    while (const auto field = fields.GetText())
        applyField(*account, field->type, field->text.substr(0, kLongestText));
    succeed("资料修改成功");
    return true;
}

} // namespace standin
