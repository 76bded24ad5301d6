#include "StandIn/Net/TimerGroup.h"

namespace standin {

EventLoop::TimerId TimerGroup::after(Seconds delay, std::function<void()> task) {
    // The task has to know its own id, which exists only once it has been handed over.
    const auto id = std::make_shared<EventLoop::TimerId>();
    *id = m_loop.after(delay, [this, id, task = std::move(task)] {
        m_pending.erase(*id);
        task();
    });
    m_pending.insert(*id);
    return *id;
}

void TimerGroup::cancel(EventLoop::TimerId timer) {
    if (m_pending.erase(timer) > 0) m_loop.cancel(timer);
}

void TimerGroup::cancelAll() {
    for (const EventLoop::TimerId timer : m_pending)
        m_loop.cancel(timer);
    m_pending.clear();
}

} // namespace standin
