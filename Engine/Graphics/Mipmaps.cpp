/*
 * Each level is averaged from the one before it and uploaded at once, so the chain is never held
 * in memory whole.
 */
#include "Engine/Graphics/Mipmaps.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Image halved(const Image& image) {
    const int width = std::max(image.width() / 2, 1);
    const int height = std::max(image.height() / 2, 1);
    Image half({width, height});
    for (int y = 0; y < height; ++y) {
        // The clamp acts only on a side of one pixel, where both samples take row 0. An odd side
        // drops its last row: height 5 gives 2, from rows 0 to 3.
        const int top = std::min(2 * y, image.height() - 1);
        const int bottom = std::min(2 * y + 1, image.height() - 1);
        for (int x = 0; x < width; ++x) {
            const int left = std::min(2 * x, image.width() - 1);
            const int right = std::min(2 * x + 1, image.width() - 1);
            const Rgba corners[] = {image.at(left, top), image.at(right, top), image.at(left, bottom),
                                    image.at(right, bottom)};
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                int sum = 2; // Rounds to the nearest.
                for (const Rgba& corner : corners)
                    sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

void uploadSmallerLevels(const Image& image) {
    Image level = halved(image);
    for (GLint index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels().data());
        // Both sides must reach one pixel, as GL needs the chain complete: 8 by 2 sends 4 by 1, 2
        // by 1 and 1 by 1 as levels 1 to 3.
        if (level.width() == 1 && level.height() == 1) return;
        level = halved(level);
    }
}

} // namespace engine
