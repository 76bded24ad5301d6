// The smaller copies of a picture that a texture drawn reduced samples from, made on the processor from pixels at hand.
// A driver asked to make them itself may first compile shaders for the purpose, as a software renderer does, in the
// frame that first draws the picture reduced.
#pragma once

#include "Engine/Graphics/Image.h"

namespace engine {

/// Half the size each way, but at least a pixel; each pixel the mean of the two by two that it covers.
Image halved(const Image& image);

/// Sends every level below the first, down to a single pixel, to the texture bound to GL_TEXTURE_2D, whose first
/// level `image` is.
void uploadSmallerLevels(const Image& image);

} // namespace engine
