// Writes the config file that points a client at this run of the stand-in.
#pragma once

#include "GameLib/Platform/Deployment.h"

#include <filesystem>

namespace standin {

/// The file appears whole, and only its owner may read it. Throws std::system_error when it cannot be written.
void writeConfig(const Deployment& deployment, const std::filesystem::path& file);

} // namespace standin
