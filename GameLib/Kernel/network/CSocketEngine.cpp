/*
 * Joins a socket, a cipher and a packet assembler into one message link. Outgoing messages are
 * enciphered into packets and handed to the socket; incoming bytes go through the assembler, and
 * each complete packet is dispatched to the sink or, as a heartbeat, echoed. Data that cannot be
 * read and messages that the sink refuses both end in closeAsLost(), which turns the close into an
 * error event.
 */
#include "GameLib/Kernel/network/CSocketEngine.h"

#include "Engine/Base/Log.h"
#include "GameLib/Platform/PFDefine/Text.h"

namespace {

constexpr int kUnreadableError = ISocketEngineSink::kUnreadableError;

// Reads the deployment's constants at each call, so the host must have filled them in before an
// engine is built.
CPacketCipher freshCipher() {
    return {Deployment::current().cipher, CPacketCipher::Side::Client};
}

} // namespace

ISocketEngine* ISocketEngine::create() {
    return std::make_unique<CSocketEngine>().release();
}

void ISocketEngine::destory(ISocketEngine* engine) {
    delete engine;
}

CSocketEngine::CSocketEngine() : m_cipher(freshCipher()) {
    m_socket.setSocketSink(this);
}

// Runs for each connect and disconnect, so that half a packet left from one link is not joined to
// the first bytes of the next.
void CSocketEngine::initValue() {
    m_cipher = freshCipher();
    m_assembler.clear();
}

bool CSocketEngine::connect(const char* address, int port) {
    initValue();
    engine::logInfo("Connect %s", address ? address : "");
    return m_socket.connect(address, port);
}

bool CSocketEngine::disconnect() {
    initValue();
    m_socket.disconnect();
    return true;
}

bool CSocketEngine::send(int mainCmd, int subCmd, const void* data, int size) {
    if (!isAlive()) return false;

    // Null data or a size of 0 or less gives an empty payload, so a message may consist of its
    // commands alone. A size of -1 cast directly would become a huge length.
    const std::span payload(static_cast<const BYTE*>(data), data && size > 0 ? static_cast<std::size_t>(size) : 0);
    const auto packet = m_cipher.EncryptBuffer({static_cast<WORD>(mainCmd), static_cast<WORD>(subCmd)}, payload);
    if (!packet) {
        engine::logError("message %d/%d is too large to send: %d bytes", mainCmd, subCmd, size);
        return false;
    }
    m_socket.send(reinterpret_cast<const char*>(packet->data()), static_cast<int>(packet->size()));
    return true;
}

void CSocketEngine::onSocketLink() {
    if (m_sink) m_sink->onEventTCPSocketLink();
}

void CSocketEngine::onSocketShut() {
    if (m_sink && !m_closingAsLost) m_sink->onEventTCPSocketShut();
}

void CSocketEngine::onSocketTimeOut() {
    onSocketError(ISocketEngineSink::kTimeLimitError);
}

void CSocketEngine::onSocketError(int code) {
    if (m_sink) m_sink->onEventTCPSocketError(code);
}

// A packet that fails its check code has been damaged or forged on the way, and what follows it cannot be trusted
// either; the server gives the whole state again to a client that comes back, so nothing is lost by starting afresh.
void CSocketEngine::onSocketData(const void* data, int size) {
    const auto batch = m_assembler.feed({static_cast<const BYTE*>(data), static_cast<std::size_t>(size)}, m_cipher);
    // A framing fault drops the whole batch, while a check code fault, handled at the end, lets
    // the batch's packets be delivered first.
    if (batch.fault == CPacketAssembler::Fault::Framing) {
        closeAsLost("a packet header that is not ours");
        return;
    }

    // A handler may destroy this engine, and the socket with it.
    const engine::Weak socket(&m_socket);
    for (const Packet& packet : batch.packets) {
        const bool accepted = dispatch(packet);
        // Once the socket is gone, so are this engine's members; only locals may be used, and the
        // loop must end.
        if (!socket) return;
        if (!accepted) {
            closeAsLost(joinedText("the refused message ", packet.mainCmd, '/', packet.subCmd, " of ",
                                   packet.payload.size(), " bytes"));
            return;
        }
    }
    if (batch.fault == CPacketAssembler::Fault::CheckCode) closeAsLost("a packet that fails its check code");
}

void CSocketEngine::closeAsLost(const std::string& reason) {
    // A handler that refuses a message may have closed the link itself already.
    if (!isAlive()) return;
    engine::logError("closing the link to the server over %s", reason.c_str());
    // The flag covers just the disconnect, so a shut event raised inside it does not reach the
    // sink. The owner then hears one event, the error with code -2.
    m_closingAsLost = true;
    disconnect();
    m_closingAsLost = false;
    onSocketError(kUnreadableError);
}

bool CSocketEngine::dispatch(const Packet& packet) {
    const int size = static_cast<int>(packet.payload.size());
    // The echo carries the same commands and payload and goes out before the sink is told.
    // Heartbeats do not reach the sink's read event, and its answer to the tick is ignored.
    if (packet.isHeartbeat()) {
        send(packet.mainCmd, packet.subCmd, packet.payload.data(), size);
        if (m_sink) m_sink->onEventTCPHeartTick();
        return true;
    }
    engine::logInfo("REV- --main command---- %d -- Sub Command ----%d---\n", packet.mainCmd, packet.subCmd);
    // Without a sink a message counts as accepted, so the link stays open.
    return !m_sink || m_sink->onEventTCPSocketRead(packet.mainCmd, packet.subCmd, packet.payload.data(), size);
}
