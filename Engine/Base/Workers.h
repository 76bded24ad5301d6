// A few threads beside the main one, for work that touches nothing the main thread may change while it runs, such as
// decoding a picture file.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {

/// Queues the task for the next free worker. The workers start with the first task and last as long as the process.
/// Where no thread can be started, the task runs at once on the caller's. A task must not throw.
void runAside(std::function<void()> task);

/// What a task on a worker returns, once it has. Dropping it does not wait for the task.
template <class Result>
class Pending {
public:
    Pending() = default;

    bool isValid() const { return static_cast<bool>(m_state); }
    /// Waits for the result, and leaves this invalid.
    Result take() {
        const std::shared_ptr<State> state = std::move(m_state);
        std::unique_lock lock(state->mutex);
        state->done.wait(lock, [&] { return state->result.has_value(); });
        return std::move(*state->result);
    }

private:
    template <class R>
    friend Pending<R> computeAside(std::function<R()> task);

    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
    };
    std::shared_ptr<State> m_state;
};

/// Runs the task on a worker.
template <class Result>
Pending<Result> computeAside(std::function<Result()> task) {
    Pending<Result> pending;
    pending.m_state = std::make_shared<typename Pending<Result>::State>();
    runAside([state = pending.m_state, task = std::move(task)] {
        Result result = task();
        const std::scoped_lock lock(state->mutex);
        state->result = std::move(result);
        state->done.notify_all();
    });
    return pending;
}

} // namespace engine
