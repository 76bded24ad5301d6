// A TrueType font. It measures and draws into memory, so it needs no GL context.
#pragma once

#include "Engine/Graphics/Image.h"

#include <memory>
#include <unordered_map>

namespace engine {

/// Sizes are the height of the em square, and lengths come in the same unit.
class Font {
public:
    static constexpr std::string_view kDefaultFile = "Fonts/default.ttc";

    /// The font of a resource file (.ttf, .ttc or .otf). Any other name, the empty one included, means the default
    /// font; so does a file that is missing or damaged, which is logged once.
    static Font& named(const std::string& name);

    explicit Font(const std::string& file);
    ~Font();

    /// False when its file did not load, which has been logged: text then takes room but is not seen.
    bool isLoaded() const { return m_faces != nullptr; }

    float lineHeight(float size) const { return m_lineHeight * size; }
    /// From the top of a line down to its baseline.
    float ascent(float size) const { return m_ascent * size; }
    float advance(char32_t character, float size);
    float width(std::u32string_view text, float size);

    /// How much of each pixel a character covers, and where its top left lies from the pen: x right, y down.
    struct Glyph {
        PixelSize size;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };
    /// A character that the font lacks is drawn as a replacement mark.
    Glyph rasterise(char32_t character, float pixelSize);

private:
    struct Faces;

    char32_t substitute(char32_t character) const;

    std::unique_ptr<Faces> m_faces; ///< Null when the file did not load: text then has a size but is not seen.
    std::unordered_map<char32_t, float> m_advances;
    float m_lineHeight = 1.2F;
    float m_ascent = 1;
};

} // namespace engine
