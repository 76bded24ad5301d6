// The toolkit's own actions on a node's visibility, size, place and look.
#pragma once

#include "Engine/Action/Action.h"
#include "Engine/Scene/Node.h"

#include <string>

/// Shows or hides its target when its time is over.
class VisibleAction : public engine::Action {
public:
    static VisibleAction* create(float duration, bool visible);
    VisibleAction(float duration, bool visible) : Action(duration), m_visible(visible) {}

    VisibleAction* clone() const override { return create(duration(), m_visible); }
    void update(float progress) override;

private:
    bool m_visible;
};

/// Removes its target when its time is over, and also when it is stopped early.
class RemoveAction : public engine::Action {
public:
    static RemoveAction* create(float duration);
    explicit RemoveAction(float duration) : Action(duration) {}

    RemoveAction* clone() const override { return create(duration()); }
    void stop() override;
    void update(float /*progress*/) override {}
};

/// Leaves shrinking copies of an image behind a moving node, which need not be its target.
class TrailAction : public engine::Action {
public:
    static TrailAction* create(float duration, const std::string& imageFile, engine::Node* followed);
    TrailAction(float duration, std::string imageFile, engine::Node* followed);

    TrailAction* clone() const override { return create(duration(), m_imageFile, m_followed); }
    void startWithTarget(engine::Node* node) override;
    void stop() override;
    void update(float progress) override;

private:
    std::string m_imageFile;
    engine::Weak<engine::Node> m_followed;
    engine::Strong<engine::Node> m_keptWhileRunning;
    float m_countdown = 0;
};

/// Turns its target's x axis along the way it moves.
class AutoRotation : public engine::Action {
public:
    static AutoRotation* create();
    AutoRotation();

    AutoRotation* clone() const override { return create(); }
    void startWithTarget(engine::Node* node) override;
    void update(float progress) override;

private:
    engine::Point m_lastPosition;
};

/// Changes the blur of a SpriteBlur, and does nothing to other nodes.
class BlurTo : public engine::Action {
public:
    static BlurTo* create(float duration, float blur);
    BlurTo(float duration, float blur) : Action(duration), m_to(blur) {}

    void startWithTarget(engine::Node* node) override;
    void update(float progress) override;

private:
    float m_from = 0;
    float m_to;
};

/// Changes the content size.
class SizeTo : public engine::Action {
public:
    static SizeTo* create(float duration, engine::Size size);
    SizeTo(float duration, engine::Size size) : Action(duration), m_to(size) {}

    void startWithTarget(engine::Node* node) override;
    void update(float progress) override;

private:
    engine::Size m_from;
    engine::Size m_to;
};

/// Pulls its target down by the square of a speed that grows with the gravity.
class GravityAction : public engine::Action {
public:
    static GravityAction* create(float duration, float gravity);
    GravityAction(float duration, float gravity) : Action(duration), m_gravity(gravity) {}

    void update(float progress) override;

private:
    float m_gravity;
    float m_speed = 0;
};
