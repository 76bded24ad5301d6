#include "Engine/Action/ActionRunner.h"

#include "Engine/Base/Check.h"

#include <algorithm>

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round durations; that must not cost a frame.
constexpr double kTimeTolerance = 1e-5;

} // namespace

ActionRunner& ActionRunner::instance() {
    static auto* const runner = new ActionRunner;
    return *runner;
}

void ActionRunner::start(Action* action, Node* target) {
    if (!VERIFY(!action->target(), "the action is running already")) return;
    m_runs.push_back({action, target});
    action->startWithTarget(target);
}

template <class Predicate>
void ActionRunner::stopIf(Predicate matches) {
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        if (matches(m_runs[i])) finish(m_runs[i]);
    }
}

void ActionRunner::stopByTag(const Node* target, int tag) {
    stopIf([=](const Run& run) { return run.target == target && run.action->tag() == tag; });
}

void ActionRunner::stopAll(const Node* target) {
    stopIf([=](const Run& run) { return run.target == target; });
}

bool ActionRunner::isRunningOn(const Node* target, std::optional<int> tag) const {
    return std::ranges::any_of(m_runs, [=](const Run& run) {
        return run.target == target && !run.over && (!tag || run.action->tag() == *tag);
    });
}

void ActionRunner::finish(Run& run) {
    if (!std::exchange(run.over, true)) run.action->stop();
}

void ActionRunner::update(float dt) {
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        Run& run = m_runs[i];
        if (run.over) continue;
        if (std::exchange(run.stepped, true)) run.elapsed += dt;

        const double duration = run.action->duration();
        const bool complete = run.elapsed + kTimeTolerance >= duration;
        run.action->update(complete ? 1 : static_cast<float>(run.elapsed / duration));
        if (complete) finish(run);
    }

    // Letting go of a node can stop further actions, so that waits until the list is in order again.
    std::vector<Run> finished;
    std::ranges::copy_if(m_runs, std::back_inserter(finished), &Run::over);
    std::erase_if(m_runs, [](const Run& run) { return run.over; });
}

} // namespace engine
