/*
 * Passes the events of the polled client on to one sink and adds a connect by address and port.
 * The sink is optional: without one, events are dropped, though time-outs, shutdowns and errors
 * are still logged.
 */
#include "GameLib/GameNet/CSocket.h"

#include "Engine/Base/Log.h"

bool CSocket::connect(const char* address, int port) {
    // An established connection reports onSocketShut() here, before the new connect starts; a
    // connect still under way makes the last call return false.
    disconnect();

    GazoClientInetAddress peer;
    peer.setIp(address);
    peer.setPort(static_cast<std::uint16_t>(port));
    setInetAddress(peer);
    return GazoClientNetDelegate::connect();
}

int CSocket::send(const char* data, int size) {
    if (!isAlive()) return -1;
    GazoClientNetDelegate::send(data, size);
    return 1;
}

void CSocket::onMessageReceived(const char* data, unsigned int size) {
    if (m_sink) m_sink->onSocketData(data, static_cast<int>(size));
}

void CSocket::onConnected() {
    if (m_sink) m_sink->onSocketLink();
}

void CSocket::onConnectTimeout() {
    logEvent("onConnectTimeout");
    if (m_sink) m_sink->onSocketTimeOut();
}

void CSocket::onDisconnected() {
    logEvent("onDisconnected");
    if (m_sink) m_sink->onSocketShut();
}

void CSocket::onExceptionCaught(SocketStatus code) {
    logEvent("onSocketError");
    if (m_sink) m_sink->onSocketError(code);
}

void CSocket::logEvent(const char* event) const {
    engine::logInfo("CSocket::%s %s.\n", event, m_sink ? "no null" : "null");
}
