// A few threads beside the main one, for work that touches nothing the main thread may change while it runs, such as
// decoding a picture file.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

/// Queues the task for the next free worker. The workers start with the first task and last as long as the process.
/// Where no thread can be started, the task runs at once on the caller's.
void runAside(std::function<void()> task);

/// Runs the task on a worker; the future holds what it returns. Dropping the future does not wait for the task.
template <class Result>
std::future<Result> computeAside(std::function<Result()> task) {
    auto job = std::make_shared<std::packaged_task<Result()>>(std::move(task));
    std::future<Result> result = job->get_future();
    runAside([job] { (*job)(); });
    return result;
}

} // namespace engine
