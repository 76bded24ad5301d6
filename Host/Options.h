// The command line of the desktop client.
#pragma once

#include "Engine/Base/Geometry.h"

#include <string>
#include <variant>

namespace host {

struct Options {
    std::string configFile;
    std::string profile; ///< The writable directory.
    std::string user;    ///< Who the desktop's WeChat sign-in answers as.
    engine::Size size{1280, 720};
};

/// The options; or, once the help or a mistake has been printed, the status to exit with.
std::variant<Options, int> parseOptions(int argc, const char* const* argv, const std::string& description);

} // namespace host
