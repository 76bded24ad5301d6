#include "Engine/Base/Workers.h"

#include "Engine/Base/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {
namespace {

/// Enough to decode the pictures of a new screen side by side, while leaving cores to the main thread and the driver.
constexpr unsigned kMostWorkers = 3;

class Workers {
public:
    void add(std::function<void()> task) {
        std::unique_lock lock(m_mutex);
        if (!m_started) start();
        if (m_threads == 0) {
            lock.unlock();
            task();
            return;
        }
        m_tasks.push_back(std::move(task));
        lock.unlock();
        m_queued.notify_one();
    }

private:
    void start() {
        m_started = true;
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2U, kMostWorkers + 1) - 1;
        try {
            for (; m_threads < wanted; ++m_threads)
                std::thread([this] { work(); }).detach();
        } catch (const std::system_error& error) {
            logError("No worker thread: %s", error.what());
        }
    }

    [[noreturn]] void work() {
        while (true) {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return !m_tasks.empty(); });
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<std::function<void()>> m_tasks;
    unsigned m_threads = 0;
    bool m_started = false;
};

/// Never destroyed: its threads wait on it until the process ends.
Workers& workers() {
    static auto* const instance = new Workers;
    return *instance;
}

} // namespace

void runAside(std::function<void()> task) {
    workers().add(std::move(task));
}

} // namespace engine
