// A scene for widgets, with a few plain images of 100 x 40 named after their colours.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Platform/GLView.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TempDirectory.h"

#include <gmock/gmock.h>

class UiTest : public SceneTest {
protected:
    static constexpr engine::Rgb kGreen{0, 255, 0};
    static constexpr engine::Rgb kBlue{0, 0, 255};

    UiTest() {
        for (const auto& [name, color] :
             {std::pair{"red.png", engine::kRed}, {"green.png", kGreen}, {"blue.png", kBlue}})
            engine::Image({100, 40}, engine::withAlpha(color, engine::kOpaque)).savePng(files.path(name));
    }
    ~UiTest() override { engine::Director::instance().setGLView(nullptr); }

    template <class T>
    T* addAt(engine::Point place, T* node) {
        node->setPosition(place);
        return add(node);
    }

    /// Draws a frame.
    static engine::Rgb colorAt(engine::Point place) {
        engine::Director& director = engine::Director::instance();
        if (!director.glView()) director.setGLView(engine::GLView::create("test"));
        const engine::Image frame = director.snapshot().value();
        return frame.at(static_cast<int>(place.x), frame.height() - 1 - static_cast<int>(place.y)).rgb();
    }

    TestFiles files;
};
