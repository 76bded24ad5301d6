// The life cycle of the program, and the frame loop that runs it.
#pragma once

#include "Engine/Platform/GLView.h"

#include <chrono>

namespace engine {

/// The program derives its delegate from this and makes one. The host then calls run(), or calls launch(), moves the
/// Director through the frames itself and calls close() before the process ends.
class Application {
public:
    /// Null while there is none.
    static Application* current();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Gives the director its view and first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// False when the delegate fails or leaves the director without a view.
    bool launch();
    /// Launches, then runs frames in real time, with sound, until the director ends, the window is closed or the
    /// process is asked to stop. Returns the exit status: a failure when the launch or the window failed, or the
    /// director ended in failure.
    int run();
    /// After launch(), runs frames in real time as run() does, but without sound and for so long at most: for
    /// measuring the client as a player runs it.
    void runFor(std::chrono::duration<float> period);
    /// Closes the sound output and the view, as run() does once its frames end. False when the window could not
    /// open.
    bool close();

    /// Each tells the delegate, unless the application is there already.
    void enterBackground();
    void enterForeground();

protected:
    Application();

private:
    bool m_inBackground = false;
};

} // namespace engine
