/*
 * Builds the messages about users and the texts of a room server, and sends each to a single
 * connection; telling a whole room is the caller's loop.
 */
#include "StandIn/Room/Messages.h"

#include "GameLib/Platform/PFDefine/PacketHelper.h"

namespace standin {

void announceUser(Connection& to, const Account& user, tagUserStatus status) {
    tagUserInfoHead head{};
    head.dwGameID = user.userId;
    head.dwUserID = user.userId;
    head.cbGender = user.gender;
    head.kStatus = status;
    head.kScore.lScore = user.score;
    head.kScore.lInsure = user.roomCards;

    // The nickname goes out without a terminator, so its end is known from the length in this
    // header.
    const tagDataDescribe nickname{static_cast<WORD>(user.nickname.size()), FIELD_GR_NICK_NAME};
    to.send(MDM_GR_USER, SUB_GR_USER_ENTER,
            Payload(head).append(nickname).append({user.nickname.data(), user.nickname.size()}));
}

void sendUserStatus(Connection& to, const Account& user, tagUserStatus status) {
    to.send(MDM_GR_USER, SUB_GR_USER_STATUS, CMD_GR_UserStatus{user.userId, status});
}

void refuseRequest(Connection& to, std::string_view reason) {
    to.send(MDM_GR_USER, SUB_GR_REQUEST_FAILURE, Payload(CMD_GR_RequestFailure{}).appendText(gbk(reason)));
}

void sendAway(Connection& to, std::string_view reason) {
    // Converted first, because the head counts GBK bytes and the terminator: two Chinese
    // characters take 6 bytes in UTF-8 but 4 in GBK, which gives 5.
    const std::string text = gbk(reason);
    const CMD_GR_SystemMessage head{SYSTEM_CLOSE_ROOM, static_cast<WORD>(text.size() + 1)};
    to.send(MDM_GR_SYSTEM, SUB_GR_SYSTEM_MESSAGE, Payload(head).appendText(text));
}

} // namespace standin
