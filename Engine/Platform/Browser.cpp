/*
 * Asks SDL to open the address; a failure is only logged, so the caller gets no result.
 */
#include "Engine/Platform/Browser.h"

#include "Engine/Base/Log.h"

#include <SDL.h>

namespace engine {

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logInfo("No browser: %s", SDL_GetError());
}

} // namespace engine
