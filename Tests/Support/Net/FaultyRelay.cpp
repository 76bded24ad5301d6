#include "Tests/Support/Net/FaultyRelay.h"

#include "GameLib/Platform/PFDefine/PacketAssembler.h"
#include "StandIn/Net/Accepting.h"
#include "StandIn/Net/Listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <deque>
#include <optional>

namespace {

using asio::ip::tcp;

using MessageFault = FaultyRelay::MessageFault;

/// What the links of one relay share with it.
struct Faults {
    struct Trigger {
        WORD main;
        WORD sub;
        MessageFault fault;
    };

    /// The fault that this message of the server sets off, once.
    std::optional<MessageFault> takeFault(const Packet& packet) {
        if (!trigger || trigger->main != packet.mainCmd || trigger->sub != packet.subCmd) return std::nullopt;
        hasFailedAt = true;
        return std::exchange(trigger, std::nullopt)->fault;
    }

    int serverLinks = 0;
    int toIgnore = 0;
    int ignored = 0;
    bool hasSpoiled = false;
    std::optional<Trigger> trigger;
    bool hasFailedAt = false;
};

/// One end of a link, with the cipher that this side speaks to it.
class End {
public:
    End(asio::io_context& context, const CipherConstants& cipher, CPacketCipher::Side side)
        : socket(context), m_cipher(cipher, side) {}

    /// The messages that these bytes complete. None once the stream is broken.
    std::vector<Packet> read(std::span<const BYTE> bytes) { return m_assembler.feed(bytes, m_cipher).packets; }
    std::vector<BYTE> encipher(const Packet& packet) {
        return m_cipher.EncryptBuffer({packet.mainCmd, packet.subCmd}, packet.payload).value();
    }

    tcp::socket socket;
    std::array<BYTE, SIZE_TCP_BUFFER> inbox{};
    std::deque<std::vector<BYTE>> outbox; ///< The front is being written.

private:
    CPacketCipher m_cipher;
    CPacketAssembler m_assembler;
};

/// A client's connection and the relay's link to the server for it. Kept alive by the operations under way on it.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(asio::io_context& context, tcp::socket client, const CipherConstants& cipher, std::shared_ptr<Faults> faults)
        : m_client(context, cipher, CPacketCipher::Side::Server),
          m_server(context, cipher, CPacketCipher::Side::Client), m_faults(std::move(faults)) {
        m_client.socket = std::move(client);
    }

    void start(WORD serverPort) {
        if (m_faults->toIgnore > 0) {
            --m_faults->toIgnore;
            ++m_faults->ignored;
            m_ignored = true;
            read(m_client);
            return;
        }
        ++m_faults->serverLinks;
        m_server.socket.async_connect({asio::ip::make_address(standin::kLoopback), serverPort},
                                      [self = shared_from_this()](std::error_code error) {
                                          if (error) return self->close();
                                          self->read(self->m_client);
                                          self->read(self->m_server);
                                      });
    }

    void spoilNextMessage() { m_spoilsNext = true; }
    void stall() { m_stalled = true; }
    void stopReadingClient() { m_deaf = true; }
    void insert(const Packet& packet) { write(m_client, m_client.encipher(packet)); }

    void close() {
        std::error_code ignored;
        m_client.socket.close(ignored);
        m_server.socket.close(ignored);
    }

private:
    void read(End& from) {
        from.socket.async_read_some(asio::buffer(from.inbox),
                                    [self = shared_from_this(), &from](std::error_code error, std::size_t count) {
                                        if (error) return self->close();
                                        self->pass(from, std::span(from.inbox).first(count));
                                        if (!(self->m_deaf && &from == &self->m_client)) self->read(from);
                                    });
    }

    void pass(End& from, std::span<const BYTE> bytes) {
        if (m_ignored || m_stalled) return;
        End& to = &from == &m_client ? m_server : m_client;
        for (Packet& packet : from.read(bytes)) {
            // A fault of the message before.
            if (m_stalled) return;
            const auto fault = &to == &m_client ? m_faults->takeFault(packet) : std::nullopt;
            if (fault == MessageFault::OneByteLonger) packet.payload.push_back(0);
            if (fault == MessageFault::Spoiled) m_spoilsNext = true;
            if (fault == MessageFault::CutAfter) m_closesOnceWritten = true;
            if (fault == MessageFault::CutAfter || fault == MessageFault::StallAfter) m_stalled = true;

            std::vector<BYTE> out = to.encipher(packet);
            if (&to == &m_client && std::exchange(m_spoilsNext, false)) {
                ++out[offsetof(TCP_Info, cbCheck)];
                m_held = std::move(out);
                continue;
            }
            if (!m_held.empty()) {
                out.insert(out.begin(), m_held.begin(), m_held.end());
                m_held.clear();
                m_faults->hasSpoiled = true;
            }
            write(to, std::move(out));
        }
    }

    void write(End& to, std::vector<BYTE> bytes) {
        to.outbox.push_back(std::move(bytes));
        if (to.outbox.size() == 1) writeFront(to);
    }

    void writeFront(End& to) {
        asio::async_write(to.socket, asio::buffer(to.outbox.front()),
                          [self = shared_from_this(), &to](std::error_code error, std::size_t /*count*/) {
                              if (error) return self->close();
                              to.outbox.pop_front();
                              if (!to.outbox.empty())
                                  self->writeFront(to);
                              else if (&to == &self->m_client && self->m_closesOnceWritten)
                                  self->close();
                          });
    }

    End m_client;
    End m_server;
    std::shared_ptr<Faults> m_faults;
    bool m_ignored = false;
    bool m_stalled = false;
    bool m_deaf = false; ///< To the client.
    bool m_spoilsNext = false;
    bool m_closesOnceWritten = false;
    std::vector<BYTE> m_held; ///< The spoiled message, until the next one goes with it.
};

} // namespace

class FaultyRelay::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(standin::EventLoop& loop, const CipherConstants& cipher, WORD serverPort)
        : m_context(loop.context()), m_socket(m_context, {asio::ip::make_address(standin::kLoopback), 0}),
          m_cipher(cipher), m_serverPort(serverPort) {}

    void accept() { standin::acceptEach(m_socket, shared_from_this()); }

    /// Those still open.
    std::vector<std::shared_ptr<Link>> links() const {
        std::vector<std::shared_ptr<Link>> alive;
        for (const auto& known : m_links) {
            if (auto link = known.lock()) alive.push_back(std::move(link));
        }
        return alive;
    }

    WORD port() const { return m_socket.local_endpoint().port(); }
    Faults& faults() { return *m_faults; }

    /// For the accepting loop.
    void open(tcp::socket socket) {
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const auto link = std::make_shared<Link>(m_context, std::move(socket), m_cipher, m_faults);
        std::erase_if(m_links, [](const auto& known) { return known.expired(); });
        m_links.push_back(link);
        link->start(m_serverPort);
    }

private:
    asio::io_context& m_context;
    tcp::acceptor m_socket;
    CipherConstants m_cipher;
    WORD m_serverPort;
    std::shared_ptr<Faults> m_faults = std::make_shared<Faults>();
    std::vector<std::weak_ptr<Link>> m_links;
};

FaultyRelay::FaultyRelay(standin::EventLoop& loop, const CipherConstants& cipher, WORD serverPort)
    : m_acceptor(std::make_shared<Acceptor>(loop, cipher, serverPort)) {
    m_acceptor->accept();
}

FaultyRelay::~FaultyRelay() {
    cut();
}

WORD FaultyRelay::port() const {
    return m_acceptor->port();
}

int FaultyRelay::serverLinks() const {
    return m_acceptor->faults().serverLinks;
}

void FaultyRelay::spoilNextMessage() {
    m_acceptor->faults().hasSpoiled = false;
    for (const auto& link : m_acceptor->links())
        link->spoilNextMessage();
}

bool FaultyRelay::hasSpoiled() const {
    return m_acceptor->faults().hasSpoiled;
}

void FaultyRelay::insertMessage(WORD main, WORD sub, const standin::Payload& payload) {
    const Packet packet{main, sub, {payload.bytes.begin(), payload.bytes.end()}};
    for (const auto& link : m_acceptor->links())
        link->insert(packet);
}

void FaultyRelay::stall() {
    for (const auto& link : m_acceptor->links())
        link->stall();
}

void FaultyRelay::stopReadingClients() {
    for (const auto& link : m_acceptor->links())
        link->stopReadingClient();
}

void FaultyRelay::cut() {
    for (const auto& link : m_acceptor->links())
        link->close();
}

void FaultyRelay::ignoreConnections(int count) {
    m_acceptor->faults().toIgnore = count;
}

int FaultyRelay::ignoredConnections() const {
    return m_acceptor->faults().ignored;
}

void FaultyRelay::failAt(WORD main, WORD sub, MessageFault fault) {
    m_acceptor->faults().trigger = Faults::Trigger{main, sub, fault};
    m_acceptor->faults().hasFailedAt = false;
}

bool FaultyRelay::hasFailedAt() const {
    return m_acceptor->faults().hasFailedAt;
}
