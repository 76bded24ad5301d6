/*
 * Shows one of up to three textures on a face node that also carries the title, and follows the
 * touch state it inherits. A plain and a nine-sliced image node both exist all the time, and
 * arrange() gives the texture to one and empties the other. It works everything out again from the
 * stored fields, so the setters for images, size, tint and slicing store their value and call it.
 * Zooming is apart from this: it scales the face, so the button's own size stays the same.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Action/Actions.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"

namespace engine {
namespace {

constexpr float kTitleFontSize = 24;
constexpr float kPressedZoom = 1.08F;
constexpr float kZoomSeconds = 0.05F;

} // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* const button = make<Button>();
    return button->setImages(normal, pressed, disabled) ? button : nullptr;
}

Button::Button()
    : m_face(Node::create()), m_plainImage(Sprite::create()), m_slicedImage(NineSlice::create()),
      m_title(Label::create("", "", kTitleFontSize)) {
    setTouchEnabled(true);
    m_title->setHorizontalAlignment(HorizontalAlignment::Centre);
    m_title->setVerticalAlignment(VerticalAlignment::Centre);
    m_face->setCascadesColor(true);
    m_face->setCascadesOpacity(true);
    m_face->addChild(m_plainImage);
    m_face->addChild(m_slicedImage);
    m_face->addChild(m_title);
    addPart(m_face);
}

Button::~Button() = default;

Texture* Button::textureOf(State state) const {
    return m_textures[static_cast<std::size_t>(state)];
}

bool Button::setImage(State state, const std::string& file) {
    Texture* const texture = TextureCache::instance().load(file);
    if (!texture && !file.empty()) return false;
    m_textures[static_cast<std::size_t>(state)] = texture;
    arrange();
    return true;
}

bool Button::setImages(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // Stops at the first image that does not load; those set before it stay.
    return setImage(State::Normal, normal) && setImage(State::Pressed, pressed) && setImage(State::Disabled, disabled);
}

std::string Button::imageFile(State state) const {
    return textureOf(state) ? textureOf(state)->file() : "";
}

void Button::setNineSliced(bool sliced) {
    m_nineSliced = sliced;
    arrange();
}

void Button::setPressedTint(Rgb tint) {
    m_pressedTint = tint;
    arrange();
}

void Button::setZoomsOnPress(bool zooms) {
    m_zoomsOnPress = zooms;
    // Otherwise a button whose zoom is switched off in mid-press would stay enlarged.
    m_face->stopAllActions();
    m_face->setScale(1);
}

const std::string& Button::titleText() const {
    return m_title->string();
}

void Button::setTitleText(const std::string& text) {
    m_title->setString(text);
}

void Button::setContentSize(Size size) {
    m_givenSize = size;
    arrange();
}

void Button::onLookChanged() {
    arrange();
    if (!m_zoomsOnPress) return;
    // A zoom still running would overwrite the scale set below. Growing takes kZoomSeconds, while
    // a release goes back to 1 at once.
    m_face->stopAllActions();
    if (isPressed())
        m_face->runAction(act::scaleTo(kZoomSeconds, kPressedZoom));
    else
        m_face->setScale(1);
}

void Button::arrange() {
    Texture* const normal = textureOf(State::Normal);
    // The base's method, since the button's own would record this size as given and call arrange()
    // again without end.
    Widget::setContentSize(m_givenSize.value_or(normal ? normal->size() : Size{}));
    m_face->setPosition(contentSize().centre());

    const State state = !isBright() ? State::Disabled : isPressed() ? State::Pressed : State::Normal;
    Texture* const texture = textureOf(state) ? textureOf(state) : normal;
    m_plainImage->setTexture(m_nineSliced ? nullptr : texture);
    m_slicedImage->setTexture(m_nineSliced ? texture : nullptr);

    Node& image = m_nineSliced ? static_cast<Node&>(*m_slicedImage) : *m_plainImage;
    if (m_givenSize || m_nineSliced) image.setContentSize(contentSize());
    image.setColor(state == State::Pressed ? m_pressedTint : kWhite);
    // The tint above colours the image alone; the grey goes on the face and so reaches the title
    // too, but only when there is no disabled image.
    m_face->setColor(state == State::Disabled && !textureOf(state) ? kGray : kWhite);
}

} // namespace engine
