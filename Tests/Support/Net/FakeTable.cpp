/*
 * Keeps timers on a clock of its own, which moves when a timer is run or time is advanced, so a
 * dealer's delays cost no real time.
 */
#include "Tests/Support/Net/FakeTable.h"

bool FakeTable::runNextTimer() {
    if (m_timers.empty()) return false;
    // Taken out before it runs, so the task may set or cancel timers, or clear them all by
    // finishing the hand.
    const auto timer = m_timers.extract(m_timers.begin());
    m_now = timer.key().first;
    timer.mapped()();
    return true;
}

void FakeTable::advance(Seconds time) {
    const Seconds end = m_now + time;
    while (!m_timers.empty() && m_timers.begin()->first.first <= end)
        runNextTimer();
    m_now = end;
}

FakeTable::TimerId FakeTable::after(Seconds delay, std::function<void()> task) {
    // The rising id keeps timers due at the same time apart, and in the order they were set.
    m_timers[{m_now + delay, ++m_lastTimer}] = std::move(task);
    return m_lastTimer;
}

void FakeTable::cancel(TimerId timer) {
    std::erase_if(m_timers, [&](const auto& entry) { return entry.first.second == timer; });
}

void FakeTable::finishHand(standin::HandResult result) {
    m_timers.clear();
    results.push_back(std::move(result));
}
