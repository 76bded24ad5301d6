// A window resized while the client runs shows every screen the same way: each keeps the layout it was fitted to at the
// start, and the window shows it whole and undistorted, centred between black bars along the axis that has room to
// spare. The login screen, whose background lies outside the lobby's root, home and a table are each checked on a
// wider and on a taller window: in the frame shown, in a drawing of the whole window, in where a finger lands, and in
// the boxes of the driver's tree.
#include "Engine/Base/Numeric.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/GLView.h"
#include "Engine/Platform/WindowEvents.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Client/ClientTest.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using engine::Director;
using engine::Image;
using engine::PixelSize;
using engine::Rect;

/// The window's size at the start, for which the screens are fitted.
constexpr PixelSize kStartSize{1280, 720};
/// Long enough for the frames after a resize to have been drawn and shown.
constexpr int kFramesAfterResize = 10;
/// Long enough for a screen to come to rest: the heads that move to their seats, a panel that pops in.
constexpr int kFramesToRest = 120;
/// What moves on its own at rest, by name: the notice that scrolls along its strip, and the mascot's loop.
const std::set<std::string> kMoving = {"SysSpeakerTxt", "HomePanda"};
/// A wider and a taller shape than the start's. Both fit inside the start size, since the surface that the tests draw
/// on keeps the size it was made with.
constexpr PixelSize kResizedWindows[] = {{1200, 400}, {720, 720}};

/// Every box of the tree by the path of names, or of pictures for nodes with none, that leads to it; a name that
/// repeats under one parent is counted.
using Boxes = std::map<std::string, Rect>;

void collectBoxes(const WidgetTree& node, const std::string& path, Boxes& boxes) {
    if (kMoving.contains(node.name)) return;
    const std::string& label = node.name.empty() ? node.image : node.name;
    std::string key = path + "/" + label;
    for (int copy = 1; boxes.contains(key); ++copy)
        key = path + "/" + label + "#" + std::to_string(copy);
    boxes.emplace(key, node.box);
    for (const WidgetTree& child : node.children)
        collectBoxes(child, key, boxes);
}

/// The paths whose boxes differ, or that only one of the two has.
std::vector<std::string> differences(const Boxes& before, const Boxes& after) {
    std::vector<std::string> differing;
    for (const auto& [path, box] : before) {
        const auto found = after.find(path);
        if (found == after.end() || found->second != box) differing.push_back(path);
    }
    for (const auto& [path, box] : after) {
        if (!before.contains(path)) differing.push_back(path);
    }
    return differing;
}

bool isBlack(const Image& image, int x, int y) {
    const auto pixel = image.at(x, y);
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
}

/// How many pixels of the column, or of the row, are not black.
int litInColumn(const Image& image, int x) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        lit += isBlack(image, x, y) ? 0 : 1;
    return lit;
}

int litInRow(const Image& image, int y) {
    int lit = 0;
    for (int x = 0; x < image.width(); ++x)
        lit += isBlack(image, x, y) ? 0 : 1;
    return lit;
}

class ResizedWindow : public ClientTest {
protected:
    ResizedWindow() { director.keepShownFrames(true); }
    ~ResizedWindow() override {
        resize(kStartSize);
        director.keepShownFrames(false);
    }

    /// As the client's loop runs them: the window's events, the frame's time, and a drawing only when it is needed.
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::dispatchWindowEvents(*engine::Application::current());
            client.run("frames 1");
            director.drawFrameIfNeeded();
        }
    }

    void resize(PixelSize size) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.width, size.height);
        runFrames(kFramesAfterResize);
    }

    Boxes boxes() {
        Boxes result;
        collectBoxes(client.tree(), "", result);
        return result;
    }

    /// The whole of the window as a fresh drawing of the scene leaves it, bars and all.
    Image windowPixels() {
        PixelSize size;
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &size.width, &size.height);
        Image image(size);
        // Read before the frame is shown, while the pixels are still those drawn. GL gives the bottom row first.
        const bool drawn =
            director.glView()->draw([this](engine::Renderer& renderer) { director.scene()->render(renderer, {}); });
        EXPECT_TRUE(drawn);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
        return image;
    }

    /// Resizes the window to each of a wider and a taller shape, and checks the screen on each against the start.
    void expectFittedAsAtStart(const std::string& screen) {
        runFrames(kFramesToRest);
        const Boxes atStart = boxes();
        for (const PixelSize window : kResizedWindows) {
            const std::string what =
                screen + " on " + std::to_string(window.width) + "x" + std::to_string(window.height);
            resize(window);
            EXPECT_THAT(differences(atStart, boxes()), testing::IsEmpty()) << what;

            // The scene, scaled to fit the window whole, in the middle of it.
            const engine::Size scene = director.windowSize();
            const float scale = std::min(static_cast<float>(window.width) / scene.width,
                                         static_cast<float>(window.height) / scene.height);
            const int shownWidth = engine::roundTo(scene.width * scale);
            const int shownHeight = engine::roundTo(scene.height * scale);
            const std::optional<Image> shown = director.lastShownFrame();
            ASSERT_TRUE(shown) << what;
            EXPECT_EQ(shown->size(), (PixelSize{shownWidth, shownHeight})) << what;

            const Image pixels = windowPixels();
            ASSERT_EQ(pixels.size(), window) << what;
            const int left = (window.width - shownWidth) / 2;
            const int bottom = (window.height - shownHeight) / 2;
            if (left > 0) {
                EXPECT_EQ(litInColumn(pixels, 0), 0) << what << ": the left bar";
                EXPECT_EQ(litInColumn(pixels, left - 1), 0) << what << ": the left bar's inner edge";
                EXPECT_EQ(litInColumn(pixels, window.width - 1), 0) << what << ": the right bar";
                EXPECT_GT(litInColumn(pixels, left), 0) << what << ": the screen's left edge";
                EXPECT_GT(litInColumn(pixels, left + shownWidth - 1), 0) << what << ": the screen's right edge";
            }
            if (bottom > 0) {
                EXPECT_EQ(litInRow(pixels, 0), 0) << what << ": the bottom bar";
                EXPECT_EQ(litInRow(pixels, bottom - 1), 0) << what << ": the bottom bar's inner edge";
                EXPECT_EQ(litInRow(pixels, window.height - 1), 0) << what << ": the top bar";
                EXPECT_GT(litInRow(pixels, bottom), 0) << what << ": the screen's bottom edge";
                EXPECT_GT(litInRow(pixels, bottom + shownHeight - 1), 0) << what << ": the screen's top edge";
            }

            // A finger finds what is drawn under it: the corners of the picture are those of the scene.
            const auto expectTouches = [&](float x, float y, engine::Point expected) {
                const engine::Point place = director.glView()->toScene({x, y});
                EXPECT_NEAR(place.x, expected.x, 1) << what;
                EXPECT_NEAR(place.y, expected.y, 1) << what;
            };
            const auto shownLeft = static_cast<float>(left);
            const auto shownTop = static_cast<float>(window.height - bottom - shownHeight); // The window's y runs down.
            expectTouches(shownLeft, shownTop, {0, scene.height});
            expectTouches(shownLeft + static_cast<float>(shownWidth), shownTop + static_cast<float>(shownHeight),
                          {scene.width, 0});
        }
        resize(kStartSize);
    }

    Director& director = Director::instance();
};

TEST_F(ResizedWindow, EveryScreenKeepsItsStartingFitBetweenTheSameBars) {
    client.run("wait Button_WeiXinLogon");
    expectFittedAsAtStart("the login screen");
    client.signIn();
    client.run("wait Button_Show_Create_Private");
    expectFittedAsAtStart("home");
    client.createRoom();
    expectFittedAsAtStart("the table");
}

} // namespace
