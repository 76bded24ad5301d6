// Steps the running actions. Nodes reach it through Node::runAction() and its siblings.
#pragma once

#include "Engine/Action/Action.h"
#include "Engine/Scene/Node.h"

#include <deque>
#include <optional>

namespace engine {

/// Actions are stepped in the order they were started, and keep their targets alive. The first step is at progress 0,
/// so that a slow frame, such as one that loads a screen, does not swallow the start of an animation.
class ActionRunner {
public:
    static ActionRunner& instance();

    void start(Action* action, Node* target);
    void stopByTag(const Node* target, int tag);
    void stopAll(const Node* target);
    bool isRunningOn(const Node* target, std::optional<int> tag = std::nullopt) const;

    void update(float dt);

private:
    struct Run {
        Strong<Action> action;
        Strong<Node> target;
        double elapsed = 0;
        bool stepped = false;
        bool over = false;
    };

    template <class Predicate>
    void stopIf(Predicate matches);
    static void finish(Run& run);

    std::deque<Run> m_runs; ///< A deque, so that starting an action leaves the run being stepped where it is.
};

} // namespace engine
