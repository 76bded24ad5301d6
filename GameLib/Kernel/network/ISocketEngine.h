// One framed, enciphered connection to a server, as its owner sees it.
#pragma once

#include <memory>

/// Events arrive on the main thread, inside the frame's poll.
class ISocketEngineSink {
public:
    /// The error code of a connect or an answer that took too long, and of a send that failed.
    static constexpr int kTimeLimitError = 0;
    /// The error code of a connection that the engine closed over what the server sent.
    static constexpr int kUnreadableError = -2;

    virtual ~ISocketEngineSink() = default;

    virtual void onEventTCPSocketLink() = 0;
    /// The owner has closed the connection.
    virtual void onEventTCPSocketShut() = 0;
    /// 4: the connect failed; 0: it took too long, or a send failed; -1: the connection was lost; -2: the engine
    /// closed it over what the server sent, which it could not read or the sink refused.
    virtual void onEventTCPSocketError(int code) = 0;
    /// The payload lasts for the call only. False refuses the message and closes the connection.
    virtual bool onEventTCPSocketRead(int mainCmd, int subCmd, const void* data, int size) = 0;
    /// The heartbeat has been answered already.
    virtual bool onEventTCPHeartTick() { return true; }
};

class ISocketEngine {
public:
    /// Destroying an engine reports nothing to its sink.
    static ISocketEngine* create();
    static void destory(ISocketEngine* engine);

    struct Deleter {
        void operator()(ISocketEngine* engine) const { destory(engine); }
    };
    /// Owns what create() returns.
    using Owner = std::unique_ptr<ISocketEngine, Deleter>;

    virtual ~ISocketEngine() = default;

    virtual void setSocketEngineSink(ISocketEngineSink* sink) = 0;
    /// Whether a connect was started. A link or an error follows.
    virtual bool connect(const char* address, int port) = 0;
    /// Drops what has not been written yet. A connect under way goes on.
    virtual bool disconnect() = 0;
    /// Queues a message for the next poll. False without a connection, and for a payload that no packet holds.
    virtual bool send(int mainCmd, int subCmd, const void* data, int size) = 0;
    virtual bool isAlive() const = 0;
    /// No server asks for a validation of the link, so the switch has no effect.
    virtual void setTCPValidate(bool on) = 0;
};
