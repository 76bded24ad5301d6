// Calls back every frame, or once after a delay, and carries work from other threads to the main one.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A registration is known by its owner and a key or selector; registering it again replaces it. Owners are not kept
/// alive, so they unschedule before they go. A callback may schedule and unschedule anything, itself included; what
/// it schedules first runs in the next frame.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    template <class T>
    using Selector = void (T::*)(float dt);

    static Scheduler& instance();

    void schedule(std::string key, const void* owner, Callback callback);
    void scheduleOnce(std::string key, const void* owner, float delay, Callback callback);
    void unschedule(std::string_view key, const void* owner);

    template <class T>
    void schedule(Selector<T> selector, T* target) {
        schedule(keyOf(selector), target, std::bind_front(selector, target));
    }
    template <class T>
    void scheduleOnce(Selector<T> selector, T* target, float delay) {
        scheduleOnce(keyOf(selector), target, delay, std::bind_front(selector, target));
    }
    template <class T>
    void unschedule(Selector<T> selector, T* target) {
        unschedule(keyOf(selector), target);
    }

    /// Runs the task during the next frame. This alone may be called from any thread.
    void performOnMainThread(std::function<void()> task);

    /// One frame: the registered callbacks in the order of their registration, then the tasks posted so far.
    void update(float dt);

    /// The registrations that are still to run.
    std::size_t size() const;

private:
    struct Entry {
        std::string key;
        const void* owner;
        Callback callback;
        std::optional<float> delay; ///< The time left of an entry that runs once.
        bool cancelled = false;
    };

    template <class T>
    static std::string keyOf(Selector<T> selector) {
        return {reinterpret_cast<const char*>(&selector), sizeof selector};
    }

    void add(Entry entry);

    std::deque<Entry> m_entries; ///< A deque, so that adding leaves a running callback where it is.
    std::mutex m_tasksMutex;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace engine
