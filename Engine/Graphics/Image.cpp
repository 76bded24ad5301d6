#include "Engine/Graphics/Image.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/SdlPointer.h"
#include "Engine/Storage/Files.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <new>

namespace engine {
namespace {

static_assert(sizeof(Rgba) == 4, "pixels are exchanged with SDL and GL as they lie in memory");

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

/// 0 beyond the end.
int bigEndianAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    unsigned value = 0;
    for (const char byte : bytes.substr(offset, length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(value);
}

PixelSize pngSize(std::string_view bytes) {
    constexpr std::size_t kFirstChunkType = 12;
    if (bytes.find("IHDR") != kFirstChunkType) return {};
    return {bigEndianAt(bytes, kFirstChunkType + 4, 4), bigEndianAt(bytes, kFirstChunkType + 8, 4)};
}

/// Walks the segments, each a marker and a length, to the one that starts the frame.
PixelSize jpegSize(std::string_view bytes) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    for (std::size_t at = kJpegSignature.size(); bigEndianAt(bytes, at, 1) == 0xFF;) {
        const int marker = bigEndianAt(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return {bigEndianAt(bytes, at + 7, 2), bigEndianAt(bytes, at + 5, 2)};
        at += 2 + bigEndianAt(bytes, at + 2, 2);
    }
    return {};
}

/// Of the decoder's last failure. SDL says "Out of memory" when an allocation fails, and its PNG decoder that it
/// "couldn't allocate memory".
ImageFault lastDecoderFault() {
    return std::string_view(SDL_GetError()).find("memory") != std::string_view::npos ? ImageFault::OutOfMemory
                                                                                     : ImageFault::Damaged;
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Image::Image(PixelSize size, Rgba fill) : m_size(size), m_pixels(size.width * size.height, fill) {}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    PixelSize size;
    if (bytes.starts_with(kPngSignature)) size = pngSize(bytes);
    if (bytes.starts_with(kJpegSignature)) size = jpegSize(bytes);
    const auto fits = [](int side) { return side > 0 && side <= kMaxSide; };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

bool Image::declaresNoTransparency(std::string_view head) {
    constexpr std::size_t kColourType = 25;
    constexpr int kGrey = 0;
    constexpr int kColour = 2;
    constexpr std::size_t kChunkFrame = 12; ///< A chunk's length, type and check, around its data.
    if (!head.starts_with(kPngSignature) || head.find("IHDR") != 12) return false;
    if (const int type = bigEndianAt(head, kColourType, 1); type != kGrey && type != kColour) return false;
    for (std::size_t at = kPngSignature.size(); at + 8 <= head.size();) {
        const std::string_view chunk = head.substr(at + 4, 4);
        if (chunk == "IDAT") return true;
        if (chunk == "tRNS") return false;
        at += kChunkFrame + static_cast<unsigned>(bigEndianAt(head, at, 4));
    }
    return false;
}

std::optional<Image> Image::decode(std::string_view bytes, ImageFault* fault) {
    const auto fail = [fault](ImageFault why) -> std::optional<Image> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    const auto size = measure(bytes);
    if (!size) return fail(ImageFault::Damaged);

    SDL_ClearError();
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // An opaque picture comes in three bytes a pixel, which a plain loop widens several times faster than SDL's blit:
    // the login screen's background is the larger part of the first frame.
    const bool isRgb = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (surface && !isRgb && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return fail(lastDecoderFault());
    if (PixelSize{surface->w, surface->h} != *size) return fail(ImageFault::Damaged);

    std::optional<Image> image;
    try {
        image.emplace(*size);
    } catch (const std::bad_alloc&) {
        return fail(ImageFault::OutOfMemory);
    }
    for (int y = 0; y < size->height; ++y) {
        const auto* const row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        if (!isRgb) {
            std::memcpy(&image->at(0, y), row, size->width * sizeof(Rgba));
            continue;
        }
        for (int x = 0; x < size->width; ++x)
            image->at(x, y) = {row[3 * x], row[3 * x + 1], row[3 * x + 2], kOpaque};
    }
    return image;
}

std::optional<Image> Image::load(const std::string& file) {
    ImageFault fault = ImageFault::Damaged;
    auto image = decode(Files::instance().read(file).value_or(""), &fault);
    if (!image) logFault(file, fault);
    return image;
}

void Image::logFault(const std::string& file, ImageFault fault) {
    if (fault == ImageFault::OutOfMemory)
        logError("There is no memory to decode the image %s", file.c_str());
    else
        logError("The image %s is missing or damaged", file.c_str());
}

void Image::prepareDecoders() {
    // The decoder library notes on first use which formats it has set up, and SDL keeps one description of each
    // pixel format for all surfaces, made by the first thread that needs it. Those that decoding uses are made here,
    // and kept, so that the decoding threads only ever find them made.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    static const std::array formats{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
    static_cast<void>(decoders);
    static_cast<void>(formats);
}

bool Image::savePng(const std::string& path) const {
    // SDL only reads the pixels.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(m_pixels.data()), width(), height(),
                                                                32, width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    return surface && IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) == 0 && Files::write(path, bytes);
}

} // namespace engine
