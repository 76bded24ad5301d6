// A scene for widgets, with a few plain images of 100 x 40 named after their colours.
#pragma once

#include "Tests/Support/PictureTest.h"
#include "Tests/Support/TempDirectory.h"

class UiTest : public PictureTest {
protected:
    static constexpr engine::Rgb kGreen{0, 255, 0};
    static constexpr engine::Rgb kBlue{0, 0, 255};

    UiTest() : PictureTest({640, 400}) {
        for (const auto& [name, color] :
             {std::pair{"red.png", engine::kRed}, {"green.png", kGreen}, {"blue.png", kBlue}})
            engine::Image({100, 40}, engine::withAlpha(color, engine::kOpaque)).savePng(files.path(name));
    }

    template <class T>
    T* addAt(engine::Point place, T* node) {
        node->setPosition(place);
        return add(node);
    }

    /// Draws a frame.
    engine::Rgb colorAt(engine::Point place) {
        draw();
        return pixel(static_cast<int>(place.x), static_cast<int>(place.y));
    }

    TestFiles files;
};
