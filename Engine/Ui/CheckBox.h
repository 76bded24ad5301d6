// A box that a tap checks and unchecks.
#pragma once

#include "Engine/Ui/Widget.h"

#include <array>
#include <string>

namespace engine {

class Sprite;
class Texture;

/// As large as the image of its box; the mark is drawn over the middle of it while it is checked.
class CheckBox : public Widget {
public:
    enum class Image { Box, PressedBox, Mark, DisabledBox, DisabledMark };
    using CheckHandler = std::function<void(CheckBox* sender, bool checked)>;

    /// Null when an image that is named does not load.
    static CheckBox* create(const std::string& box, const std::string& mark);
    CheckBox();
    ~CheckBox() override;

    /// Where a pressed or disabled image is not set, the plain one serves. False when the file does not load.
    bool setImage(Image image, const std::string& file);
    std::string imageFile(Image image) const;
    void setPressedTint(Rgb tint);

    bool isChecked() const { return m_checked; }
    /// The handler hears only of the changes that the user makes.
    void setChecked(bool checked);
    void setCheckHandler(CheckHandler handler) { m_checkHandler = std::move(handler); }

    void setContentSize(Size size) override;

protected:
    void onLookChanged() override;
    void onClicked() override;

private:
    Texture* textureOf(Image image) const;
    void show(Sprite& sprite, Image image, Image fallback) const;

    std::array<Strong<Texture>, 5> m_textures; ///< By image.
    Strong<Sprite> m_box;
    Strong<Sprite> m_mark;
    CheckHandler m_checkHandler;
    Rgb m_pressedTint = kWhite;
    bool m_checked = false;
};

} // namespace engine
