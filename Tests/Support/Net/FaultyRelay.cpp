/*
 * Accepts clients on loopback, opens a link to the server for those it does not ignore, and
 * deciphers and enciphers anew what passes between the two. Bytes read at one end go to pass(),
 * which picks the faults, then to hold(), which waits out the delay, and to write(), which queues
 * them for the other end; written() records what went to the client and closes a link whose last
 * message is out. The acceptor and its links share one Faults, so what is set there also reaches
 * links made later, while the flags in Link concern that link alone. Nothing here locks, so tests
 * and loop must share a thread.
 */
#include "Tests/Support/Net/FaultyRelay.h"

#include "GameLib/Platform/PFDefine/PacketAssembler.h"
#include "StandIn/Net/Accepting.h"
#include "StandIn/Net/Listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <chrono>
#include <deque>
#include <optional>

namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

/// A message of either side, by its commands.
struct Commands {
    WORD main;
    WORD sub;

    bool matches(const Packet& packet) const { return main == packet.mainCmd && sub == packet.subCmd; }
};

using MessageFault = FaultyRelay::MessageFault;

/// What the links of one relay share with it.
struct Faults {
    struct Trigger {
        Commands message;
        MessageFault fault;
    };

    /// The fault that this message of the server sets off, once.
    std::optional<MessageFault> takeFault(const Packet& packet) {
        if (!trigger || !trigger->message.matches(packet)) return std::nullopt;
        hasFailedAt = true;
        // The exchange hands out the old trigger and leaves none, so a second message with the
        // same commands passes unharmed.
        return std::exchange(trigger, std::nullopt)->fault;
    }

    int serverLinks = 0;
    // Counts down as connections are accepted, while ignored counts up: after
    // ignoreConnections(2), the third client is the first to get a link to the server.
    int toIgnore = 0;
    int ignored = 0;
    bool hasSpoiled = false;
    std::optional<Trigger> trigger;
    bool hasFailedAt = false;
    standin::Seconds toClient{};
    standin::Seconds toServer{};
    std::optional<Commands> cutsAfter;
    bool hasCutAfterRequest = false;
    std::optional<Commands> insertsAfter;
    Packet inserted;
    std::vector<FaultyRelay::Passed> traffic;
};

/// One end of a link, with the cipher that this side speaks to it.
class End {
public:
    End(asio::io_context& context, const CipherConstants& cipher, CPacketCipher::Side side)
        : socket(context), holdTimer(context), m_cipher(cipher, side) {}

    /// The messages that these bytes complete. None once the stream is broken.
    std::vector<Packet> read(std::span<const BYTE> bytes) { return m_assembler.feed(bytes, m_cipher).packets; }
    std::vector<BYTE> encipher(const Packet& packet) {
        return m_cipher.EncryptBuffer({packet.mainCmd, packet.subCmd}, packet.payload).value();
    }

    tcp::socket socket;
    std::array<BYTE, SIZE_TCP_BUFFER> inbox{};
    std::deque<std::vector<BYTE>> outbox; ///< The front is being written.
    /// What a delay holds back, in order: the bytes, the time that they may go and the messages that they carry.
    struct Held {
        Clock::time_point due;
        std::vector<BYTE> bytes;
        std::vector<Packet> carried;
    };
    std::deque<Held> held;
    asio::steady_timer holdTimer;
    /// For the record of what the client saw arrive: the messages that the bytes of the outbox carry, in order.
    std::deque<std::vector<Packet>> carried;

private:
    CPacketCipher m_cipher;
    // Keeps the start of a message between reads, since a read may end in the middle of one.
    CPacketAssembler m_assembler;
};

/// A client's connection and the relay's link to the server for it. Kept alive by the operations under way on it.
class Link : public std::enable_shared_from_this<Link> {
public:
    // The relay plays the opposite part at each end: the server towards the client, and the client
    // towards the server.
    Link(asio::io_context& context, tcp::socket client, const CipherConstants& cipher, std::shared_ptr<Faults> faults)
        : m_client(context, cipher, CPacketCipher::Side::Server),
          m_server(context, cipher, CPacketCipher::Side::Client), m_faults(std::move(faults)) {
        m_client.socket = std::move(client);
    }

    // The link must already belong to a shared_ptr, because the handlers started here take
    // shared_from_this().
    void start(WORD serverPort) {
        if (m_faults->toIgnore > 0) {
            --m_faults->toIgnore;
            ++m_faults->ignored;
            m_ignored = true;
            // The bytes are read only for pass() to drop them. Without a read under way nothing
            // would own the link, and its end would close the client's connection.
            read(m_client);
            return;
        }
        // Counted as the attempt begins, so one that the server refuses counts too.
        ++m_faults->serverLinks;
        m_server.socket.async_connect({asio::ip::make_address(standin::kLoopback), serverPort},
                                      [self = shared_from_this()](std::error_code error) {
                                          if (error) return self->close();
                                          // Reading starts only now, so that nothing is written to
                                          // a server socket that is not connected yet. What the
                                          // client sent early waits in its socket.
                                          self->read(self->m_client);
                                          self->read(self->m_server);
                                      });
    }

    void spoilNextMessage() { m_spoilsNext = true; }
    // Stops only what pass() would still take; messages that hold() has accepted before go out all
    // the same.
    void stall() { m_stalled = true; }
    void stopReadingClient() { m_deaf = true; }
    // Goes straight to hold(), past pass(), so it sets off no fault and does not use up a spoiling
    // that is due.
    void insert(const Packet& packet) { hold(m_client, m_client.encipher(packet), {packet}); }

    // May run several times for one link: closing ends the pending reads and writes with an error,
    // and their handlers call this again. The error_code overloads keep that from throwing. Once
    // the last handler is gone, so is the link.
    void close() {
        std::error_code ignored;
        m_client.socket.close(ignored);
        m_server.socket.close(ignored);
        m_client.holdTimer.cancel();
        m_server.holdTimer.cancel();
    }

private:
    // The handler may keep a reference to the end, because self keeps alive the link that contains
    // it.
    void read(End& from) {
        from.socket.async_read_some(asio::buffer(from.inbox),
                                    [self = shared_from_this(), &from](std::error_code error, std::size_t count) {
                                        if (error) return self->close();
                                        // The span points into the inbox, which the next read
                                        // overwrites, so pass() has to finish before read() is
                                        // called again.
                                        self->pass(from, std::span(from.inbox).first(count));
                                        // A read that was pending when the link went deaf is still
                                        // passed on; after it no other is started for the client.
                                        if (!(self->m_deaf && &from == &self->m_client)) self->read(from);
                                    });
    }

    void pass(End& from, std::span<const BYTE> bytes) {
        // None of these flags is ever taken back. The dropped bytes do not reach the assembler, so
        // the stream could not be taken up again in the middle.
        if (m_ignored || m_stalled || m_cutting) return;
        const bool toServer = &from == &m_client;
        End& to = toServer ? m_server : m_client;
        for (Packet& packet : from.read(bytes)) {
            // A fault of the message before.
            if (m_stalled) return;
            // Recorded before any delay or fault, as the client sent it. The server's messages are
            // recorded in written() instead.
            if (toServer && !packet.isHeartbeat()) m_faults->traffic.push_back({true, packet});
            const auto fault = toServer ? std::nullopt : m_faults->takeFault(packet);
            // Added before encipher(), which takes it as part of the message: a payload of 8 bytes
            // goes out as 9.
            if (fault == MessageFault::OneByteLonger) packet.payload.push_back(0);
            if (fault == MessageFault::Spoiled) m_spoilsNext = true;
            if (fault == MessageFault::CutAfter) m_closesOnceWritten = true;
            // This message still goes on. The check at the top of the loop drops those behind it
            // in the same read, and the one at the top of pass() drops later reads.
            if (fault == MessageFault::CutAfter || fault == MessageFault::StallAfter) m_stalled = true;

            std::vector<BYTE> out = to.encipher(packet);
            // The direction is tested first, so that a client's message does not use up the flag.
            if (!toServer && std::exchange(m_spoilsNext, false)) {
                // Changed after enciphering, so that encipher() cannot supply a matching code. One
                // more is always a different byte, as 255 wraps to 0.
                ++out[offsetof(TCP_Info, cbCheck)];
                m_held = std::move(out);
                m_heldPacket = packet;
                continue;
            }
            std::vector<Packet> carried{packet};
            if (!m_held.empty()) {
                out.insert(out.begin(), m_held.begin(), m_held.end());
                carried.insert(carried.begin(), std::move(m_heldPacket));
                m_held.clear();
                m_faults->hasSpoiled = true;
            }
            // When an insertion and a cut are armed for the same request, the insertion comes
            // first and the cut waits for the next such request.
            if (toServer && matches(m_faults->insertsAfter, packet)) {
                m_faults->insertsAfter.reset();
                hold(to, std::move(out), std::move(carried));
                // Queued for the client at once, whereas the answer can only be queued after the
                // server has had the request, so it comes later.
                insert(m_faults->inserted);
                continue;
            }
            if (toServer && matches(m_faults->cutsAfter, packet)) {
                m_faults->cutsAfter.reset();
                // From here on pass() drops everything, so an answer that arrives before written()
                // closes the link does not get to the client.
                m_cutting = true;
                hold(to, std::move(out), {});
                return;
            }
            hold(to, std::move(out), std::move(carried));
        }
    }

    static bool matches(const std::optional<Commands>& armed, const Packet& packet) {
        return armed && armed->matches(packet);
    }

    /// Writes the bytes once the delay of their way has passed, after those that are held already.
    void hold(End& to, std::vector<BYTE> bytes, std::vector<Packet> carried) {
        const standin::Seconds delay = &to == &m_client ? m_faults->toClient : m_faults->toServer;
        // A message skips the queue only when there is no delay and nothing waits. If the delay
        // falls from 2 seconds to 0, a new message is due at once but still stays behind the older
        // one.
        if (delay <= standin::Seconds{} && to.held.empty()) return write(to, std::move(bytes), std::move(carried));
        const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        to.held.push_back({due, std::move(bytes), std::move(carried)});
        // With more than one entry the timer already waits for the front, and releaseHeld() sets
        // it again for the next.
        if (to.held.size() == 1) releaseHeld(to);
    }

    void releaseHeld(End& to) {
        // Stops at the first entry that is not due, even if a later one is, which keeps the order.
        while (!to.held.empty() && to.held.front().due <= Clock::now()) {
            write(to, std::move(to.held.front().bytes), std::move(to.held.front().carried));
            to.held.pop_front();
        }
        if (to.held.empty()) return;
        to.holdTimer.expires_at(to.held.front().due);
        to.holdTimer.async_wait([self = shared_from_this(), &to](std::error_code error) {
            // A cancelled wait ends here, and what is still held is dropped with the link.
            if (!error) self->releaseHeld(to);
        });
    }

    void write(End& to, std::vector<BYTE> bytes, std::vector<Packet> carried) {
        to.outbox.push_back(std::move(bytes));
        // One entry for each buffer of the outbox, added and removed together with it, so that the
        // two fronts belong to each other.
        to.carried.push_back(std::move(carried));
        // Only one async_write may run on a socket at a time, or their bytes could mix. Later
        // buffers wait for written() to start them.
        if (to.outbox.size() == 1) writeFront(to);
    }

    void writeFront(End& to) {
        // The buffer is not copied, so the front must stay until the handler runs. Adding to the
        // back of a deque does not move it.
        asio::async_write(to.socket, asio::buffer(to.outbox.front()),
                          [self = shared_from_this(), &to](std::error_code error, std::size_t /*count*/) {
                              if (error) return self->close();
                              self->written(to);
                          });
    }

    void written(End& to) {
        if (&to == &m_client) {
            for (Packet& packet : to.carried.front()) {
                if (!packet.isHeartbeat()) m_faults->traffic.push_back({false, std::move(packet)});
            }
        }
        to.outbox.pop_front();
        to.carried.pop_front();
        if (!to.outbox.empty()) return writeFront(to);
        // The message after which the link closes may be among those held, so closing has to wait
        // for them.
        if (!to.held.empty()) return;
        if (&to == &m_client && m_closesOnceWritten) return close();
        if (&to == &m_server && m_cutting) {
            m_faults->hasCutAfterRequest = true;
            close();
        }
    }

    End m_client;
    End m_server;
    std::shared_ptr<Faults> m_faults;
    bool m_ignored = false;
    bool m_stalled = false;
    bool m_deaf = false; ///< To the client.
    bool m_spoilsNext = false;
    bool m_closesOnceWritten = false; ///< The message after which the link is cut is on its way to the client.
    bool m_cutting = false;           ///< The request after which the link is cut is on its way to the server.
    std::vector<BYTE> m_held;         ///< The spoiled message, until the next one goes with it.
    Packet m_heldPacket;
};

} // namespace

class FaultyRelay::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    // Port 0 has the system pick a free port, which port() then reads from the socket.
    Acceptor(standin::EventLoop& loop, const CipherConstants& cipher, WORD serverPort)
        : m_context(loop.context()), m_socket(m_context, {asio::ip::make_address(standin::kLoopback), 0}),
          m_cipher(cipher), m_serverPort(serverPort) {}

    void accept() { standin::acceptEach(m_socket, shared_from_this()); }

    /// Those still open.
    std::vector<std::shared_ptr<Link>> links() const {
        std::vector<std::shared_ptr<Link>> alive;
        for (const auto& known : m_links) {
            // A closed link is still found until its last handler has run. The strong pointers
            // keep the links alive while the caller goes through them.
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
    // Shared, because links belong to their pending operations and may outlive the acceptor.
    std::shared_ptr<Faults> m_faults = std::make_shared<Faults>();
    std::vector<std::weak_ptr<Link>> m_links;
};

FaultyRelay::FaultyRelay(standin::EventLoop& loop, const CipherConstants& cipher, WORD serverPort)
    : m_acceptor(std::make_shared<Acceptor>(loop, cipher, serverPort)) {
    // Not possible in the acceptor's constructor, where shared_from_this() does not work yet.
    m_acceptor->accept();
}

FaultyRelay::~FaultyRelay() {
    // The relay does not own the links, so without this they would go on passing messages after it
    // is gone.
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
    // Replaces what is left of an earlier count, while the number of those ignored keeps adding
    // up.
    m_acceptor->faults().toIgnore = count;
}

int FaultyRelay::ignoredConnections() const {
    return m_acceptor->faults().ignored;
}

void FaultyRelay::failAt(WORD main, WORD sub, MessageFault fault) {
    // There is one trigger, so a second call before the first has gone off replaces it.
    m_acceptor->faults().trigger = Faults::Trigger{{main, sub}, fault};
    m_acceptor->faults().hasFailedAt = false;
}

bool FaultyRelay::hasFailedAt() const {
    return m_acceptor->faults().hasFailedAt;
}

void FaultyRelay::delay(standin::Seconds toClient, standin::Seconds toServer) {
    // Messages already held keep the time they were given; the new delays apply from the next one.
    m_acceptor->faults().toClient = toClient;
    m_acceptor->faults().toServer = toServer;
}

void FaultyRelay::cutAfterRequest(WORD main, WORD sub) {
    m_acceptor->faults().cutsAfter = Commands{main, sub};
    m_acceptor->faults().hasCutAfterRequest = false;
}

bool FaultyRelay::hasCutAfterRequest() const {
    return m_acceptor->faults().hasCutAfterRequest;
}

std::vector<FaultyRelay::Passed> FaultyRelay::traffic() const {
    return m_acceptor->faults().traffic;
}

void FaultyRelay::insertAfterRequest(WORD main, WORD sub, WORD insertedMain, WORD insertedSub,
                                     const standin::Payload& payload) {
    m_acceptor->faults().insertsAfter = Commands{main, sub};
    // Kept in plain form, since the link that meets the request enciphers it for its own client.
    m_acceptor->faults().inserted = {insertedMain, insertedSub, {payload.bytes.begin(), payload.bytes.end()}};
}
