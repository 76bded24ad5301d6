#include "StandIn/Net/EventLoop.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include <map>

namespace standin {

struct EventLoop::Impl {
    asio::io_context context;
    /// Without it the context would stop for good the first time it is idle.
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::map<TimerId, asio::steady_timer> timers;
    TimerId lastTimer = 0;
};

EventLoop::EventLoop() : m_impl(std::make_unique<Impl>()) {}

EventLoop::~EventLoop() = default;

void EventLoop::runUntilSignal() {
    asio::signal_set signals(context(), SIGINT, SIGTERM, SIGHUP);
    signals.async_wait([this](std::error_code /*error*/, int /*signal*/) { context().stop(); });
    context().run();
}

void EventLoop::poll() {
    context().poll();
}

EventLoop::TimerId EventLoop::after(Seconds delay, std::function<void()> task) {
    const TimerId id = ++m_impl->lastTimer;
    auto& timer = m_impl->timers.try_emplace(id, context()).first->second;
    timer.expires_after(std::chrono::duration_cast<asio::steady_timer::duration>(delay));
    // The map decides, not the error code: a timer may be cancelled when it has expired already.
    timer.async_wait([this, id, task = std::move(task)](std::error_code /*error*/) {
        if (m_impl->timers.erase(id) > 0) task();
    });
    return id;
}

void EventLoop::cancel(TimerId timer) {
    m_impl->timers.erase(timer);
}

asio::io_context& EventLoop::context() {
    return m_impl->context;
}

} // namespace standin
