// A TCP client without a thread: the scheduler polls it once a frame, and the poll never waits.
// Events run inside the poll. A handler may send, connect and disconnect, and may even destroy the client.
#pragma once

#include "Engine/Base/RefCounted.h"
#include "GameLib/GameNet/GazoClientScoket.h"
#include "GameLib/Platform/PFDefine/Packet.h"

#include <vector>

class GazoClientNetDelegate : public engine::RefCounted {
public:
    /// In seconds of frame time.
    static constexpr float kConnectTimeLimit = 5.0F;
    /// What may wait here, behind what the system's own buffer already holds: four of the largest packets, enough for
    /// a burst on a slow link. A peer that leaves more unread has stopped reading, and keeping all that it will not
    /// take would cost memory without end while the player's moves go nowhere.
    static constexpr std::size_t kMostPendingBytes = 4 * SIZE_TCP_PACKET;

    GazoClientNetDelegate();
    ~GazoClientNetDelegate() override;

    void setInetAddress(const GazoClientInetAddress& address) { m_address = address; }

    /// Whether a connect was started; not while connected or connecting.
    bool connect();
    /// Ends a connection. A connect under way goes on.
    void disconnect();
    bool isConnected() const { return m_status == SocketConnected; }
    /// Queues the bytes for the next poll. They are dropped while there is no connection. Bytes that would pass the
    /// bound are dropped too, and the next poll reports the connection as lost, as a failed send.
    void send(const char* data, int size);

protected:
    virtual void onMessageReceived(const char* data, unsigned int size) = 0;
    virtual void onConnected() {}
    virtual void onConnectTimeout() {}
    /// Only for the client's own disconnect(); a connection that is lost is an exception.
    virtual void onDisconnected() {}
    virtual void onExceptionCaught(SocketStatus /*code*/) {}

private:
    void runSchedule(float dt);
    void runConnect(float dt);
    /// Each tells whether the poll may go on.
    bool runRead();
    bool runWrite();
    void fail(SocketStatus status, SocketStatus code);

    float m_connectTime = 0;
    std::vector<char> m_sendBuffer;
    bool m_overflowed = false; ///< Since the last connect.
    std::vector<char> m_receiveBuffer;
    GazoClientInetAddress m_address;
    GazoClientScoket m_socket;
    SocketStatus m_status = SocketClosed;
};
