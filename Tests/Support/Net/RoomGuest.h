// A further person in a stand-in room. A process has one room client only, so a guest speaks the protocol itself.
#pragma once

#include "GameLib/Kernel/network/ISocketEngine.h"
#include "GameLib/Platform/PFDefine/msg/CMD_GameFrame.h"
#include "StandIn/Room/RoomServer.h"

class RoomGuest : private ISocketEngineSink {
public:
    /// Logs on, and waits for the server's answer.
    RoomGuest(const standin::RoomServer& server, const standin::Account& account);

    void send(WORD main, WORD sub, const standin::Payload& payload = {});
    /// Each waits until the guest sits at its table, or has been refused.
    bool create(const CMD_GR_Create_Private& request = {});
    bool join(DWORD number);
    void getReady() { send(MDM_GF_FRAME, SUB_GF_USER_READY); }
    void vote(bool agree) { send(MDM_GR_PRIVATE, SUB_GR_PRIVATE_DISMISS, CMD_GR_Dismiss_Private{agree}); }
    void disconnect() { m_socket->disconnect(); }

    bool isConnected() const { return m_socket->isAlive(); }
    WORD chair() const { return users.at(m_userId).wChairID; }
    /// The payloads of all messages with these commands, oldest first.
    std::vector<standin::Payload>& received(WORD main, WORD sub) { return m_received[{main, sub}]; }
    /// The latest.
    CMD_GF_Private_Room_Info roomInfo();

    std::map<DWORD, tagUserStatus> users; ///< By user id.

private:
    bool requestSeat(WORD sub, const standin::Payload& request);
    void onStatus(DWORD userId, tagUserStatus status);

    void onEventTCPSocketLink() override;
    void onEventTCPSocketShut() override {}
    void onEventTCPSocketError(int /*code*/) override {}
    bool onEventTCPSocketRead(int main, int sub, const void* data, int size) override;

    DWORD m_userId;
    std::string m_password;
    WORD m_shownTable = INVALID_TABLE;
    std::map<std::pair<int, int>, std::vector<standin::Payload>> m_received;
    ISocketEngine::Owner m_socket{ISocketEngine::create()};
};
