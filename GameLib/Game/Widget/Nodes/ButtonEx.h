// A button that can make its pressed look out of its normal image.
#pragma once

#include "Engine/Ui/Button.h"

class ButtonEx : public engine::Button {
public:
    /// Null when an image that is named does not load.
    static ButtonEx* create(const std::string& normal, const std::string& pressed = {},
                            const std::string& disabled = {});

    /// Pressed, the button shows its normal image in this tint.
    void setPressColor(engine::Rgb color);
    /// Pressed, the button shows its normal image, a little larger if it zooms.
    void setActionPress(bool zooms);

private:
    void pressWithNormalImage();
};
