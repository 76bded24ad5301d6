#include "GameLib/Game/Widget/Nodes/SelectBox.h"

SelectBox* SelectBox::create(const std::string& unselectedImage, const std::string& selectedImage) {
    return engine::makeInitialised<SelectBox>(unselectedImage, selectedImage);
}

SelectBox::SelectBox(std::string unselectedImage, std::string selectedImage)
    : m_unselectedImage(std::move(unselectedImage)), m_selectedImage(std::move(selectedImage)) {}

bool SelectBox::init() {
    // The selected image goes first, so that it is cached by the time it is needed.
    return setImage(State::Normal, m_selectedImage) && setImage(State::Normal, m_unselectedImage);
}

void SelectBox::setSelectStatus(bool selected) {
    if (selected != m_selected) changeStatus();
}

void SelectBox::changeStatus() {
    m_selected = !m_selected;
    setImage(State::Normal, m_selected ? m_selectedImage : m_unselectedImage);
}

void SelectBox::onTouchEnded(const engine::Touch& /*touch*/) {
    setPressed(false);
    changeStatus();
    // A copy, since the callback may set another one.
    if (const Callback callback = m_callback) callback(this, m_selected);
}
