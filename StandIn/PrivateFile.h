// The files that the stand-in writes for its owner: the config that points a client at it, and the certificate that
// the client is to trust. Each is replaced whole, and only what the stand-in may replace is written.
#pragma once

#include <filesystem>
#include <string_view>

namespace standin {

/// Throws std::runtime_error unless the path names a regular file or nothing. A device, a pipe, a folder or a link
/// found there is not ours to replace.
void requireReplaceable(const std::filesystem::path& file);

/// The file appears whole, and only its owner may read it. Throws std::system_error when it cannot be written, and
/// std::runtime_error as requireReplaceable() does.
void writePrivateFile(const std::filesystem::path& file, std::string_view text);

} // namespace standin
