/*
 * Drives a non-blocking socket from the scheduler as a small state machine: connect() starts the
 * attempt, runConnect() follows it, and once connected a poll first reads what has arrived and
 * then writes what send() has queued. m_status decides which branch a poll takes, and it is set
 * before a handler is called, so a handler sees the new state and may act on it at once. fail()
 * closes the socket and reports the error.
 */
#include "GameLib/GameNet/GazoClientNetDelegate.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"

#include <cerrno>

namespace {

/// Whether the call that just failed only has to be tried again.
bool mayRetry() {
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

GazoClientNetDelegate::GazoClientNetDelegate() : m_receiveBuffer(SIZE_TCP_BUFFER) {
    m_sendBuffer.reserve(SIZE_TCP_BUFFER);
    engine::Scheduler::instance().schedule(&GazoClientNetDelegate::runSchedule, this);
}

GazoClientNetDelegate::~GazoClientNetDelegate() {
    engine::Scheduler::instance().unschedule(&GazoClientNetDelegate::runSchedule, this);
}

bool GazoClientNetDelegate::connect() {
    if (m_status == SocketConnected || m_status == SocketConnecting) return false;

    m_sendBuffer.clear();
    m_overflowed = false;
    m_socket.setInetAddress(m_address);
    if (!m_socket.ccConnect()) {
        // The state stays as it was, so a later connect() can try again.
        fail(m_status, SocketConnectFailed);
        return false;
    }
    m_connectTime = 0;
    m_status = SocketConnecting;
    return true;
}

void GazoClientNetDelegate::disconnect() {
    if (!isConnected()) return;
    m_socket.ccDisconnect();
    m_status = SocketDisconnected;
    onDisconnected();
}

void GazoClientNetDelegate::send(const char* data, int size) {
    if (size <= 0 || !isConnected() || m_overflowed) return;
    // Reported from the poll, since the sender may be in the middle of a handler that the report would run into.
    if (m_sendBuffer.size() + static_cast<std::size_t>(size) > kMostPendingBytes) {
        m_overflowed = true;
        return;
    }
    m_sendBuffer.insert(m_sendBuffer.end(), data, data + size);
}

void GazoClientNetDelegate::runSchedule(float dt) {
    if (m_status == SocketConnecting) {
        runConnect(dt);
    } else if (m_overflowed && isConnected()) {
        engine::logError("closing the link to the server over %zu bytes that it has left unread", m_sendBuffer.size());
        fail(SocketClosed, SocketClosed);
    } else if (isConnected()) {
        while (m_socket.ccIsSocketVaild(true, 0)) {
            if (!runRead()) return;
        }
        while (!m_sendBuffer.empty() && m_socket.ccIsSocketVaild(false, 0)) {
            if (!runWrite()) return;
        }
    }
}

void GazoClientNetDelegate::runConnect(float dt) {
    const SocketStatus progress = m_socket.ccIsConnected();
    if (progress == SocketConnected) {
        m_status = SocketConnected;
        onConnected();
    } else if (progress != SocketConnecting) {
        fail(SocketConnectFailed, SocketConnectFailed);
    } else if (m_connectTime > kConnectTimeLimit) {
        m_socket.ccDisconnect();
        m_status = SocketDisconnected;
        onConnectTimeout();
    } else {
        // The time is tested before it grows: with frames of 1 second the seventh poll, which
        // finds 6, is the first to time out.
        m_connectTime += dt;
    }
}

bool GazoClientNetDelegate::runRead() {
    const int count = m_socket.ccRead(m_receiveBuffer.data(), static_cast<int>(m_receiveBuffer.size()));
    if (count <= 0) {
        // A receive of 0 bytes means that the peer closed; errno says nothing then, so it is not
        // asked.
        if (count == 0 || !mayRetry()) fail(SocketClosed, SocketReadFailed);
        return false;
    }
    // The handler may destroy this client, so the weak reference is tested before a member is
    // read.
    const engine::Weak self(this);
    onMessageReceived(m_receiveBuffer.data(), static_cast<unsigned int>(count));
    return self && isConnected();
}

bool GazoClientNetDelegate::runWrite() {
    const int count = m_socket.ccWrite(m_sendBuffer.data(), static_cast<int>(m_sendBuffer.size()));
    if (count < 0) {
        if (!mayRetry()) fail(SocketClosed, SocketClosed);
        return false;
    }
    // A send may take less than was offered: 600 bytes out of 1000 leave 400 at the front for the
    // next round.
    m_sendBuffer.erase(m_sendBuffer.begin(), m_sendBuffer.begin() + count);
    return true;
}

void GazoClientNetDelegate::fail(SocketStatus status, SocketStatus code) {
    m_socket.ccClose();
    m_status = status;
    onExceptionCaught(code);
}
