// Writes the config file that points a client at this run of the stand-in.
#pragma once

#include "GameLib/Platform/Deployment.h"

#include <filesystem>

namespace standin {

/// As writePrivateFile() writes it.
void writeConfig(const Deployment& deployment, const std::filesystem::path& file);

} // namespace standin
