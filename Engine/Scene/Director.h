// Owns the running scene and moves it through time, a frame at a time.
#pragma once

#include "Engine/Input/InputDispatcher.h"
#include "Engine/Scene/Layer.h"

namespace engine {

class Director {
public:
    static Director& instance();

    /// In points, the unit of the scene.
    Size windowSize() const { return m_windowSize; }
    void setWindowSize(Size size) { m_windowSize = size; }

    Scene* scene() const { return m_scene; }
    /// Replaces the running scene.
    void runScene(Scene* scene);

    InputDispatcher& input() { return m_input; }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// While the animation is stopped no time passes and nothing is drawn.
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }

    /// Asks the frame loop to finish, which ends the application.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// Lets one frame's time pass, without drawing: the actions, the scheduler, then the release pool.
    void advance(float dt);
    /// The length of the current frame in seconds.
    float frameTime() const { return m_frameTime; }

private:
    Director() = default;

    Strong<Scene> m_scene;
    InputDispatcher m_input;
    Size m_windowSize{1280, 720};
    float m_frameInterval = 1.0F / 60;
    float m_frameTime = 0;
    bool m_animating = true;
    bool m_ended = false;
};

} // namespace engine
