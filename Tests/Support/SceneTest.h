// A running scene without a window, on a clock that the test steps.
#pragma once

#include "Engine/Scene/Director.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

inline constexpr float kFrame = 1.0F / 60;

void runFrames(int count, float dt = kFrame);
void runSeconds(float seconds);

/// Touches through the real input path, in window points.
void tap(engine::Point place);
void tap(const engine::Node* node);
void drag(engine::Point from, engine::Point to);

class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene->addChild(node, zOrder);
        return node;
    }

    LogCapture log;
    engine::Scene* const scene = engine::Scene::create();
    engine::InputDispatcher& input = engine::Director::instance().input();
};

namespace engine {
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine
