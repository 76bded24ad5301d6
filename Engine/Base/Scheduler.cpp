/*
 * Runs scheduled callbacks, then the tasks handed over by other threads, once per update().
 * Cancelling merely marks an entry, and update() removes the marked ones after its loop, so
 * positions hold while callbacks run. The mutex guards the task queue alone; entries are used
 * without a lock.
 */
#include "Engine/Base/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler& Scheduler::instance() {
    // Never destroyed: a worker thread may still post while the process exits.
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::schedule(std::string key, const void* owner, Callback callback) {
    add({std::move(key), owner, std::move(callback), std::nullopt});
}

void Scheduler::scheduleOnce(std::string key, const void* owner, float delay, Callback callback) {
    add({std::move(key), owner, std::move(callback), delay});
}

void Scheduler::add(Entry entry) {
    // An entry with the same key and owner is replaced, and the new one takes its place at the
    // end.
    unschedule(entry.key, entry.owner);
    m_entries.push_back(std::move(entry));
}

void Scheduler::unschedule(std::string_view key, const void* owner) {
    for (Entry& entry : m_entries) {
        if (entry.owner == owner && entry.key == key) entry.cancelled = true;
    }
}

std::size_t Scheduler::size() const {
    return static_cast<std::size_t>(std::ranges::count(m_entries, false, &Entry::cancelled));
}

void Scheduler::performOnMainThread(std::function<void()> task) {
    const std::scoped_lock lock(m_tasksMutex);
    m_tasks.push_back(std::move(task));
}

void Scheduler::update(float dt) {
    // The count is fixed beforehand, so entries added by a callback wait for the next update.
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
        Entry& entry = m_entries[i];
        if (entry.cancelled) continue;
        if (entry.delay) {
            *entry.delay -= dt;
            // With a delay of 0.05 and steps of 0.02, 0.03 and 0.01 remain, and the third update
            // runs it.
            if (*entry.delay > 0) continue;
            // Marked before the call, so size() no longer counts it while its callback runs.
            entry.cancelled = true;
        }
        entry.callback(dt);
    }

    // What a callback captured may unschedule as it is destroyed, so it outlasts the compaction.
    std::vector<Callback> spent;
    for (Entry& entry : m_entries) {
        if (entry.cancelled) spent.push_back(std::exchange(entry.callback, nullptr));
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.cancelled; });

    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(m_tasksMutex);
        // Taking the whole queue lets tasks run without the lock. A task may thus post another,
        // which waits for the next update.
        tasks.swap(m_tasks);
    }
    for (const auto& task : tasks)
        task();
}

} // namespace engine
