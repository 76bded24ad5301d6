// A running scene on an offscreen view, for tests that look at the pixels.
#pragma once

#include "Engine/Graphics/Texture.h"
#include "Tests/Support/SceneTest.h"

#include <gmock/gmock.h>

class PictureTest : public SceneTest {
protected:
    explicit PictureTest(engine::Size windowSize = {100, 100});
    ~PictureTest() override;

    /// Draws the scene as it stands, for the members below to look at.
    void draw();
    const engine::Image& frame() const { return m_frame; }
    /// From the bottom left, as in the scene.
    engine::Rgb pixel(int x, int y) const { return m_frame.at(x, m_frame.height() - 1 - y).rgb(); }
    /// The smallest rectangle around all that is not black.
    engine::Rect litArea() const;
    static int drawCalls();

private:
    engine::Image m_frame{{}};
};

/// A picture with a pixel for each letter, top row first: r, g, b, w (white), k (black) or a blank (clear).
engine::Image pictureOf(const std::vector<std::string_view>& rows);
/// The same as a texture that is not smoothed, so that each letter becomes a block of one colour.
engine::Texture* textureOf(const std::vector<std::string_view>& rows);

/// Allows for the rounding of another GL implementation.
testing::Matcher<engine::Rgb> isAbout(engine::Rgb expected, int tolerance = 2);

namespace engine {
void PrintTo(Rgb color, std::ostream* out);
} // namespace engine
