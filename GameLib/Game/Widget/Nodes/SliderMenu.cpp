#include "GameLib/Game/Widget/Nodes/SliderMenu.h"

#include "Engine/Base/Check.h"

#include <algorithm>
#include <cmath>

using engine::Point;

namespace {

float fraction(float part, float whole) {
    return whole != 0 ? part / whole : 0;
}

} // namespace

SliderMenu* SliderMenu::create(engine::MenuItem* item) {
    return item ? createWithArray({item}) : nullptr;
}

SliderMenu* SliderMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::make<SliderMenu>(items);
}

void SliderMenu::setMaxValue(float value) {
    VERIFY(value > 0);
    m_maxValue = value;
}

void SliderMenu::setMaxPosY(float position) {
    VERIFY(position > 0);
    m_maxPosition = position;
}

void SliderMenu::setActValue(float value) {
    const float distance = fraction(value, m_maxValue) * m_maxPosition;
    slideTo({distance, distance});
}

void SliderMenu::slideTo(Point place) {
    if (m_horizontal) {
        SetButtonPosX(place.x);
    } else {
        SetButtonPosY(place.y);
    }
}

void SliderMenu::SetButtonPosX(float x) {
    if (m_knob) placeKnob({1, 0}, x);
}

void SliderMenu::SetButtonPosY(float y) {
    if (!m_knob) return;
    placeKnob({0, 1}, y);
    notify();
}

void SliderMenu::AddPosY(float delta) {
    if (m_knob && delta != 0) SetButtonPosY(m_knob->position().y + delta);
}

void SliderMenu::placeKnob(Point axis, float distance) {
    // Not std::clamp: the maximum may be negative, and the distance not a number.
    const float travelled = distance > 0 ? std::min(distance, m_maxPosition) : 0;
    m_knob->setPosition(axis * travelled);
    m_value = fraction(travelled, m_maxPosition) * m_maxValue;
}

void SliderMenu::notify() {
    // A copy, since the callback may set another one.
    if (const Callback callback = m_callback) callback(this);
}

bool SliderMenu::onTouchBegan(const engine::Touch& touch) {
    if (!m_knob) return false;
    if (Menu::onTouchBegan(touch)) {
        m_touchOffset = toNodeSpace(touch.location) - m_knob->position();
        return true;
    }
    // A touch on the track brings the knob under the finger, from where it may be dragged on.
    if (!isOnTrack(toNodeSpace(touch.location))) return false;
    m_touchOffset = {};
    onTouchMoved(touch);
    return true;
}

bool SliderMenu::isOnTrack(Point place) const {
    // Where the knob is, and wherever it can go.
    engine::Rect track = m_knob->boundingBox();
    track.origin = track.origin - m_knob->position();
    (m_horizontal ? track.size.width : track.size.height) += std::max(m_maxPosition, 0.0F);
    return m_knob->isVisible() && track.contains(place);
}

void SliderMenu::onTouchMoved(const engine::Touch& touch) {
    const Point place = toNodeSpace(touch.location) - m_touchOffset;
    slideTo({std::trunc(place.x), std::trunc(place.y)});
    notify();
    Menu::onTouchMoved(touch);
}
