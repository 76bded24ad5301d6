// The keys and passwords of one run. They come from the system's randomness, whatever seeds the games.
#pragma once

#include "GameLib/Platform/Deployment.h"

namespace standin {

CipherConstants randomCipher();

/// Lowercase letters and digits.
std::string randomToken(std::size_t length);

} // namespace standin
