// The one thread of the TCP servers: their sockets and their timers. Nothing that it calls needs a lock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace standin {

using Seconds = std::chrono::duration<double>;

class EventLoop {
public:
    /// Never 0, so that 0 can stand for no timer.
    using TimerId = std::uint64_t;

    EventLoop();
    ~EventLoop();

    /// Serves until the process is interrupted, told to terminate or hung up on.
    void runUntilSignal();
    /// Does what is ready now, without waiting.
    void poll();

    /// Runs the task once, later; never before this call has returned.
    TimerId after(Seconds delay, std::function<void()> task);
    /// Does nothing for a timer that has run or never was.
    void cancel(TimerId timer);

    asio::io_context& context();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace standin
