/*
 * Measures and draws characters through SDL_ttf, with each font loaded once by name and kept. A
 * font opens two faces on one cached file: one stays at a fixed large size and yields metrics as
 * fractions of the size, the other is set to whatever size is drawn. Both go through substitute(),
 * so that an advance and its picture belong to the same glyph. A font that fails to load has no
 * faces; it still gives advances, but its glyphs are empty.
 */
#include "Engine/Graphics/Font.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Base/Utf8.h"
#include "Engine/Graphics/SdlPointer.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/OpenFile.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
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

/// A face's own place in the font file, which its faces share.
struct FaceStream {
    // Each stream shares in owning the file, which therefore outlasts every face that reads from
    // it.
    std::shared_ptr<CachedFile> file;
    Sint64 position = 0;
};

FaceStream& streamOf(SDL_RWops* rw) {
    return *static_cast<FaceStream*>(rw->hidden.unknown.data1);
}

/// The font engine seeks and reads a few bytes for every glyph that it measures or draws; through a stream of the
/// standard library each of those was a system call.
SDL_RWops* openStream(std::shared_ptr<CachedFile> file) {
    SDL_RWops* const rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new FaceStream{std::move(file)};
    rw->size = [](SDL_RWops* self) { return static_cast<Sint64>(streamOf(self).file->size()); };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        FaceStream& stream = streamOf(self);
        const Sint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? stream.position
                                                    : static_cast<Sint64>(stream.file->size());
        // SDL_SetError() returns -1, which is how a seek reports failure; the position stays as it
        // was.
        if (offset < -from) return SDL_SetError("Seeking before the start of a font");
        return stream.position = from + offset;
    };
    rw->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
        FaceStream& stream = streamOf(self);
        // The division shows whether size * count would wrap round, which would give a span of the
        // wrong length; the test for zero has to come before it.
        if (size == 0 || count > SIZE_MAX / size) return 0;
        const std::size_t copied = stream.file->read(static_cast<std::size_t>(stream.position),
                                                     std::span(static_cast<char*>(into), size * count));
        stream.position += static_cast<Sint64>(copied);
        // The result counts whole items: 10 bytes read for items of 4 give 2, while the position
        // has moved on by all 10.
        return copied / size;
    };
    rw->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t {
        SDL_SetError("A font is not written");
        return 0;
    };
    rw->close = [](SDL_RWops* self) {
        delete &streamOf(self);
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

Face openFace(const std::shared_ptr<CachedFile>& file, int hinting) {
    // SDL_ttf is started by the first font that needs it. It counts the calls of TTF_Init(), hence
    // the question beforehand.
    if (!file || !(TTF_WasInit() || TTF_Init() == 0)) return nullptr;
    SDL_RWops* const stream = openStream(file);
    // SDL_TRUE hands the stream over: SDL_ttf closes it along with the face, and also when opening
    // fails, so it is not freed here.
    Face face(stream ? TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize) : nullptr);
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
    // References into a std::map stay valid as others are added, so callers may keep the font. One
    // that failed to load stays in the map as well, and is not opened and logged again at each
    // request.
    const auto load = [](const std::string& file) -> Font& { return fonts->try_emplace(file, file).first->second; };
    // A name without a font's ending, or a font without faces, leads to the default, which is
    // returned even if it has no faces either.
    return isFontFile(name) && load(name).m_faces ? load(name) : load(std::string(kDefaultFile));
}

Font::Font(const std::string& file) {
    const std::shared_ptr<CachedFile> bytes = CachedFile::open(Files::instance().fullPath(file));
    Faces faces{openFace(bytes, TTF_HINTING_NONE), openFace(bytes, TTF_HINTING_LIGHT)};
    // It takes both faces or neither, so that a set m_faces is enough for the other methods to use
    // either one.
    if (!faces.measuring || !faces.drawing) {
        logError("The font %s is missing or damaged", file.c_str());
        return;
    }
    // Kept for a size of 1: a height of 1200 at the measuring size of 1024 is stored as about
    // 1.17.
    m_lineHeight = static_cast<float>(TTF_FontHeight(faces.measuring.get())) / kMeasuringSize;
    m_ascent = static_cast<float>(TTF_FontAscent(faces.measuring.get())) / kMeasuringSize;
    m_faces = std::make_unique<Faces>(std::move(faces));
}

Font::~Font() = default;

// advance() and rasterise() make sure that m_faces is set before they call this.
char32_t Font::substitute(char32_t character) const {
    if (character == U'\t') return U' ';
    return TTF_GlyphIsProvided32(m_faces->measuring.get(), character) ? character : kReplacementMark;
}

float Font::advance(char32_t character, float size) {
    if (isInvisible(character)) return 0;
    // Without a face, each visible character counts as a square of the text's size, so that a
    // layout still has widths to work with.
    if (!m_faces) return size;

    // One entry serves every size: an advance of 512 pixels is stored as 0.5, which makes 10 at a
    // size of 20.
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
    // The comparison is negated so that a size that is not a number is refused too.
    if (!m_faces || isInvisible(character) || !(pixelSize >= 1)) return {};
    character = substitute(character);
    TTF_Font* const face = m_faces->drawing.get();
    const int steps = roundTo(pixelSize * kStepsPerPixel);
    // The size is set only when it differs from the last one drawn. drawingSteps begins at 0 and a
    // size of at least 1 pixel makes at least 8 steps, so the first glyph always sets it.
    if (std::exchange(m_faces->drawingSteps, steps) != steps)
        TTF_SetFontSizeDPI(face, steps, kDotsPerInch, kDotsPerInch);

    const SdlSurface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface starts at the pen and the top of the line, unless the character reaches beyond them.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // With a minX of -3 the picture starts 3 pixels left of the pen; with 2 it starts at the pen,
    // as the surface already includes the gap. Likewise an ascent of 20 and a maxY of 23 put its
    // top at -23, above the baseline.
    Glyph glyph{{surface->w, surface->h}, std::min(minX, 0), -std::max(maxY, TTF_FontAscent(face)), {}};

    glyph.coverage.reserve(surface->w * surface->h);
    const auto* const pixels = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may exceed the width of a row, so it is turned into pixels to
        // find where each row starts. The text is drawn in white, and its coverage is the alpha in
        // the top byte.
        for (const Uint32 argb : std::span(pixels + y * surface->pitch / sizeof(Uint32), surface->w))
            glyph.coverage.push_back(argb >> 24);
    }
    return glyph;
}

} // namespace engine
