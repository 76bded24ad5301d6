/*
 * Carries messages between TCP sockets and sessions. The Acceptor makes a TcpConnection for each
 * accepted socket and keeps only a weak pointer to it. Bytes go from read() through deliver() to
 * the session, and then the next read starts; replies are enciphered into an outbox that write()
 * empties one packet at a time. Failed reads, failed writes and finished closes all meet in
 * finish(), which tells the session. Everything runs on the loop's thread, so the shared state has
 * no locks.
 */
#include "StandIn/Net/Listener.h"

#include "Engine/Base/Check.h"
#include "GameLib/Platform/PFDefine/PacketAssembler.h"
#include "StandIn/Net/Accepting.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <deque>

namespace standin {
namespace {

using asio::ip::tcp;

/// How the server fails, as a test has it fail. Its connections share it with their listener.
struct Faults {
    bool hangingUp = false;
    bool silent = false;
};

/// Kept alive by the operations that are under way on it.
class TcpConnection final : public Connection, public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection(tcp::socket socket, const CipherConstants& cipher, std::shared_ptr<const Faults> faults)
        : m_socket(std::move(socket)), m_cipher(cipher, CPacketCipher::Side::Server), m_faults(std::move(faults)) {}

    // Not part of the constructor, because read() calls shared_from_this(), which works only once
    // a shared_ptr owns the object.
    void start(const Listener::SessionFactory& makeSession) {
        std::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        // The client may have gone already. That error is ignored here, as the first read will
        // report it.
        m_peerAddress = m_socket.remote_endpoint(ignored).address().to_string();
        m_session = makeSession(*this);
        read();
    }

    void send(WORD main, WORD sub, const Payload& payload) override {
        if (m_closing) return;
        auto packet = m_cipher.EncryptBuffer(
            {main, sub}, {reinterpret_cast<const BYTE*>(payload.bytes.data()), payload.bytes.size()});
        if (!VERIFY(packet, "a message is too large for a packet")) return;
        m_outbox.push_back(std::move(*packet));
        // A size of 1 means that no write was under way. A second packet only makes it 2 and waits
        // for the completion handler, since overlapping writes could mix their bytes.
        if (m_outbox.size() == 1) write();
    }

    void close() override {
        m_closing = true;
        // Posted, since close() may be called from within the session's own onMessage, and
        // finish() destroys the session. With packets still queued, the last write calls finish()
        // instead.
        if (m_outbox.empty()) asio::post(m_socket.get_executor(), [self = shared_from_this()] { self->finish(); });
    }

    std::string peerAddress() const override { return m_peerAddress; }

    /// Closes at once, and hands the session over without telling it.
    std::unique_ptr<Session> abandon() {
        m_closing = true;
        std::error_code ignored;
        m_socket.close(ignored);
        // Leaves m_session null, so a later finish() from an aborted read or write finds nothing
        // to tell.
        return std::move(m_session);
    }

private:
    void read() {
        m_socket.async_read_some(asio::buffer(m_inbox),
                                 [self = shared_from_this()](std::error_code error, std::size_t count) {
                                     if (error)
                                         self->finish();
                                     else
                                         self->deliver(std::span(self->m_inbox).first(count));
                                 });
    }

    void deliver(std::span<const BYTE> bytes) {
        if (m_faults->hangingUp) return close();
        const auto batch = m_assembler.feed(bytes, m_cipher);
        for (const Packet& packet : batch.packets) {
            // Checked for each packet, as one read may bring several and the first may make the
            // session close. It also keeps m_session from being used once abandon() has taken it.
            if (m_closing || packet.isHeartbeat() || m_faults->silent) continue;
            m_session->onMessage(packet.mainCmd, packet.subCmd, {packet.payload.data(), packet.payload.size()});
        }
        // Packets completed before the fault have been delivered by now.
        if (batch.fault != CPacketAssembler::Fault::None) close();
        // Reading goes on after a close, so that a client's leaving is noticed while the outbox
        // drains. Closing the socket ends it.
        read();
    }

    void write() {
        asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                          [self = shared_from_this()](std::error_code error, std::size_t /*count*/) {
                              // Only now may the packet go, because the write was using its bytes.
                              self->m_outbox.pop_front();
                              if (!error && !self->m_outbox.empty())
                                  self->write();
                              else if (error || self->m_closing)
                                  self->finish();
                          });
    }

    void finish() {
        // The session is destroyed at the end of this statement, after onClosed() and while the
        // connection still exists.
        if (const auto session = abandon()) session->onClosed();
    }

    tcp::socket m_socket;
    std::string m_peerAddress;
    CPacketCipher m_cipher;
    CPacketAssembler m_assembler;
    std::array<BYTE, SIZE_TCP_BUFFER> m_inbox{};
    std::deque<std::vector<BYTE>> m_outbox; ///< The front is being written.
    bool m_closing = false;
    std::shared_ptr<const Faults> m_faults;
    std::unique_ptr<Session> m_session;
};

} // namespace

class Listener::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(EventLoop& loop, const CipherConstants& cipher, SessionFactory makeSession)
        : m_socket(loop.context(), {asio::ip::make_address(kLoopback), 0}), m_cipher(cipher),
          m_makeSession(std::move(makeSession)) {}

    WORD port() const { return m_port; }

    void accept() { acceptEach(m_socket, shared_from_this()); }

    void setDown(bool down) {
        if (down == !m_socket.is_open()) return;
        if (down) {
            // Aborts the pending accept, which ends the accepting loop; that is why coming back up
            // has to call accept() again. Connections already made are left alone.
            m_socket.close();
            return;
        }
        m_socket.open(tcp::v4());
        // Connections from before may still occupy the port, and without this option the bind
        // could fail.
        m_socket.set_option(tcp::acceptor::reuse_address(true));
        m_socket.bind({asio::ip::make_address(kLoopback), m_port});
        m_socket.listen();
        accept();
    }

    void setHangingUp(bool hangingUp) { m_faults->hangingUp = hangingUp; }
    void setSilent(bool silent) { m_faults->silent = silent; }

    // Returns owning pointers, so a connection cannot vanish while the caller goes through the
    // list.
    std::vector<std::shared_ptr<TcpConnection>> connections() const {
        std::vector<std::shared_ptr<TcpConnection>> alive;
        for (const auto& known : m_connections) {
            if (auto connection = known.lock()) alive.push_back(std::move(connection));
        }
        return alive;
    }

    /// For the accepting loop.
    void open(tcp::socket socket) {
        const auto connection = std::make_shared<TcpConnection>(std::move(socket), m_cipher, m_faults);
        // Drops the dead entries at each new connection, or the list would grow for as long as the
        // server runs.
        std::erase_if(m_connections, [](const auto& known) { return known.expired(); });
        m_connections.push_back(connection);
        connection->start(m_makeSession);
    }

private:
    tcp::acceptor m_socket;
    // Must be declared after m_socket, which it reads. It is kept because a closed socket has no
    // endpoint to ask for the port.
    WORD m_port = m_socket.local_endpoint().port();
    CipherConstants m_cipher;
    SessionFactory m_makeSession;
    std::shared_ptr<Faults> m_faults = std::make_shared<Faults>();
    std::vector<std::weak_ptr<TcpConnection>> m_connections;
};

Listener::Listener(EventLoop& loop, const CipherConstants& cipher, SessionFactory makeSession)
    : m_acceptor(std::make_shared<Acceptor>(loop, cipher, std::move(makeSession))) {
    // Needs the finished shared_ptr, as the accepting loop takes a weak pointer from it and stops
    // once the Acceptor is gone.
    m_acceptor->accept();
}

Listener::~Listener() {
    // The returned session is dropped at once, and so destroyed without onClosed().
    for (const auto& connection : m_acceptor->connections())
        connection->abandon();
}

WORD Listener::port() const {
    return m_acceptor->port();
}

void Listener::closeConnections() {
    for (const auto& connection : m_acceptor->connections())
        connection->close();
}

void Listener::setDown(bool down) {
    m_acceptor->setDown(down);
}

void Listener::setHangingUp(bool hangingUp) {
    m_acceptor->setHangingUp(hangingUp);
}

void Listener::setSilent(bool silent) {
    m_acceptor->setSilent(silent);
}

} // namespace standin
