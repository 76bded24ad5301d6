// Owns the running scene and moves it through time, a frame at a time, and draws it on the view.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Scene/Layer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class GLView;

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
    void startAnimation() {
        m_animating = true;
        m_needsDrawing = true;
    }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }

    /// Asks the frame loop to finish, which ends the application.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// The same, for an application that cannot go on: its process ends with a failure status.
    void endInFailure() {
        m_ended = true;
        m_failed = true;
    }
    bool hasFailed() const { return m_failed; }

    /// Lets one frame's time pass, without drawing: the actions, the scheduler, then the release pool.
    void advance(float dt);
    /// The length of the current frame in seconds.
    float frameTime() const { return m_frameTime; }

    /// Null until one is set; all but drawing works without. Setting one takes its size as the window size.
    GLView* glView() const { return m_view.get(); }
    void setGLView(std::unique_ptr<GLView> view);

    /// Whether the frame rate and the number of draw calls are shown in a corner. They change every frame.
    bool showsStatistics() const { return m_showsStatistics; }
    void setShowsStatistics(bool shows) { m_showsStatistics = shows; }

    /// Whether the next frame could look other than the last one shown. Whatever can change a pixel says so: a node,
    /// the scene, the view, the window; only a frame that is shown clears it.
    bool needsDrawing() const { return m_needsDrawing || m_showsStatistics; }
    void setNeedsDrawing() { m_needsDrawing = true; }

    /// Draws the scene as it stands and shows it.
    void drawFrame();
    /// As drawFrame(), but only when the frame needs drawing: a screen on which nothing moves costs no drawing.
    void drawFrameIfNeeded();
    /// How many frames have been shown.
    std::uint64_t framesShown() const { return m_framesShown; }
    /// Draws the scene as it stands and reads it back; none without a view that can draw.
    std::optional<Image> snapshot();
    /// While on, every frame that is shown is read back first, as it goes to the window: what a player sees, which may
    /// be older than what snapshot() draws afresh.
    void keepShownFrames(bool keep) {
        m_keepsShownFrames = keep;
        m_shownFrame.reset();
    }
    /// The last frame shown while they were kept.
    const std::optional<Image>& lastShownFrame() const { return m_shownFrame; }
    /// During the next frame saves a snapshot as PNG, under a full path or a name in the writable directory, and then
    /// reports with the full path.
    using CaptureCallback = std::function<void(bool saved, const std::string& path)>;
    void captureScreen(const std::string& file, CaptureCallback completion);

private:
    Director();
    ~Director();

    bool drawScene();
    void drawStatistics(Renderer& renderer) const;

    std::unique_ptr<GLView> m_view;
    Strong<Scene> m_scene;
    InputDispatcher m_input;
    Size m_windowSize{1280, 720};
    float m_frameInterval = 1.0F / 60;
    float m_frameTime = 0;
    int m_drawCalls = 0; ///< Of the last frame that was shown.
    std::uint64_t m_framesShown = 0;
    bool m_needsDrawing = true;
    bool m_animating = true;
    bool m_ended = false;
    bool m_failed = false;
    bool m_showsStatistics = false;
    bool m_keepsShownFrames = false;
    std::optional<Image> m_shownFrame;
};

} // namespace engine
