/*
 * Rolls a number in a text node: each update blends between two values, formats the result and
 * writes it to whichever kind of label the target is. The variant with a callback tests the
 * blended value first and then lets the base class write the text. The callback therefore runs
 * before the text of that frame changes.
 */
#include "GameLib/Game/Widget/Actions/MoveExTxtTime.h"

#include "Engine/Base/Numeric.h"
#include "Engine/Nodes/AtlasLabel.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Ui/Text.h"
#include "GameLib/Game/Script/utility.h"

#include <cmath>

using engine::truncateTo;

namespace {

constexpr int kSecondsPerMinute = 60;
// Values advance in jumps from frame to frame, so a fast roll can step over this narrow band and
// never trigger.
constexpr float kTriggerThreshold = 0.01F;

std::string textOf(float value, MoveExTxtTime::Type type) {
    // Cut, not rounded, so a countdown already shows 0 throughout its last second.
    const int whole = truncateTo(value);
    switch (type) {
    case MoveExTxtTime::Type::MinutesAndSeconds:
        return utility::toString(whole / kSecondsPerMinute, ':', whole % kSecondsPerMinute);
    case MoveExTxtTime::Type::OneDecimal: return utility::paseFloat(value, 1);
    case MoveExTxtTime::Type::Integer: break;
    }
    return utility::toString(whole);
}

// A node of another kind, or none at all, is passed over silently.
void show(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    } else if (auto* widget = dynamic_cast<engine::Text*>(node)) {
        widget->setText(text);
    } else if (auto* atlasLabel = dynamic_cast<engine::AtlasLabel*>(node)) {
        atlasLabel->setString(text);
    }
}

} // namespace

MoveExTxtTime* MoveExTxtTime::create(float duration, float from, float to) {
    return engine::make<MoveExTxtTime>(duration, from, to);
}

// The seconds serve as both duration and start value, so the number falls by one each second.
MoveExTxtTime* MoveExTxtTime::create(float seconds) {
    return create(seconds, seconds, 0);
}

MoveExTxtTime::MoveExTxtTime(float duration, float from, float to)
    : Action(utility::fAbs(duration)), m_from(from), m_to(to) {}

MoveExTxtTime* MoveExTxtTime::clone() const {
    return create(duration(), m_from, m_to);
}

float MoveExTxtTime::valueAt(float progress) const {
    return std::lerp(m_from, m_to, progress);
}

void MoveExTxtTime::update(float progress) {
    show(target(), textOf(valueAt(progress), m_type));
}

MoveExTxtTimeCallBack* MoveExTxtTimeCallBack::create(float duration, float from, float to,
                                                     std::function<void()> callback, float triggerValue) {
    auto* action = engine::make<MoveExTxtTimeCallBack>(duration, from, to);
    action->setCallBack(std::move(callback), triggerValue);
    return action;
}

// Setting a callback again replaces a waiting one, or arms the action anew after it has fired.
void MoveExTxtTimeCallBack::setCallBack(std::function<void()> callback, float triggerValue) {
    m_callback = std::move(callback);
    m_triggerValue = triggerValue;
}

void MoveExTxtTimeCallBack::update(float progress) {
    // Emptied before the call, so the callback runs once and may itself set a new one without
    // losing it.
    if (m_callback && utility::fAbs(valueAt(progress) - m_triggerValue) < kTriggerThreshold)
        std::exchange(m_callback, nullptr)();
    MoveExTxtTime::update(progress);
}
