/*
 * Draws a string as a row of quads, one per byte, each showing a cell of a shared grid image.
 * Loading fixes the cell size and first code, the text sets the content size, and drawing works
 * out each cell from the byte's value.
 */
#include "Engine/Nodes/AtlasLabel.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"

namespace engine {

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& file, int itemWidth, int itemHeight,
                               int firstCharacter) {
    auto* const label = make<AtlasLabel>();
    return label->initWithCharacterMap(text, file, itemWidth, itemHeight, firstCharacter) ? label : nullptr;
}

bool AtlasLabel::initWithCharacterMap(const std::string& text, const std::string& file, int itemWidth, int itemHeight,
                                      int firstCharacter) {
    m_texture = TextureCache::instance().load(file);
    if (!m_texture) return false;
    m_item = {itemWidth, itemHeight};
    m_firstCharacter = firstCharacter;
    // Comes after the cell size is stored, since the content size is computed from it.
    setString(text);
    return true;
}

void AtlasLabel::setString(const std::string& text) {
    changeTo(m_text, text);
    // Four bytes in cells of 16 by 20 make 64 by 20. Characters without a cell count too.
    setContentSize({itemSize().width * m_text.size(), itemSize().height});
}

Size AtlasLabel::itemSize() const {
    return {static_cast<float>(m_item.width), static_cast<float>(m_item.height)};
}

void AtlasLabel::listPictures(std::vector<Texture*>& pictures) const {
    if (m_texture) pictures.push_back(m_texture);
}

void AtlasLabel::draw(Renderer& renderer, const Transform& toWorld) {
    // Also keeps the divisions below from dividing by zero.
    if (m_item.width <= 0 || m_item.height <= 0) return;
    const Size map = m_texture->size();
    const Size item = itemSize();
    const int columns = static_cast<int>(map.width) / m_item.width;
    const int rows = static_cast<int>(map.height) / m_item.height;
    const Rgba color = withAlpha(displayedColor(), displayedOpacity());

    for (std::size_t i = 0; i < m_text.size(); ++i) {
        // The unsigned cast keeps bytes above 127 from turning negative. With a first code of 48,
        // '5' (53) is cell 5; in four columns that is row 1, column 1.
        const auto cell = std::int64_t{static_cast<unsigned char>(m_text[i])} - m_firstCharacter;
        // An image smaller than one cell has no cells, so this also skips the division by zero
        // columns below.
        if (cell < 0 || cell >= columns * rows) continue;
        const auto row = cell / columns;
        const Rect source{{item.width * (cell % columns), item.height * row}, item};
        renderer.drawQuad({m_texture}, makeQuad(toWorld, {{item.width * i, 0}, item}, source, map, color));
    }
}

} // namespace engine
