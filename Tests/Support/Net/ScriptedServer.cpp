/*
 * Records what clients send, and sends only what the test asks for. Each connection gets a
 * Recorder, which makes it the latest one and appends its messages to the server's single queue.
 * receive() takes the oldest message from that queue, whichever connection it came from, while
 * send() goes to the latest connection.
 */
#include "Tests/Support/Net/ScriptedServer.h"

#include "GameLib/Platform/PFDefine/Text.h"
#include "StandIn/Secrets.h"

std::string fromHex(std::string_view digits) {
    std::string compact(digits);
    // Blanks go first, so "02 ff 0800" is read as "02ff0800", two digits for each of its four
    // bytes.
    std::erase(compact, ' ');
    std::string bytes;
    for (std::size_t at = 0; at < compact.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(compact.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

std::string padded(std::string text, std::size_t size) {
    // Fills up with zero bytes, and cuts a text that is longer than the field.
    text.resize(size);
    return text;
}

void PrintTo(const ScriptedServer::Message& message, std::ostream* out) {
    const std::vector<BYTE> bytes(message.payload.begin(), message.payload.end());
    *out << message.main << '/' << message.sub << ' ' << hexText(bytes);
}

class ScriptedServer::Recorder final : public standin::Session {
public:
    Recorder(ScriptedServer& server, standin::Connection& connection) : m_server(server), m_connection(connection) {
        ++server.m_connections;
        server.m_latest = &connection;
    }

    void onMessage(WORD main, WORD sub, const standin::Payload& payload) override {
        m_server.m_messages.push_back({main, sub, {payload.bytes.begin(), payload.bytes.end()}});
    }
    void onClosed() override {
        // An older connection may close after a newer one has opened, and the newer one must then
        // stay the latest.
        if (m_server.m_latest == &m_connection) m_server.m_latest = nullptr;
    }

private:
    ScriptedServer& m_server;
    standin::Connection& m_connection;
};

// The assignment passes its value on, so the listener gets the very cipher that it installs for
// the process.
ScriptedServer::ScriptedServer()
    : m_listener(m_loop, Deployment::current().cipher = standin::randomCipher(),
                 [this](standin::Connection& connection) { return std::make_unique<Recorder>(*this, connection); }) {}

ScriptedServer::Message ScriptedServer::receive() {
    if (!runUntil([this] { return hasMessage(); }, 0)) {
        ADD_FAILURE() << "no message arrived";
        return {};
    }
    Message message = std::move(m_messages.front());
    m_messages.pop_front();
    return message;
}

void ScriptedServer::send(int main, int sub, const standin::Payload& payload) {
    ASSERT_TRUE(isConnected());
    m_latest->send(static_cast<WORD>(main), static_cast<WORD>(sub), payload);
}
