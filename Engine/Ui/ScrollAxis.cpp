/*
 * Moves one scroll offset between 0 and m_range. While held, drag() shifts the offset and update()
 * only measures the speed; afterwards update() glides on at that speed, slows down and springs
 * back from beyond an end.
 */
#include "Engine/Ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kVelocitySmoothing = 30;
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 35;
constexpr float kSpring = 12;

constexpr float kRestingSpeed = 20;
constexpr float kTopSpeed = 4000;
constexpr float kRestingOvershoot = 0.5F;
/// Beyond an end the list follows the finger only in part.
constexpr float kDragBeyondEnd = 0.4F;

// The share left after dt seconds. Shares of successive frames multiply, so the result does not
// depend on the frame rate.
float decay(float rate, float dt) {
    return std::exp(-rate * dt);
}

} // namespace

bool ScrollAxis::isGliding() const {
    constexpr float kNoticeableSpeed = 5 * kRestingSpeed;
    return !m_held && std::abs(m_velocity) > kNoticeableSpeed;
}

void ScrollAxis::setRange(float range) {
    const float before = std::exchange(m_range, range > 0 ? range : 0);
    // Only a shrinking range moves the offset. The list sets its range in every layout, and
    // clamping each time would undo a pull beyond the end.
    if (m_range < before) m_offset = std::min(m_offset, m_range);
}

void ScrollAxis::rewind() {
    m_offset = 0;
    m_velocity = 0;
}

void ScrollAxis::grab() {
    m_held = true;
    m_velocity = 0;
    m_draggedThisFrame = 0;
}

void ScrollAxis::drag(float distance) {
    // Where the finger alone would have taken the list, so that dragging back retraces the way.
    m_offset += overshoot() * (1 / kDragBeyondEnd - 1) + distance;
    // With a range of 100 and an offset of 108, the finger stands at 120; 10 more make 130, shown
    // as 112.
    m_offset -= overshoot() * (1 - kDragBeyondEnd);
    m_draggedThisFrame += distance;
    if (!m_bounces) stopAtEnds();
}

void ScrollAxis::update(float dt) {
    if (dt <= 0) return;
    if (m_held) {
        const float speed = std::clamp(std::exchange(m_draggedThisFrame, 0.0F) / dt, -kTopSpeed, kTopSpeed);
        // Smooths out uneven frames: at 1/60 s, about 61% of the old velocity stays.
        m_velocity = std::lerp(speed, m_velocity, decay(kVelocitySmoothing, dt));
        return;
    }

    m_velocity *= decay(overshoot() == 0 ? kFriction : kFrictionBeyondEnd, dt);
    if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
    m_offset += m_velocity * dt;

    // The spring only ever nears the end, so the last bit is a jump.
    if (!m_bounces || std::abs(overshoot()) < kRestingOvershoot)
        stopAtEnds();
    else
        m_offset -= overshoot() * (1 - decay(kSpring, dt));
}

float ScrollAxis::overshoot() const {
    return m_offset - std::clamp(m_offset, 0.0F, m_range);
}

void ScrollAxis::stopAtEnds() {
    // Within the range the velocity must survive, or no glide would last.
    if (overshoot() == 0) return;
    m_offset = std::clamp(m_offset, 0.0F, m_range);
    m_velocity = 0;
}

} // namespace engine
