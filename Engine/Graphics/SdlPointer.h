// Ownership of SDL's objects. For the engine's own sources only.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

} // namespace engine
