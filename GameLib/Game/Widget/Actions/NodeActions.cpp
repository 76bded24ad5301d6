/*
 * Timed actions that show, remove, turn, blur, resize or drop a node, or leave a trail behind one.
 * Start values that depend on the node are read in startWithTarget, and update then applies the
 * change for each frame. VisibleAction, BlurTo and SizeTo follow the progress, while the trail,
 * rotation and gravity actions ignore it and work from the frame time or the movement since the
 * last frame. TrailAction relies on RemoveAction to clear away its copies.
 */
#include "GameLib/Game/Widget/Actions/NodeActions.h"

#include "Engine/Action/Actions.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/Nodes/SpriteBlur.h"

#include <cmath>

using engine::Node;

namespace {

constexpr float kTrailInterval = 0.02F;
constexpr float kTrailLifetime = 0.2F;
constexpr float kTrailEndScale = 0.1F;
constexpr float kAutoRotationDuration = 100;

float frameTime() {
    return engine::Director::instance().frameTime();
}

} // namespace

VisibleAction* VisibleAction::create(float duration, bool visible) {
    return engine::make<VisibleAction>(duration, visible);
}

void VisibleAction::update(float progress) {
    // Nothing happens until the end, so the duration acts as a delay.
    if (target() && progress >= 1) target()->setVisible(m_visible);
}

RemoveAction* RemoveAction::create(float duration) {
    return engine::make<RemoveAction>(duration);
}

void RemoveAction::stop() {
    // Read before the base class stops, in case that clears the target. The removal comes last,
    // and because it is done here, stopping the action early removes the node as well.
    Node* node = target();
    Action::stop();
    if (node) node->removeFromParent();
}

TrailAction* TrailAction::create(float duration, const std::string& imageFile, Node* followed) {
    return engine::make<TrailAction>(duration, imageFile, followed);
}

TrailAction::TrailAction(float duration, std::string imageFile, Node* followed)
    : Action(duration), m_imageFile(std::move(imageFile)), m_followed(followed) {}

void TrailAction::startWithTarget(Node* node) {
    // Set from start to stop only, so the followed node is let go when the run ends.
    m_keptWhileRunning = m_followed.get();
    Action::startWithTarget(node);
}

void TrailAction::stop() {
    Action::stop();
    m_keptWhileRunning = nullptr;
}

void TrailAction::update(float /*progress*/) {
    m_countdown -= frameTime();
    if (m_countdown >= 0) return;
    // Starts afresh instead of adding the interval, so a slow frame leaves one copy and does not
    // catch up on missed ones.
    m_countdown = kTrailInterval;

    if (!m_followed || !m_followed->parent()) return;
    auto* copy = engine::Sprite::create(m_imageFile);
    if (!copy) return;
    // The copy is a sibling of the followed node, not a child, so it stays behind while that node
    // moves on.
    m_followed->parent()->addChild(copy);
    copy->setPosition(m_followed->position());
    copy->runAction(engine::act::scaleTo(kTrailLifetime, kTrailEndScale));
    // Takes as long as the shrinking, so the copy goes when it reaches its smallest size.
    copy->runAction(RemoveAction::create(kTrailLifetime));
}

AutoRotation* AutoRotation::create() {
    return engine::make<AutoRotation>();
}

AutoRotation::AutoRotation() : Action(kAutoRotationDuration) {}

void AutoRotation::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    m_lastPosition = node->position();
}

void AutoRotation::update(float /*progress*/) {
    // Without movement the last rotation stays. Two equal points have no direction, and
    // getRotation would turn the node to 0.
    if (!target() || target()->position() == m_lastPosition) return;
    target()->setRotation(utility::getRotation(m_lastPosition, target()->position()));
    m_lastPosition = target()->position();
}

BlurTo* BlurTo::create(float duration, float blur) {
    return engine::make<BlurTo>(duration, blur);
}

void BlurTo::startWithTarget(Node* node) {
    // Read at the start, not at creation, so the blur continues from its current value. Nodes that
    // are not a SpriteBlur are left alone.
    if (const auto* sprite = dynamic_cast<SpriteBlur*>(node)) m_from = sprite->getBlurRadius();
    Action::startWithTarget(node);
}

void BlurTo::update(float progress) {
    if (auto* sprite = dynamic_cast<SpriteBlur*>(target())) sprite->setBlurRadius(std::lerp(m_from, m_to, progress));
}

SizeTo* SizeTo::create(float duration, engine::Size size) {
    return engine::make<SizeTo>(duration, size);
}

void SizeTo::startWithTarget(Node* node) {
    // The node must not be null, as its size is the start of the blend.
    m_from = node->contentSize();
    Action::startWithTarget(node);
}

void SizeTo::update(float progress) {
    if (!target()) return;
    target()->setContentSize(
        {std::lerp(m_from.width, m_to.width, progress), std::lerp(m_from.height, m_to.height, progress)});
}

GravityAction* GravityAction::create(float duration, float gravity) {
    return engine::make<GravityAction>(duration, gravity);
}

void GravityAction::update(float /*progress*/) {
    m_speed += m_gravity * frameTime();
    // The step is the square of the speed times the frame time: a speed of 3 lowers the node by 9
    // per unit of time.
    if (target()) target()->setPosition(target()->position() - engine::Point{0, m_speed * m_speed * frameTime()});
}
