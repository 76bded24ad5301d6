/*
 * Carries a volume between the settings, a slider with its bar, and SoundFun. Each constant ties
 * one settings key and slider to one setter, so the same methods serve both volumes. Applying
 * changes the sound without saving it, and storing saves without touching the sound.
 */
#include "GameLib/Game/Script/VolumeSliders.h"

#include "Engine/Storage/Settings.h"
#include "GameLib/Game/Script/SoundFun.h"
#include "GameLib/Game/Widget/Nodes/SliderMenu.h"
#include "GameLib/Game/Widget/WidgetFun.h"

#include <algorithm>

namespace {

constexpr float kDefaultVolume = 0.7F;
constexpr float kSilent = 0;
constexpr float kFullVolume = 1;
constexpr float kFullScale = 100;

} // namespace

const VolumeSlider kEffectsVolume{"SetBar1", "SetBarSider1", &SoundFun::SetSoundEffect};
const VolumeSlider kMusicVolume{"SetBar2", "SetBarSider2", &SoundFun::SetSoundBackground};

// A missing entry reads as 0.7, and a stored 1.5 as 1.
float VolumeSlider::stored() const {
    // The file may have been edited, or written by another build.
    return std::clamp(engine::Settings::instance().real(key, kDefaultVolume), kSilent, kFullVolume);
}

void VolumeSlider::applyStored() const {
    (SoundFun::Instance()->*setVolume)(stored());
}

void VolumeSlider::show(engine::Node* root) const {
    auto* slider = castNode<SliderMenu>(WidgetFun::getChildWidget(root, sliderName));
    // Without its slider the panel is left alone, and the sound is not set either.
    if (!slider) return;
    // A stored 0.7 puts slider and bar at 70 of 100.
    const float value = stored() * kFullScale;
    slider->setActValue(value);
    WidgetFun::setProgress(root, key, value, kFullScale);
    apply(slider);
}

void VolumeSlider::apply(engine::RefCounted* sender) const {
    if (const auto* slider = castNode<SliderMenu>(sender))
        (SoundFun::Instance()->*setVolume)(slider->getValue() / slider->getMaxValue());
}

void VolumeSlider::store(engine::RefCounted* sender) const {
    if (const auto* slider = castNode<SliderMenu>(sender))
        engine::Settings::instance().setReal(key, slider->getValue() / kFullScale);
}

void VolumeSlider::storeFrom(engine::Node* root) const {
    store(WidgetFun::getChildWidget(root, sliderName));
}
