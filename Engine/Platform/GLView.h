// The surface that the scene is drawn on, with its GL context.
#pragma once

#include "Engine/Graphics/Renderer.h"

namespace engine {

/// The least number of bits that a pixel has for each purpose.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
};

/// What the host decides about the view.
struct ViewOptions {
    /// In points. A window of another size shows them scaled, between black bars.
    Size size{1280, 720};
    /// An offscreen view needs no display, and makes its GL context only when a frame is drawn.
    bool offscreen = true;
};

class GLView {
public:
    /// For the views made from now on.
    static void setOptions(const ViewOptions& options);
    /// Opens the window and its GL context on the calling thread, which must be the one that draws and reads the
    /// window's events. Null, and one log line, when the window cannot be opened.
    static std::unique_ptr<GLView> create(std::string name);

    GLView(std::string name, const ViewOptions& options);
    ~GLView();

    const std::string& name() const { return m_name; }
    /// What the desktop shows in the window's title bar; empty until the window has opened.
    std::string title() const;
    Size size() const { return m_options.size; }

    /// Has `paint` draw a frame. False when there can be no GL context, which is logged once.
    bool draw(const std::function<void(Renderer&)>& paint);
    bool hasFailed() const { return m_failed; }
    const Renderer& renderer() const { return m_renderer; }
    Renderer& renderer() { return m_renderer; }
    /// Shows the frame that was drawn.
    void present();

    /// In the desktop's units, as are the places that toScene() takes. Those count from the window's top left.
    Size windowSize() const;
    Point toScene(Point inWindow) const;
    /// Takes text from the keyboard and the input method, which shows its candidates by the area; or stops with none.
    void setTextInputArea(const std::optional<Rect>& area);

    /// Replaces a GL context that was lost, and posts kRendererRecreatedEvent.
    void recreateContext();

private:
    struct Surface;

    bool ensureOpen();
    bool initialiseVideo() const;
    std::unique_ptr<Surface> openWindow() const;
    Transform sceneToWindow() const;
    PixelRect viewport(PixelSize surfaceSize) const;

    std::string m_name;
    ViewOptions m_options;
    std::unique_ptr<Surface> m_surface;
    Renderer m_renderer;
    std::optional<Rect> m_textInputArea;
    bool m_failed = false;
};

} // namespace engine
