/*
 * Turns the touches of an input node into pressed looks, clicks and reports to one handler. The
 * press begins in onTouchBegan(), follows the finger while it moves, and is dropped at the end, on
 * cancelling and on leaving the scene.
 */
#include "Engine/Ui/Widget.h"

namespace engine {

Widget* Widget::create() {
    return make<Widget>();
}

Widget::Widget() {
    setAnchor({0.5F, 0.5F});
}

void Widget::setBright(bool bright) {
    if (std::exchange(m_bright, bright) != bright) onLookChanged();
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed) onLookChanged();
}

bool Widget::accepts(const Touch& touch) const {
    return m_enabled && isShown() && containsWorldPoint(touch.location);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!accepts(touch)) return false;
    setPressed(true);
    report(TouchEvent::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // Sliding off releases the look, and sliding back on presses it again.
    setPressed(accepts(touch));
    report(TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Being pressed counts, and not where the widget is by now: it may be sliding away under a resting finger.
    const bool clicked = m_pressed && m_enabled && isShown() &&
                         (touch.location == touch.previousLocation || containsWorldPoint(touch.location));
    // The click was decided above, since this clears the flag it rests on.
    setPressed(false);
    if (clicked) onClicked();
    report(clicked ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Widget::onTouchCancelled(const Touch& /*touch*/) {
    setPressed(false);
    report(TouchEvent::Cancelled);
}

void Widget::onExit() {
    setPressed(false);
}

void Widget::report(TouchEvent event) {
    // Calls a copy, since the handler may replace m_touchHandler or remove the widget while it
    // runs.
    if (const TouchHandler handler = m_touchHandler) handler(this, event);
}

} // namespace engine
