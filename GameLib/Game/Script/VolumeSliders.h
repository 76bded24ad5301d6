// The two volume sliders of a settings panel, with their bars, and the stored volumes behind them.
#pragma once

#include <string_view>

namespace engine {
class Node;
class RefCounted;
} // namespace engine

class SoundFun;

/// One of the two volumes. It is stored as a fraction; its slider runs from 0 to 100.
struct VolumeSlider {
    std::string_view key; ///< In the store, and the name of its bar.
    std::string_view sliderName;
    void (SoundFun::*setVolume)(float);

    float stored() const;
    void applyStored() const;
    /// Moves the slider and its bar below the root to the stored volume, and applies that.
    void show(engine::Node* root) const;
    /// Applies the volume that the slider stands at.
    void apply(engine::RefCounted* slider) const;
    void store(engine::RefCounted* slider) const;
    /// Stores the slider below the root.
    void storeFrom(engine::Node* root) const;
};

extern const VolumeSlider kEffectsVolume;
extern const VolumeSlider kMusicVolume;
