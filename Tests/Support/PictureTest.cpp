/*
 * Gives a scene test an offscreen view and looks at what was drawn there. draw() has to come
 * first: it keeps a copy of one frame, and the pixel and area queries read that copy until the
 * next draw(), whatever the scene does meanwhile. The free functions make small pictures from
 * letters and compare colours with a tolerance.
 */
#include "Tests/Support/PictureTest.h"

#include "Engine/Platform/GLView.h"

#include <map>

using namespace engine;

PictureTest::PictureTest(Size windowSize) {
    GLView::setOptions({.size = windowSize, .offscreen = true});
    Director::instance().setGLView(GLView::create("test"));
}

PictureTest::~PictureTest() {
    // This body runs before the base class's destructor, so the scene is taken down when the view
    // is already gone.
    Director::instance().setGLView(nullptr);
}

void PictureTest::draw() {
    m_frame = Director::instance().snapshot().value();
}

Rect PictureTest::litArea() const {
    // Starts beyond every pixel, so that the first lit one sets both bounds.
    Point low{INFINITY, INFINITY};
    Point high;
    for (int y = 0; y < m_frame.height(); ++y) {
        for (int x = 0; x < m_frame.width(); ++x) {
            if (pixel(x, y) == kBlack) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            // A pixel reaches to the next coordinate: a single lit one at (3, 4) gives a 1 x 1
            // area at (3, 4). So a lit pixel also lifts this corner off the origin, and a corner
            // still there means that all is black.
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return high == Point{} ? Rect{} : Rect{low, {high.x - low.x, high.y - low.y}};
}

int PictureTest::drawCalls() {
    return Director::instance().glView()->renderer().statistics().drawCalls;
}

Image pictureOf(const std::vector<std::string_view>& rows) {
    const std::map<char, Rgba> colors{{'r', {255, 0, 0}},     {'g', {0, 255, 0}}, {'b', {0, 0, 255}},
                                      {'w', {255, 255, 255}}, {'k', {0, 0, 0}},   {' ', {255, 255, 255, 0}}};
    // The first row sets the width, so there must be one. A later row that is shorter, or a letter
    // without a colour, makes at() throw.
    Image image({static_cast<int>(rows.front().size()), static_cast<int>(rows.size())});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = colors.at(rows[y].at(x));
    }
    return image;
}

Texture* textureOf(const std::vector<std::string_view>& rows) {
    Texture* const texture = Texture::create(pictureOf(rows));
    texture->setFilter(TextureFilter::Nearest);
    return texture;
}

testing::Matcher<Rgb> isAbout(Rgb expected, int tolerance) {
    const auto channel = [&](const char* name, std::uint8_t Rgb::*member) {
        // An int, so that the bounds do not wrap around: 0 with a tolerance of 2 allows -2 to 2,
        // and 255 allows 253 to 257.
        const int value = expected.*member;
        return testing::Field(name, member,
                              testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
    };
    return testing::AllOf(channel("red", &Rgb::r), channel("green", &Rgb::g), channel("blue", &Rgb::b));
}

void engine::PrintTo(Rgb color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}
