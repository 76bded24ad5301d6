/*
 * Draws a box and a mark as two sprites and swaps their textures as the widget is pressed or
 * disabled. onLookChanged() derives the whole look from the stored fields, so the setters for
 * images, tint and check state store first and then call it. A tap arrives in onClicked(), which
 * goes through setChecked() and then calls the handler.
 */
#include "Engine/Ui/CheckBox.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Nodes/Sprite.h"

namespace engine {

CheckBox* CheckBox::create(const std::string& box, const std::string& mark) {
    auto* const checkBox = make<CheckBox>();
    return checkBox->setImage(Image::Box, box) && checkBox->setImage(Image::Mark, mark) ? checkBox : nullptr;
}

CheckBox::CheckBox() : m_box(Sprite::create()), m_mark(Sprite::create()) {
    setTouchEnabled(true);
    addPart(m_box);
    addPart(m_mark);
}

CheckBox::~CheckBox() = default;

Texture* CheckBox::textureOf(Image image) const {
    return m_textures[static_cast<std::size_t>(image)];
}

bool CheckBox::setImage(Image image, const std::string& file) {
    Texture* const texture = TextureCache::instance().load(file);
    if (!texture && !file.empty()) return false;
    m_textures[static_cast<std::size_t>(image)] = texture;
    // Only the plain box decides the size; a larger pressed image does not change it.
    if (image == Image::Box && texture) setContentSize(texture->size());
    onLookChanged();
    return true;
}

std::string CheckBox::imageFile(Image image) const {
    return textureOf(image) ? textureOf(image)->file() : "";
}

void CheckBox::setPressedTint(Rgb tint) {
    m_pressedTint = tint;
    onLookChanged();
}

void CheckBox::setChecked(bool checked) {
    m_checked = checked;
    onLookChanged();
}

void CheckBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    // The sprites are moved to the new middle, not stretched.
    m_box->setPosition(size.centre());
    m_mark->setPosition(size.centre());
}

void CheckBox::show(Sprite& sprite, Image image, Image fallback) const {
    sprite.setTexture(textureOf(textureOf(image) ? image : fallback));
}

void CheckBox::onLookChanged() {
    show(*m_box, !isBright() ? Image::DisabledBox : isPressed() ? Image::PressedBox : Image::Box, Image::Box);
    show(*m_mark, isBright() ? Image::Mark : Image::DisabledMark, Image::Mark);
    m_box->setColor(isPressed() ? m_pressedTint : kWhite);
    m_mark->setVisible(m_checked);
}

void CheckBox::onClicked() {
    setChecked(!m_checked);
    // Called through a copy, so a handler may replace or clear m_checkHandler while it runs.
    if (const CheckHandler handler = m_checkHandler) handler(this, m_checked);
}

} // namespace engine
