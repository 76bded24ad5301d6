// The server's end of the framed, enciphered protocol. A server listens, and makes a session for each connection.
#pragma once

#include "GameLib/Platform/Deployment.h"
#include "StandIn/Net/EventLoop.h"
#include "StandIn/Net/Payload.h"

namespace standin {

/// The only address that the stand-in listens on.
inline constexpr const char* kLoopback = "127.0.0.1";

/// Nothing here calls the session back before it returns.
class Connection {
public:
    virtual ~Connection() = default;

    /// Only once the client has spoken, since its first packet brings the key. Does nothing after a close.
    virtual void send(WORD main, WORD sub, const Payload& payload) = 0;
    /// No further message is delivered. What has been sent still goes out.
    virtual void close() = 0;
    virtual std::string peerAddress() const = 0;
};

/// Belongs to its connection, which outlives it.
class Session {
public:
    virtual ~Session() = default;

    /// Every message but the echoes of heartbeats.
    virtual void onMessage(WORD main, WORD sub, const Payload& payload) = 0;
    /// The last call, whichever end closed. There is none when the listener itself is destroyed.
    virtual void onClosed() {}
};

class Listener {
public:
    using SessionFactory = std::function<std::unique_ptr<Session>(Connection& connection)>;

    /// Listens at once, on a free port. Throws std::system_error when it cannot.
    Listener(EventLoop& loop, const CipherConstants& cipher, SessionFactory makeSession);
    /// Ends the connections and their sessions.
    ~Listener();

    WORD port() const;
    /// Closes the present connections, as a failing network would, and goes on listening.
    void closeConnections();
    /// While it is down, a connection is refused, as by a server that does not run. It comes back on the same port.
    void setDown(bool down);
    /// While it is on, a connection is closed on its first message, which gets no answer: the server has gone while
    /// a request was under way.
    void setHangingUp(bool hangingUp);
    /// While it is on, messages are taken and never answered, as by a server that has hung. Connections stay open.
    void setSilent(bool silent);

private:
    class Acceptor;
    std::shared_ptr<Acceptor> m_acceptor;
};

} // namespace standin
