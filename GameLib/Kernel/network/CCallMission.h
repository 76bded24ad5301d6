// A mission with a queue: the first request connects, each reply lets the next request go, the last reply closes.
// A failed connection keeps the queue, and the next request connects again. A request that fails, because its
// server cannot be reached, drops the link or never answers, is reported to the mission's owner, who tells the player.
#pragma once

#include "GameLib/Kernel/network/CSocketMission.h"

#include <deque>
#include <functional>

/// A request that waits for its turn.
class CallBase {
public:
    virtual ~CallBase() = default;
    virtual void CallFun() = 0;
};

class CallVoid final : public CallBase {
public:
    explicit CallVoid(std::function<void()> call) : m_call(std::move(call)) {}
    void CallFun() override { m_call(); }

private:
    std::function<void()> m_call;
};

/// The owner of missions, told of their requests that fail.
class ICallMissionSink {
public:
    virtual ~ICallMissionSink() = default;
    /// A request that was sent, or waited to be, has failed. The name is the mission's.
    virtual void onCallMissionFailed(const std::string& mission) = 0;
};

struct NetCall {
    using Handler = std::function<void(const void* data, int size)>;

    int subCmd = 0;
    Handler handler;
};

class CCallMission : public CSocketMission {
public:
    /// The name is for the log.
    CCallMission(std::string name, const std::string& address, int port);

    /// Without one, a failure is only logged.
    void setFailureSink(ICallMissionSink* sink) { m_failureSink = sink; }

    /// Queues a call that sends one request. It holds that request's values itself.
    void addLinkCallFun(std::function<void()> call);
    /// A handler ends with stop(), unless it ignores the reply. Of two for one sub command the first is used.
    void addNetCall(NetCall::Handler handler, int subCmd);
    void clearCall() { m_calls.clear(); }

    /// Connects; when connected already, the queue moves on with the reply that is awaited.
    bool start() override;
    /// Sends the next request, or closes when there is none.
    void stop() override;

    void onEventTCPSocketLink() override;
    void onEventTCPSocketShut() override;
    void onEventTCPSocketError(int code) override;
    bool onEventTCPSocketRead(int mainCmd, int subCmd, const void* data, int size) override;

protected:
    /// Queues the call and starts the mission.
    void request(std::function<void()> call);
    /// One line with the mission's name.
    void logEvent(const char* event) const;

private:
    std::string m_name;
    std::deque<std::unique_ptr<CallBase>> m_calls;
    std::vector<NetCall> m_netCalls;
    ICallMissionSink* m_failureSink = nullptr;
};
