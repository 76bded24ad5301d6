// One line of text made of the equal cells of a character-map image. Anchored at its bottom left.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// The cells stand for consecutive character codes, row by row. A character that has no cell leaves a gap.
class AtlasLabel : public Node {
public:
    /// Null when the file does not load.
    static AtlasLabel* create(const std::string& text, const std::string& file, int itemWidth, int itemHeight,
                              int firstCharacter);
    /// Takes the character map and then shows the text through setString(). False when the file does not load.
    bool initWithCharacterMap(const std::string& text, const std::string& file, int itemWidth, int itemHeight,
                              int firstCharacter);

    const std::string& string() const { return m_text; }
    virtual void setString(const std::string& text);

    Texture* texture() const { return m_texture; }
    int itemWidth() const { return m_item.width; }
    int itemHeight() const { return m_item.height; }
    int firstCharacter() const { return m_firstCharacter; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void listPictures(std::vector<Texture*>& pictures) const override;

private:
    Size itemSize() const;

    std::string m_text;
    Strong<Texture> m_texture;
    PixelSize m_item;
    int m_firstCharacter = 0;
};

} // namespace engine
