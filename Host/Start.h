// Brings the client up on the desktop, as far as the point where its frames can run.
#pragma once

#include "Host/Options.h"

namespace engine {
class Application;
}

namespace host {

enum class Display { Window, Offscreen };

/// Reads the config file, sets the platform up and calls the start hook. Null, after one error line, when the config
/// or the profile is of no use.
engine::Application* start(const Options& options, Display display);

} // namespace host
