// A box with two images, which a touch switches between.
#pragma once

#include "Engine/Ui/Button.h"

#include <functional>

class SelectBox : public engine::Button {
public:
    using Callback = std::function<void(engine::Node* box, bool selected)>;

    /// Null when an image does not load.
    static SelectBox* create(const std::string& unselectedImage, const std::string& selectedImage);
    SelectBox(std::string unselectedImage, std::string selectedImage);
    bool init() override;

    /// It hears of the changes that touches make, and of no others.
    void addCallBack(Callback callback) { m_callback = std::move(callback); }

    bool getSelectStatus() const { return m_selected; }
    void setSelectStatus(bool selected);
    void changeStatus();

    /// A touch that began on the box switches it wherever it ends.
    void onTouchMoved(const engine::Touch& /*touch*/) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override { setPressed(false); }

private:
    bool m_selected = false;
    std::string m_unselectedImage;
    std::string m_selectedImage;
    Callback m_callback;
};
