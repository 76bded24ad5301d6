/*
 * Checks the halving of pictures for even, odd and single-pixel sides.
 */
#include "Engine/Graphics/Mipmaps.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(Mipmaps, EachPixelOfAHalfIsTheMeanOfWhatItCovers) {
    struct Case {
        const char* name;
        PixelSize size;
        PixelSize half;
        Rgba corner;
    };
    // A white picture whose first pixel is black.
    for (const auto& [name, size, half, corner] : {
             // (0 + 3 × 255) / 4 = 191.25 gives 191, and the column's 127.5 rounds up to 128. With
             // odd sides the last row and column are left out, so 3 by 3 gives 191 as well.
             Case{"two by two", {2, 2}, {1, 1}, {191, 191, 191, 255}},
             Case{"a column", {1, 4}, {1, 2}, {128, 128, 128, 255}},
             Case{"odd sides", {3, 3}, {1, 1}, {191, 191, 191, 255}},
             Case{"a pixel", {1, 1}, {1, 1}, {0, 0, 0, 255}},
         }) {
        Image image(size, {255, 255, 255, 255});
        image.at(0, 0) = {0, 0, 0, 255};
        const Image halfImage = halved(image);
        EXPECT_EQ(halfImage.width(), half.width) << name;
        EXPECT_EQ(halfImage.height(), half.height) << name;
        EXPECT_EQ(halfImage.at(0, 0), corner) << name;
    }
}

} // namespace
