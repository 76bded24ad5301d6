// A server that says only what the test tells it to, for replies that the stand-in would never give.
#pragma once

#include "StandIn/Net/Listener.h"
#include "Tests/Support/Net/NetTest.h"

#include <deque>

/// The bytes of a text such as "02 ff 0800".
std::string fromHex(std::string_view digits);
/// The text in a field of that size.
std::string padded(std::string text, std::size_t size);

/// Installs a cipher of its own for the process, and is polled by the frames.
class ScriptedServer {
public:
    struct Message {
        int main = 0;
        int sub = 0;
        std::string payload;

        bool operator==(const Message&) const = default;
        friend void PrintTo(const Message& message, std::ostream* out);
    };

    ScriptedServer();

    int port() const { return m_listener.port(); }
    /// How many there have been.
    int connections() const { return m_connections; }
    bool isConnected() const { return m_latest != nullptr; }
    bool hasMessage() const { return !m_messages.empty(); }

    /// Waits for the next message. Fails the test when none comes.
    Message receive();
    /// On the latest connection.
    void send(int main, int sub, const standin::Payload& payload = {});
    void sendBytes(int main, int sub, std::string_view bytes) { send(main, sub, {bytes.data(), bytes.size()}); }
    void close() { m_listener.closeConnections(); }

private:
    class Recorder;

    int m_connections = 0;
    standin::Connection* m_latest = nullptr;
    std::deque<Message> m_messages;
    standin::EventLoop m_loop;
    standin::Listener m_listener;
    FramePoller m_poller{m_loop};
};
