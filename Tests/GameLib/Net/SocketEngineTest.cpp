/*
 * Drives the client's socket engine over loopback against a bare socket whose every write and read
 * the test controls. The fixture is the engine's sink and turns each callback into a short string
 * in events; await runs frames until enough have come and takes them all. Most tests begin with
 * link(), because the peer has no cipher before it has accepted a connection. From then on the
 * peer makes, cuts or damages packets, and the test compares the resulting events, the log and the
 * state of the link.
 */
#include "GameLib/GameNet/GazoClientScoket.h"
#include "GameLib/Kernel/network/ISocketEngine.h"
#include "GameLib/Platform/PFDefine/PacketAssembler.h"
#include "GameLib/Platform/PFDefine/Text.h"
#include "StandIn/Secrets.h"
#include "Tests/Support/Net/NetTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Bytes = std::vector<BYTE>;

/// A bare listening socket, so that the tests decide where the stream is cut and when it is read.
class RawPeer {
public:
    RawPeer() {
        m_address.sin_family = AF_INET;
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof m_address;
        EXPECT_EQ(bind(m_listener, address(), length), 0);
        // The socket was bound to port 0, so the kernel chose a free port; reading the address
        // back is what gives port() its value.
        getsockname(m_listener, address(), &length);
    }
    ~RawPeer() {
        // m_link is -1 when no link is open; close then merely fails.
        for (const int descriptor : {m_listener, m_link, m_filler})
            close(descriptor);
    }

    int port() const { return ntohs(m_address.sin_port); }
    /// Until then, connects are refused.
    void listen() const { ::listen(m_listener, 0); }
    /// Fills the backlog, so that further connects get no answer.
    void stall() { ASSERT_EQ(connect(m_filler, address(), sizeof m_address), 0); }

    void accept() {
        // This blocks, so the client must have connected first.
        m_link = ::accept(m_listener, nullptr, nullptr);
        // Without this the kernel may hold back a small write to join it with the next, and the
        // cut a test chose would be lost.
        const int on = 1;
        setsockopt(m_link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Each link starts with a new cipher, as nothing of the previous link's state may carry
        // over.
        m_cipher.emplace(Deployment::current().cipher, CPacketCipher::Side::Server);
    }
    // Setting -1 keeps the destructor from closing the same number again, which may by then belong
    // to another descriptor.
    void hangUp() { close(std::exchange(m_link, -1)); }

    // Needs accept() first, since m_cipher is empty until then. The tests write packets in the
    // order they were made here.
    Bytes packet(WORD main, WORD sub, std::string_view payload) {
        return m_cipher->EncryptBuffer({main, sub}, Bytes(payload.begin(), payload.end())).value();
    }
    void write(std::span<const BYTE> bytes) const {
        // MSG_NOSIGNAL turns a write to a closed link into a failed assertion instead of a signal
        // that ends the process.
        ASSERT_EQ(send(m_link, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// The packets that what has arrived completes; none when nothing has.
    std::vector<Packet> readWaiting() {
        Bytes bytes(1 << 18);
        // recv gives -1 when nothing waits; the clamp to 0 keeps that from becoming an enormous
        // size.
        bytes.resize(std::max<ssize_t>(recv(m_link, bytes.data(), bytes.size(), MSG_DONTWAIT), 0));
        return m_assembler.feed(bytes, *m_cipher).packets;
    }

    // Receives without blocking inside runUntil, so that the client's frames go on running
    // meanwhile. The result can hold more than count packets when the last read completed several.
    std::vector<Packet> read(std::size_t count) {
        std::vector<Packet> packets;
        EXPECT_TRUE(runUntil([&] {
            Bytes bytes(1 << 18);
            bytes.resize(std::max<ssize_t>(recv(m_link, bytes.data(), bytes.size(), MSG_DONTWAIT), 0));
            for (Packet& read : m_assembler.feed(bytes, *m_cipher).packets)
                packets.push_back(std::move(read));
            return packets.size() >= count;
        }));
        return packets;
    }

private:
    sockaddr* address() { return reinterpret_cast<sockaddr*>(&m_address); }

    sockaddr_in m_address{};
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    // Linux still queues one finished connection with a backlog of 0. stall() uses this socket to
    // take that place.
    int m_filler = socket(AF_INET, SOCK_STREAM, 0);
    int m_link = -1;
    std::optional<CPacketCipher> m_cipher;
    CPacketAssembler m_assembler;
};

Bytes operator+(Bytes front, const Bytes& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

class SocketEngineTest : public NetTest, public ISocketEngineSink {
protected:
    SocketEngineTest() {
        // Set before any link, because RawPeer::accept builds the server's side from it.
        Deployment::current().cipher = standin::randomCipher();
        client->setSocketEngineSink(this);
    }

    void onEventTCPSocketLink() override { events.emplace_back("link"); }
    void onEventTCPSocketShut() override { events.emplace_back("shut"); }
    void onEventTCPSocketError(int code) override { events.push_back(joinedText("error ", code)); }
    bool onEventTCPHeartTick() override {
        events.emplace_back("tick");
        return true;
    }
    bool onEventTCPSocketRead(int main, int sub, const void* data, int size) override {
        events.push_back(joinedText(main, '/', sub, ' ', std::string_view(static_cast<const char*>(data), size)));
        return onRead();
    }

    /// Waits for that many events, and takes all there are.
    std::vector<std::string> await(std::size_t count) {
        EXPECT_TRUE(runUntil([&] { return events.size() >= count; }, 0));
        // Surplus events are returned too, so an ElementsAre on the result also fails on a
        // callback too many. The next await starts from an empty list.
        return std::exchange(events, {});
    }

    /// Connects and hands over the key.
    void link() {
        peer.listen();
        ASSERT_TRUE(client->connect("127.0.0.1", peer.port()));
        ASSERT_THAT(await(1), ElementsAre("link"));
        peer.accept();
        // The client's first packet brings the key, so the peer has to read it before making
        // packets of its own.
        ASSERT_TRUE(client->send(1, 1, nullptr, 0));
        ASSERT_EQ(peer.read(1).size(), 1U);
    }

    /// Writes the packets in one piece.
    void writePackets(std::initializer_list<std::string_view> payloads) {
        Bytes stream;
        for (const std::string_view payload : payloads)
            stream = stream + peer.packet(5, 6, payload);
        peer.write(stream);
    }

    RawPeer peer;
    ISocketEngine::Owner client{ISocketEngine::create()};
    std::vector<std::string> events;
    // Called for every dispatched message, after it was recorded. Tests replace it to refuse,
    // disconnect or destroy the engine in the middle of a dispatch.
    std::function<bool()> onRead = [] { return true; };
};

TEST_F(SocketEngineTest, AStreamMayBeCutAtAnyByte) {
    link();
    const std::vector<std::string> payloads{"", "a", "ab", "abc", "abcd"};
    // Five headers of 8 bytes and payloads of 0 + 1 + 2 + 3 + 4 bytes make 50, so the cuts run
    // from 1 to 49, through headers and payloads alike.
    constexpr std::size_t kStreamSize = 5 * 8 + 10;
    for (std::size_t cut = 1; cut < kStreamSize; ++cut) {
        Bytes stream;
        for (const std::string& payload : payloads)
            stream = stream + peer.packet(5, 6, payload);
        peer.write(std::span(stream).first(cut));
        // Gives the engine time to take the first part alone; otherwise both parts could arrive in
        // one read.
        runFrames(2);
        peer.write(std::span(stream).subspan(cut));
        ASSERT_THAT(await(5), ElementsAre("5/6 ", "5/6 a", "5/6 ab", "5/6 abc", "5/6 abcd")) << "cut at " << cut;
    }
}

TEST_F(SocketEngineTest, TheLargestPacketsMayArriveBackToBack) {
    link();
    const std::string largest(SIZE_TCP_PAYLOAD, 'x');
    writePackets({largest, largest, largest});
    // Compared inside EXPECT_TRUE, so that a failure does not print three full payloads.
    EXPECT_TRUE(await(3) == std::vector(3, "5/6 " + largest));
    EXPECT_TRUE(client->isAlive());
}

// The peer falls behind by as much as may wait to be sent, again and again.
TEST_F(SocketEngineTest, WhatThePeerIsSlowToTakeArrivesWholeAndInOrder) {
    link();
    constexpr int kPackets = 600; // More than the kernel buffers hold.
    // One byte over the limit is refused, and the packets read below show that nothing of it went
    // out.
    EXPECT_FALSE(client->send(7, 0, Bytes(SIZE_TCP_PAYLOAD + 1).data(), SIZE_TCP_PAYLOAD + 1));
    EXPECT_TRUE(log.contains("too large"));
    std::vector<Packet> packets;
    for (int i = 0; i < kPackets; ++i) {
        ASSERT_TRUE(client->send(7, i, Bytes(SIZE_TCP_PAYLOAD, static_cast<BYTE>(i)).data(), SIZE_TCP_PAYLOAD));
        // The peer reads only after every fourth packet, at i = 3, 7 and so on up to 599, so the
        // last round leaves nothing behind.
        if (i % 4 != 3) continue;
        ASSERT_TRUE(runUntil([&] {
            std::ranges::move(peer.readWaiting(), std::back_inserter(packets));
            return std::ssize(packets) == i + 1;
        })) << "after packet "
            << i;
    }

    ASSERT_EQ(std::ssize(packets), kPackets);
    for (int i = 0; i < kPackets; ++i) {
        // The sub command carries the full number, because the fill byte repeats after 256
        // packets: packet 300 is filled with 44, just like packet 44.
        ASSERT_EQ(packets[i].subCmd, i);
        ASSERT_TRUE(packets[i].payload == Bytes(SIZE_TCP_PAYLOAD, static_cast<BYTE>(i)));
    }
    EXPECT_TRUE(client->isAlive());
    EXPECT_THAT(events, IsEmpty());
}

// Its heartbeats would keep the link alive for ever, and their echoes pile up.
TEST_F(SocketEngineTest, APeerThatStopsReadingLosesTheLinkOnceABoundIsPassed) {
    link();
    const std::string beat(SIZE_TCP_PAYLOAD, 'h');
    constexpr int kMostBeats = 2000; // Some thirty megabytes of echoes, several times what the kernel buffers hold.
    const auto heapInUse = [] {
        const auto heap = ::mallinfo2();
        // Large blocks are mapped outside the heap arena and counted separately, so both figures
        // are needed.
        return heap.uordblks + heap.hblkhd;
    };
    int beats = 0;
    const std::size_t heapBefore = heapInUse();
    std::size_t mostHeap = heapBefore;
    while (client->isAlive() && beats < kMostBeats) {
        peer.write(peer.packet(0, 1, beat));
        ++beats;
        runFrames(1);
        // The peak is kept because memory released when the link is lost would no longer show at
        // the end.
        mostHeap = std::max(mostHeap, heapInUse());
    }
    EXPECT_FALSE(client->isAlive()) << "after " << beats << " heartbeats";
    // One mebibyte at most, far less than the echoes would take if they were all kept.
    EXPECT_LT(mostHeap - heapBefore, std::size_t{1} << 20) << "bytes more on the heap at the most";
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "error 0");
    // Everything before the final error is a tick: no shut event and no second error.
    EXPECT_EQ(std::ranges::count(events, std::string("tick")), std::ssize(events) - 1);
    EXPECT_TRUE(log.contains("left unread"));
    log.clear();
    EXPECT_FALSE(client->send(1, 1, nullptr, 0));

    // The engine is as good as new for the next link.
    peer.hangUp();
    // link() expects "link" as the only event, so the ticks have to go first.
    events.clear();
    link();
}

TEST_F(SocketEngineTest, AHeartbeatIsEchoedAndNotDispatched) {
    link();
    peer.write(peer.packet(0, 1, "beat"));
    EXPECT_THAT(await(1), ElementsAre("tick"));
    const Packet echo = peer.read(1).at(0);
    EXPECT_TRUE(echo.isHeartbeat());
    EXPECT_THAT(echo.payload, ElementsAre('b', 'e', 'a', 't'));
}

TEST_F(SocketEngineTest, ABadHeaderLosesTheLinkWithNothingOfThatReadDispatched) {
    // The first header differs by its leading 3. Read as little-endian, the third and fourth bytes
    // are 8, 7 and 0x4001 (16385); 7 is one less than the header's own eight bytes.
    const Bytes headers[] = {{3, 0, 8, 0, 0, 0, 0, 0}, {2, 0, 7, 0, 0, 0, 0, 0}, {2, 0, 0x01, 0x40, 0, 0, 0, 0}};
    for (const Bytes& header : headers) {
        link(); // Each time with a fresh key, on the same engine.
        peer.write(peer.packet(5, 6, "sound") + header);
        // Even the sound packet ahead of the bad header is dropped. With a wrong check code,
        // below, the packets before it are still dispatched.
        EXPECT_THAT(await(1), ElementsAre("error -2"));
        peer.hangUp();
    }
}

// Kept open, the link would stay deaf: nothing behind the damaged packet would decipher again.
TEST_F(SocketEngineTest, AWrongCheckCodeLosesTheLinkAfterWhatCameBefore) {
    link();
    const Bytes before = peer.packet(5, 6, "before");
    Bytes damaged = peer.packet(5, 6, "damaged");
    // Adding one makes the code differ whatever it was, as 255 wraps to 0.
    ++damaged[offsetof(TCP_Info, cbCheck)];
    peer.write(before + damaged + peer.packet(5, 6, "after"));
    EXPECT_THAT(await(2), ElementsAre("5/6 before", "error -2"));
    EXPECT_FALSE(client->isAlive());
    EXPECT_TRUE(log.contains("check code"));
}

TEST_F(SocketEngineTest, OnlyARefusalStopsTheDispatch) {
    link();
    onRead = [] { return false; };
    writePackets({"a", "b"});
    // The refusal costs the link, and "b" from the same read is not dispatched.
    EXPECT_THAT(await(2), ElementsAre("5/6 a", "error -2"));
    EXPECT_TRUE(log.contains("the refused message 5/6 of 1 bytes"));
    peer.hangUp();

    link();
    onRead = [this] { return client->disconnect(); };
    writePackets({"a", "b"});
    // Disconnecting inside the handler raises "shut" at once, yet "b", already read, still comes.
    // The second disconnect raises no further event.
    EXPECT_THAT(await(3), ElementsAre("5/6 a", "shut", "5/6 b"));
}

TEST_F(SocketEngineTest, AHandlerMayDestroyTheEngine) {
    link();
    onRead = [this] {
        // The engine is destroyed while its own dispatch is still on the stack. It must touch
        // nothing of itself afterwards, so "b" is never delivered.
        client.reset();
        return true;
    };
    writePackets({"a", "b"});
    EXPECT_THAT(await(1), ElementsAre("5/6 a"));
    runFrames(2);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SocketEngineTest, ALostConnectionIsAnErrorAfterWhatHadArrived) {
    link();
    writePackets({"last"});
    peer.hangUp();
    EXPECT_THAT(await(2), ElementsAre("5/6 last", "error -1"));
    EXPECT_FALSE(client->send(1, 1, nullptr, 0));
}

TEST_F(SocketEngineTest, ARefusedConnectMayBeTriedAgain) {
    // Nothing listens yet. The result is not checked; what counts is the event, and that link()
    // then works on the same engine.
    client->connect("127.0.0.1", peer.port());
    EXPECT_THAT(await(1), ElementsAre("error 4"));
    link();
}

TEST_F(SocketEngineTest, AnAddressThatIsNoIpv4TextIsAConnectError) {
    peer.listen();
    // A name, an empty text, a part above 255, the short form that inet_aton would take, and IPv6:
    // each fails at once and raises its own event.
    for (const char* address : {"localhost", "", "127.0.0.256", "127.1", "::1"}) {
        EXPECT_FALSE(client->connect(address, peer.port())) << address;
        EXPECT_THAT(await(1), ElementsAre("error 4")) << address;
    }
}

TEST_F(SocketEngineTest, EveryConnectGetsFiveSecondsAndCannotBeCancelled) {
    peer.listen();
    peer.stall();
    // The second round shows that the time starts anew with each connect.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(client->connect("127.0.0.1", peer.port()));
        runFrames(3, 1);
        EXPECT_FALSE(client->connect("127.0.0.1", peer.port()));
        // Has no effect while connecting: there is no "shut", and the attempt ends by its timeout.
        client->disconnect();
        runFrames(3, 1);
        EXPECT_THAT(events, IsEmpty());
        runFrames(1, 1);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("error 0"));
    }
}

TEST_F(SocketEngineTest, AnIdleLinkCostsAFrameNoWait) {
    link();
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int frame = 0; frame < 50; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        runFrames(1);
        // A busy machine slows some frames, but a wait inside the poll would slow them all, so the
        // fastest frame decides.
        fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(fastest, std::chrono::milliseconds(1));
}

// The poll reads before it writes and so nearly always sees the close first; hence the bare socket.
TEST_F(SocketEngineTest, WritingToAClosedPeerRaisesNoSignal) {
    // With the default action, a write that raised the signal would end the whole test process.
    std::signal(SIGPIPE, SIG_DFL);
    GazoClientInetAddress address;
    address.setIp("127.0.0.1");
    address.setPort(static_cast<WORD>(peer.port()));
    GazoClientScoket socket;
    socket.setInetAddress(address);
    peer.listen();
    ASSERT_TRUE(socket.ccConnect());
    peer.accept();
    peer.hangUp();
    // The first writes may still succeed, until the peer's reset has come back.
    EXPECT_TRUE(runUntil([&] { return socket.ccWrite("x", 1) < 0 && errno == EPIPE; }));
}

} // namespace
