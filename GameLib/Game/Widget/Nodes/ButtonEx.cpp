/*
 * Makes the pressed look from the normal image: both setters copy that image into the pressed
 * state first, which replaces a pressed image given to create(), and then add a tint or a zoom.
 */
#include "GameLib/Game/Widget/Nodes/ButtonEx.h"

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = engine::make<ButtonEx>();
    return button->setImages(normal, pressed, disabled) ? button : nullptr;
}

void ButtonEx::setPressColor(engine::Rgb color) {
    pressWithNormalImage();
    setPressedTint(color);
}

void ButtonEx::setActionPress(bool zooms) {
    pressWithNormalImage();
    setZoomsOnPress(zooms);
}

void ButtonEx::pressWithNormalImage() {
    setImage(State::Pressed, imageFile(State::Normal));
}
