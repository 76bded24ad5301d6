// A view whose GL context opens on a worker while the main thread builds the first screen.
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Label.h"
#include "Engine/Platform/GLView.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace {

using WindowAheadTest = SceneTest;

TEST_F(WindowAheadTest, WhatTheMainThreadBuiltMeanwhileIsDrawnInTheFirstFrame) {
    GLView::setOptions({.size = {100, 100}, .offscreen = true, .opensAhead = true});
    Director& director = Director::instance();
    director.setGLView(GLView::create("test"));
    ASSERT_TRUE(director.glView()->isOpening());

    // Text is measured and laid out while the driver loads.
    for (int i = 0; i < 20; ++i) {
        Label* const label = add(Label::create("胡了 " + std::to_string(i), "", 12));
        label->setPosition({50, 5.0F * static_cast<float>(i)});
    }
    add(ColorLayer::create({0, 0, 255, 255}, {20, 100}));
    const std::optional<Image> frame = director.snapshot();
    director.setGLView(nullptr);

    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->at(10, 50).rgb(), (Rgb{0, 0, 255}));
    int lit = 0;
    for (int y = 0; y < frame->height(); ++y)
        lit += frame->at(60, y).rgb() != kBlack ? 1 : 0;
    EXPECT_GT(lit, 0) << "no text";
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
