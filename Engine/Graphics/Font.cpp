#include "Engine/Graphics/Font.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Graphics/SdlPointer.h"
#include "Engine/Storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

/// SDL_ttf measures in whole pixels. At this size that is fine enough for every other, so a text takes the same
/// room however many pixels it is drawn with.
constexpr int kMeasuringSize = 1024;
/// It also takes whole sizes only, but a lower resolution divides them.
constexpr unsigned kStepsPerPixel = 8;
constexpr unsigned kDotsPerInch = 72 / kStepsPerPixel;

using Face = SdlPointer<TTF_Font, TTF_CloseFont>;

Face openFace(const std::string& path, int hinting) {
    Face face(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), kMeasuringSize) : nullptr);
    if (face) TTF_SetFontHinting(face.get(), hinting);
    return face;
}

bool isFontFile(std::string_view name) {
    return name.ends_with(".ttf") || name.ends_with(".ttc") || name.ends_with(".otf");
}

/// Controls, joiners, direction marks and variation selectors.
bool isInvisible(char32_t c) {
    return (c < U' ' && c != U'\t') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

} // namespace

struct Font::Faces {
    Face measuring;
    Face drawing;
    int drawingSteps = 0;
};

Font& Font::named(const std::string& name) {
    static auto* const fonts = new std::map<std::string, Font>;
    const auto load = [](const std::string& file) -> Font& { return fonts->try_emplace(file, file).first->second; };
    return isFontFile(name) && load(name).m_faces ? load(name) : load(std::string(kDefaultFile));
}

Font::Font(const std::string& file) {
    const std::string path = Files::instance().fullPath(file);
    Faces faces{openFace(path, TTF_HINTING_NONE), openFace(path, TTF_HINTING_LIGHT)};
    if (!faces.measuring || !faces.drawing) {
        logError("The font %s is missing or damaged", file.c_str());
        return;
    }
    m_lineHeight = static_cast<float>(TTF_FontHeight(faces.measuring.get())) / kMeasuringSize;
    m_ascent = static_cast<float>(TTF_FontAscent(faces.measuring.get())) / kMeasuringSize;
    m_faces = std::make_unique<Faces>(std::move(faces));
}

Font::~Font() = default;

char32_t Font::substitute(char32_t character) const {
    if (character == U'\t') return U' ';
    return TTF_GlyphIsProvided32(m_faces->measuring.get(), character) ? character : kReplacementMark;
}

float Font::advance(char32_t character, float size) {
    if (isInvisible(character)) return 0;
    if (!m_faces) return size;

    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(m_faces->measuring.get(), substitute(character), nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second * size;
}

float Font::width(std::u32string_view text, float size) {
    float total = 0;
    for (const char32_t character : text)
        total += advance(character, size);
    return total;
}

Font::Glyph Font::rasterise(char32_t character, float pixelSize) {
    if (!m_faces || isInvisible(character) || !(pixelSize >= 1)) return {};
    character = substitute(character);
    TTF_Font* const face = m_faces->drawing.get();
    const int steps = roundTo(pixelSize * kStepsPerPixel);
    if (std::exchange(m_faces->drawingSteps, steps) != steps)
        TTF_SetFontSizeDPI(face, steps, kDotsPerInch, kDotsPerInch);

    const SdlSurface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface starts at the pen and the top of the line, unless the character reaches beyond them.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    Glyph glyph{{surface->w, surface->h}, std::min(minX, 0), -std::max(maxY, TTF_FontAscent(face)), {}};

    glyph.coverage.reserve(surface->w * surface->h);
    const auto* const pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (const Uint32 argb : std::span(pixels + y * surface->pitch / sizeof(Uint32), surface->w))
            glyph.coverage.push_back(argb >> 24);
    }
    return glyph;
}

} // namespace engine
