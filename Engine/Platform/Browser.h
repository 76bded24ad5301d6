// The user's web browser.
#pragma once

#include <string>

namespace engine {

/// Hands the address to the desktop as one argument, without a shell. The desktop opens files and starts programs this
/// way too, so the caller makes sure that it is a web address.
void openInBrowser(const std::string& url);

} // namespace engine
