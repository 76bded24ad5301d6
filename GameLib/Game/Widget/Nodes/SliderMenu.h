// A slider: a menu whose one item is a knob that is dragged from the origin up, or to the right, or brought to where
// its track is touched.
#pragma once

#include "Engine/Ui/Menu.h"

#include <functional>

class SliderMenu : public engine::Menu {
public:
    using Callback = std::function<void(engine::RefCounted* slider)>;

    /// Null for a null item.
    static SliderMenu* create(engine::MenuItem* item);
    static SliderMenu* createWithArray(const std::vector<engine::MenuItem*>& items);
    using Menu::Menu;

    /// Chooses the knob among the items. Without one the slider takes no touch and keeps its value.
    void setontrolItem(engine::MenuItem* item) { m_knob = item; }

    /// Called for every move of a drag, and also whenever code places a vertical knob.
    void setTarget(Callback callback) { m_callback = std::move(callback); }
    template <class T>
    void setTarget(T* target, void (T::*selector)(engine::RefCounted*)) {
        setTarget(std::bind_front(selector, target));
    }

    float getMaxValue() const { return m_maxValue; }
    void setMaxValue(float value);
    /// How far the knob can travel, along either axis.
    void setMaxPosY(float position);
    void setMoveByX(bool horizontal) { m_horizontal = horizontal; }

    float getValue() const { return m_value; }
    void setActValue(float value);
    void SetButtonPosX(float x);
    void SetButtonPosY(float y);
    void AddPosY(float delta);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    void slideTo(engine::Point place);
    /// In the slider's space.
    bool isOnTrack(engine::Point place) const;
    void placeKnob(engine::Point axis, float distance);
    void notify();

    engine::Strong<engine::MenuItem> m_knob;
    engine::Point m_touchOffset; ///< Where the finger holds the knob.
    float m_maxValue = 1;
    float m_maxPosition = 1;
    float m_value = 0;
    bool m_horizontal = false;
    Callback m_callback;
};
