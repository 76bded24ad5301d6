/*
 * Holds an SDL window with its OpenGL ES context and fits the scene into it, centred and at one
 * scale for both axes. Opening runs from ensureOpen() through initialiseVideo() to openWindow(),
 * at once for a visible window and at the first draw() for an offscreen one. It is tried a single
 * time: m_failed then stays set and draw() returns false. viewport() places the scene in pixels
 * for drawing, while sceneToWindow() does the same in window units for touches and text input.
 */
#include "Engine/Platform/GLView.h"

#include "Engine/Base/EventBus.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Numeric.h"
#include "Engine/Graphics/SdlPointer.h"
#include "Engine/Platform/Application.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

ViewOptions currentOptions;

void requestContext(const SurfaceAttributes& attributes) {
    const std::initializer_list<std::pair<SDL_GLattr, int>> settings{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.redBits},
        {SDL_GL_GREEN_SIZE, attributes.greenBits},
        {SDL_GL_BLUE_SIZE, attributes.blueBits},
        {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
        {SDL_GL_DEPTH_SIZE, attributes.depthBits},
        {SDL_GL_STENCIL_SIZE, attributes.stencilBits}};
    // SDL reads these when it makes the window and the context, so they must be set before
    // openWindow() runs.
    for (const auto& [name, value] : settings)
        SDL_GL_SetAttribute(name, value);
}

// Has to run before the video subsystem starts, which is when SDL picks its driver.
void setHints(bool offscreen) {
    if (offscreen) {
        // Override priority beats a driver named in the environment; the plain hints below give
        // way to an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn SIGINT and SIGTERM into events, which nobody reads without a window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With these two off, a finger does not arrive a second time as a mouse, nor the mouse as a
    // finger, so one press is not dispatched twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

/// With no display SDL falls back on drawing offscreen, where a player would wait for the window for ever.
bool hasFallenBackOffscreen() {
    // The hint is null only when neither the code nor the environment named a driver, so an
    // offscreen driver that was asked for does not count as a fallback.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// A window that would not fit on the desktop starts smaller.
PixelSize firstWindowSize(const ViewOptions& options) {
    const auto [width, height] = options.size;
    float scale = 1;
    // The scale starts at 1 and can only shrink: 1280 by 720 on a usable area of 1024 by 700 takes
    // min(1, 0.8, 0.97) = 0.8 and opens at 1024 by 576.
    if (SDL_Rect desktop; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = std::min({scale, desktop.w / width, desktop.h / height});
    return {roundTo(width * scale), roundTo(height * scale)};
}

} // namespace

// Owns the window and its context, and tells GpuHandle whenever a context comes or goes. The
// destructor drops the context before the members are destroyed, so the window outlives it.
struct GLView::Surface {
    ~Surface() { dropContext(); }

    /// Leaves the new context current on the calling thread.
    bool makeContext() {
        context.reset(SDL_GL_CreateContext(window.get()));
        if (context) GpuHandle::contextCreated();
        return context != nullptr;
    }

    void dropContext() {
        if (context) GpuHandle::contextLost();
        context.reset();
    }

    // Takes SDL's measuring function, since the drawable size in pixels and the window size in
    // desktop units differ on a high-density display.
    PixelSize size(void (*measure)(SDL_Window*, int*, int*)) const {
        PixelSize result;
        measure(window.get(), &result.width, &result.height);
        return result;
    }

    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<void, SDL_GL_DeleteContext> context;
};

void GLView::setOptions(const ViewOptions& options) {
    currentOptions = options;
}

std::unique_ptr<GLView> GLView::create(std::string name) {
    auto view = std::make_unique<GLView>(std::move(name), currentOptions);
    // An offscreen view is returned unopened, so its failure shows only at the first draw(); a
    // window that fails to open gives null here.
    return currentOptions.offscreen || view->ensureOpen() ? std::move(view) : nullptr;
}

GLView::GLView(std::string name, const ViewOptions& options) : m_name(std::move(name)), m_options(options) {}

GLView::~GLView() = default;

std::string GLView::title() const {
    return m_surface ? SDL_GetWindowTitle(m_surface->window.get()) : "";
}

bool GLView::ensureOpen() {
    // A failure is remembered, so later frames neither try again nor repeat the log line.
    if (!m_surface && !m_failed) {
        m_surface = initialiseVideo() ? openWindow() : nullptr;
        m_failed = !m_surface;
        if (m_surface) SDL_StopTextInput(); // It is on at first, and an input method would then take the keys.
    }
    return !m_failed;
}

bool GLView::initialiseVideo() const {
    setHints(m_options.offscreen);
    // The fallback check must come second: there is a current driver to name only once the
    // initialisation has succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || hasFallenBackOffscreen()) {
        logError("Cannot open a window: there is no display");
        return false;
    }
    const Application* const application = Application::current();
    requestContext(application ? application->surfaceAttributes() : SurfaceAttributes{});
    return true;
}

std::unique_ptr<GLView::Surface> GLView::openWindow() const {
    // The driver stays loaded until the process ends: unloading it would leak what it holds in its globals.
    SDL_GL_LoadLibrary(nullptr);

    auto surface = std::make_unique<Surface>();
    const auto [width, height] = firstWindowSize(m_options);
    surface->window.reset(SDL_CreateWindow(m_name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                           height,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!surface->window || !surface->makeContext()) {
        logError("Cannot open a window with OpenGL ES 2.0: %s", SDL_GetError());
        return nullptr;
    }
    return surface;
}

// On a surface of 1920 by 1200, a scene of 1280 by 720 takes scale min(1.5, 1.67) = 1.5 and fills
// 1920 by 1080, with bars of 60 above and below. The minimum of 1 keeps the viewport from being
// empty on a tiny surface.
PixelRect GLView::viewport(PixelSize surfaceSize) const {
    const float scale = std::min(surfaceSize.width / size().width, surfaceSize.height / size().height);
    const int width = std::max(roundTo(size().width * scale), 1);
    const int height = std::max(roundTo(size().height * scale), 1);
    return {(surfaceSize.width - width) / 2, (surfaceSize.height - height) / 2, width, height};
}

bool GLView::draw(const std::function<void(Renderer&)>& paint) {
    if (!ensureOpen()) return false;
    m_renderer.beginFrame(size(), viewport(m_surface->size(SDL_GL_GetDrawableSize)));
    paint(m_renderer);
    m_renderer.finishFrame();
    return true;
}

void GLView::present() {
    if (m_surface) SDL_GL_SwapWindow(m_surface->window.get());
}

Size GLView::windowSize() const {
    if (!m_surface) return size();
    const auto [width, height] = m_surface->size(SDL_GetWindowSize);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Turns y over, since the scene counts it upwards and the window downwards. For a scene of 1280 by
// 720 in a window of 1920 by 1200, the scale is 1.5 and the scene's origin lands at (0, 600 +
// 540), 60 above the window's bottom edge.
Transform GLView::sceneToWindow() const {
    const Size window = windowSize();
    const float scale = std::min(window.width / size().width, window.height / size().height);
    const Point halfScene = size().centre() * scale;
    return {{scale, 0}, {0, -scale}, window.centre() + Point{-halfScene.x, halfScene.y}};
}

Point GLView::toScene(Point inWindow) const {
    // A window without width or height makes the scale zero, which cannot be inverted; the place
    // then comes back unchanged.
    return sceneToWindow().inverse().value_or(Transform{}).apply(inWindow);
}

void GLView::setTextInputArea(const std::optional<Rect>& area) {
    // Called every frame, so an unchanged area ends here. Without a surface the area is not stored
    // either, and so still reaches SDL once the window is open.
    if (!m_surface || std::exchange(m_textInputArea, area) == area) return;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const auto [origin, extent] = sceneToWindow().bounds(*area);
    SDL_Rect rect{roundTo(origin.x), roundTo(origin.y), roundTo(extent.width), roundTo(extent.height)};
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void GLView::recreateContext() {
    if (!m_surface) return;
    // The old context goes first, so that GpuHandle hears of the loss before it hears of the new
    // context.
    m_surface->dropContext();
    if (m_surface->makeContext()) {
        Director::instance().setNeedsDrawing();
        EventBus::instance().post(kRendererRecreatedEvent);
    } else {
        logError("Cannot make a new GL context: %s", SDL_GetError());
        // The error is logged before this, as closing the window could replace SDL's message. With
        // m_failed set, ensureOpen() does not open another window.
        m_surface.reset();
        m_failed = true;
    }
}

} // namespace engine
