// Something that happens to a node over time.
#pragma once

#include "Engine/Base/RefCounted.h"

namespace engine {

class Node;

/// An action is started once, updated every frame with its progress from 0 to exactly 1, and then stopped. It is also
/// stopped when it is cut short. One that takes no time gets a single update, with 1.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    /// A fresh action that does the same; null for the kinds that cannot be copied.
    virtual Action* clone() const { return nullptr; }

    virtual void startWithTarget(Node* target) { m_target = target; }
    virtual void stop() { m_target = nullptr; }
    virtual void update(float progress) = 0;

    /// Null unless the action is running.
    Node* target() const { return m_target; }
    float duration() const { return m_duration; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    /// A duration that is negative or not a number counts as 0.
    explicit Action(float duration) : m_duration(duration > 0 ? duration : 0) {}

private:
    Node* m_target = nullptr;
    float m_duration;
    int m_tag = kNoTag;
};

} // namespace engine
