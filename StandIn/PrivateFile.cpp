#include "StandIn/PrivateFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace standin {

void requireReplaceable(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found || status.type() == std::filesystem::file_type::regular)
        return;
    if (error) throw std::system_error(error, "cannot write " + file.string());
    throw std::runtime_error("cannot write " + file.string() + ": something other than a regular file is there");
}

void writePrivateFile(const std::filesystem::path& file, std::string_view text) {
    requireReplaceable(file);

    // mkstemp() creates the draft for its owner only; the rename makes the file appear whole to whoever waits for it,
    // and replaces the name, never what a name might point to.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());

    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text);
    if (close(descriptor) != 0 || !written || rename(draft.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
    }
}

} // namespace standin
