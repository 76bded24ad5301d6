// A picture in memory: decoded from PNG or JPEG, saved as PNG. Needs no GL context.
#pragma once

#include "Engine/Base/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// In pixels, from its bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Why a picture did not decode.
enum class ImageFault { Damaged, OutOfMemory };

class Image {
public:
    /// The longest side of a picture that is decoded, which every device can hold as a texture.
    static constexpr int kMaxSide = 4096;

    explicit Image(PixelSize size, Rgba fill = {0, 0, 0, 0});

    /// The size that a file's header declares; none for another format or a side that is out of range.
    static std::optional<PixelSize> measure(std::string_view bytes);
    /// Whether the first bytes of a file show a PNG without transparency: grey or colour with no alpha channel, and
    /// no transparent colour among the chunks before the pixels. False where they do not reach that far.
    static bool declaresNoTransparency(std::string_view head);
    /// None for bytes that are damaged or cannot be measured, or when there is no memory for their pixels; the fault,
    /// when asked for, says which. Logs nothing.
    static std::optional<Image> decode(std::string_view bytes, ImageFault* fault = nullptr);
    /// None, and one log line, when the file is missing or damaged, or there is no memory to decode it.
    static std::optional<Image> load(const std::string& file);
    /// The line that load() writes.
    static void logFault(const std::string& file, ImageFault fault);
    /// Once on the main thread, before decode() and load() are called on others, which they may be then.
    static void prepareDecoders();

    /// Replaces the file at a full path in one step.
    bool savePng(const std::string& path) const;

    PixelSize size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    /// Row by row from the top.
    std::span<Rgba> pixels() { return m_pixels; }
    std::span<const Rgba> pixels() const { return m_pixels; }
    /// Counted from the top left.
    Rgba& at(int x, int y) { return m_pixels[y * width() + x]; }
    Rgba at(int x, int y) const { return m_pixels[y * width() + x]; }

private:
    PixelSize m_size;
    std::vector<Rgba> m_pixels;
};

} // namespace engine
