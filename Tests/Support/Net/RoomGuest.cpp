/*
 * Plays a client without a screen: it logs on to a room server, asks for a seat and keeps the
 * messages that arrive by their commands. The constructor and requestSeat() run frames until an
 * answer is there, and meanwhile the socket's callbacks file the messages and follow the users'
 * states.
 */
#include "Tests/Support/Net/RoomGuest.h"

#include "Tests/Support/Net/NetTest.h"

#include <utility>

RoomGuest::RoomGuest(const standin::RoomServer& server, const standin::Account& account)
    : m_userId(account.userId), m_password(account.password) {
    // Set before connecting, as the logon is sent from the sink's link event.
    m_socket->setSocketEngineSink(this);
    m_socket->connect(standin::kLoopback, server.port());
    EXPECT_TRUE(runUntil([this] {
        // Either answer ends the wait, so a refused logon also leaves a finished guest, and the
        // caller has to look which one came.
        return !received(MDM_GR_PRIVATE, SUB_GR_PRIVATE_INFO).empty() ||
               !received(MDM_GR_LOGON, SUB_GR_LOGON_FAILURE).empty();
    }));
}

void RoomGuest::send(WORD main, WORD sub, const standin::Payload& payload) {
    m_socket->send(main, sub, payload.bytes.data(), static_cast<int>(payload.bytes.size()));
}

bool RoomGuest::create(const CMD_GR_Create_Private& request) {
    return requestSeat(SUB_GR_CREATE_PRIVATE, request);
}

bool RoomGuest::join(DWORD number) {
    return requestSeat(SUB_GR_JOIN_PRIVATE, CMD_GR_Join_Private{number});
}

bool RoomGuest::requestSeat(WORD sub, const standin::Payload& request) {
    auto& seated = received(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO);
    auto& refused = received(MDM_GR_USER, SUB_GR_REQUEST_FAILURE);
    // Emptied before the request goes out, so that an earlier answer is not taken for this one.
    seated.clear();
    refused.clear();
    send(MDM_GR_PRIVATE, sub, request);
    EXPECT_TRUE(runUntil([&] { return !seated.empty() || !refused.empty(); }));
    // Also false when no answer came in time.
    return !seated.empty();
}

CMD_GF_Private_Room_Info RoomGuest::roomInfo() {
    const auto& all = received(MDM_GR_PRIVATE, SUB_GF_PRIVATE_ROOM_INFO);
    if (all.empty()) return {};
    return fromStream<CMD_GF_Private_Room_Info>(all.back().bytes.data(), all.back().bytes.size());
}

void RoomGuest::onEventTCPSocketLink() {
    CMD_GR_RoomLogon logon{};
    logon.dwUserID = m_userId;
    setFieldText(logon.szPassword, m_password);
    send(MDM_GR_LOGON, SUB_GR_ROOM_LOGON, logon);
}

bool RoomGuest::onEventTCPSocketRead(int main, int sub, const void* data, int size) {
    m_received[{main, sub}].emplace_back(data, size);
    if (main == MDM_GR_USER && sub == SUB_GR_USER_ENTER) {
        const auto head = readPadded<tagUserInfoHead>(data, size);
        onStatus(head.dwUserID, head.kStatus);
    } else if (main == MDM_GR_USER && sub == SUB_GR_USER_STATUS) {
        const auto message = readPadded<CMD_GR_UserStatus>(data, size);
        onStatus(message.dwUserID, message.kStatus);
    }
    return true;
}

void RoomGuest::onStatus(DWORD userId, tagUserStatus status) {
    users[userId] = status;
    if (status.cbUserStatus == US_LEFT) users.erase(userId);
    // Only a change of the guest's own table goes further. Moving to table 3 sends the option
    // once, and further states at table 3 send nothing. Leaving it is remembered too, so sitting
    // down there again sends it anew.
    if (userId != m_userId || status.wTableID == m_shownTable) return;
    m_shownTable = status.wTableID;
    if (m_shownTable != INVALID_TABLE) send(MDM_GF_FRAME, SUB_GF_GAME_OPTION, CMD_GF_GameOption{});
}
