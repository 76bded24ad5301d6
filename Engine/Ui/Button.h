// A push button: an image for each of its states, and a title.
#pragma once

#include "Engine/Ui/Widget.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

class Label;
class NineSlice;
class Sprite;
class Texture;

/// As large as its normal image until it is given a size. A state without an image of its own shows the normal one,
/// dimmed when the button is not bright.
class Button : public Widget {
public:
    enum class State { Normal, Pressed, Disabled };

    /// Null when an image that is named does not load.
    static Button* create(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    Button();
    ~Button() override;

    /// The empty name takes the state's image away. False, with nothing changed, when the file does not load.
    bool setImage(State state, const std::string& file);
    bool setImages(const std::string& normal, const std::string& pressed, const std::string& disabled);
    /// Empty for a state without an image of its own.
    std::string imageFile(State state) const;

    /// Whether a size other than the image's own leaves the corners as they are, in place of stretching everything.
    void setNineSliced(bool sliced);
    void setPressedTint(Rgb tint);
    /// Whether the image and the title grow a little while the button is pressed.
    void setZoomsOnPress(bool zooms);

    const std::string& titleText() const;
    void setTitleText(const std::string& text);
    /// For the font, colour and outline of the title. It lies at the centre of the button.
    Label& title() const { return *m_title; }

    void setContentSize(Size size) override;

protected:
    void onLookChanged() override;

private:
    Texture* textureOf(State state) const;
    void arrange();

    std::array<Strong<Texture>, 3> m_textures; ///< By state.
    Strong<Node> m_face;                       ///< What zooms: the image and the title.
    Strong<Sprite> m_plainImage;
    Strong<NineSlice> m_slicedImage;
    Strong<Label> m_title;
    std::optional<Size> m_givenSize;
    Rgb m_pressedTint = kWhite;
    bool m_nineSliced = false;
    bool m_zoomsOnPress = false;
};

} // namespace engine
