// Timers that can be cancelled together, and that end with their owner.
#pragma once

#include "StandIn/Net/EventLoop.h"

#include <set>

namespace standin {

class TimerGroup {
public:
    explicit TimerGroup(EventLoop& loop) : m_loop(loop) {}
    TimerGroup(const TimerGroup&) = delete;
    TimerGroup& operator=(const TimerGroup&) = delete;
    ~TimerGroup() { cancelAll(); }

    EventLoop::TimerId after(Seconds delay, std::function<void()> task);
    /// Does nothing for a timer that has run or is not of this group.
    void cancel(EventLoop::TimerId timer);
    void cancelAll();

private:
    EventLoop& m_loop;
    std::set<EventLoop::TimerId> m_pending;
};

} // namespace standin
