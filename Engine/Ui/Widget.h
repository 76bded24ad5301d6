// What all controls share: being enabled, being pressed, and reporting the course of a touch.
#pragma once

#include "Engine/Input/InputNode.h"

#include <functional>

namespace engine {

enum class TouchEvent {
    Began,
    Moved,
    Ended,     ///< Released on the widget.
    Cancelled, ///< Released beside it, taken over by a list that scrolls, or the widget is hidden or disabled by now.
};

/// Anchored at its centre. It takes the touches that begin on its content once touch is enabled, and swallows them.
class Widget : public InputNode {
public:
    /// May remove the widget, or replace itself.
    using TouchHandler = std::function<void(Widget* sender, TouchEvent event)>;

    static Widget* create();
    Widget();

    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }
    bool isTouchEnabled() const { return touchMode() == TouchMode::OneByOne; }
    void setTouchEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::OneByOne : TouchMode::None); }

    /// A disabled widget lets touches through. Its look is a matter of setBright().
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// A widget that is not bright looks disabled.
    bool isBright() const { return m_bright; }
    void setBright(bool bright);
    /// Whether a touch that began on the widget is on it now.
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override;

    /// Called when being bright or being pressed has changed.
    virtual void onLookChanged() {}
    /// Called when a touch is released on the widget, before the handler hears of it.
    virtual void onClicked() {}

private:
    bool accepts(const Touch& touch) const;
    void report(TouchEvent event);

    TouchHandler m_touchHandler;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_pressed = false;
};

} // namespace engine
