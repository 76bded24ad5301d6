// Passes what happens to the window on to the application and the scene.
#pragma once

namespace engine {

class Application;

/// Handles the events that are waiting. The director must have a view.
void dispatchWindowEvents(Application& application);

} // namespace engine
