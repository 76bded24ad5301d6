// Reads the JSON file that ties the client to one deployment.
#pragma once

#include "GameLib/Platform/Deployment.h"

#include <stdexcept>
#include <string>

namespace host {

/// One line that names the file and the key at fault. It never shows a value, since most of them are secrets.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws ConfigError. A relative "ca_file" is taken from the folder of the config file.
Deployment readConfigFile(const std::string& path);

} // namespace host
