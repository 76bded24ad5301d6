#include "Engine/Storage/Files.h"

#include "Engine/Storage/OpenFile.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string withFinalSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string executableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

Files& Files::instance() {
    static auto* const files = new Files;
    return *files;
}

Files::Files() : m_searchFolders{executableFolder() + "Resources/"} {}

void Files::addSearchFolder(const std::string& folder) {
    std::error_code error;
    m_searchFolders.insert(m_searchFolders.begin(), withFinalSlash(fs::absolute(folder, error)));
}

void Files::removeSearchFolder(const std::string& folder) {
    std::error_code error;
    std::erase(m_searchFolders, withFinalSlash(fs::absolute(folder, error)));
}

bool Files::setWritableDirectory(const std::string& directory) {
    std::error_code error;
    const fs::path path = fs::absolute(directory, error);
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (!fs::is_directory(path, error) || ::access(path.c_str(), W_OK) != 0) return false;
    m_writableDirectory = withFinalSlash(path);
    return true;
}

std::optional<std::string> Files::find(std::string_view name) const {
    if (name.starts_with('/')) {
        if (std::string path(name); isFile(path)) return path;
        return std::nullopt;
    }
    for (std::string path : m_searchFolders)
        if (isFile(path.append(name))) return path;
    return std::nullopt;
}

std::string Files::fullPath(std::string_view name) const {
    return find(name).value_or(std::string(name));
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    const OpenFile file(*path);
    std::string bytes;
    if (!file.isOpen() || !file.readAt(0, file.size(), bytes)) return std::nullopt;
    return bytes;
}

std::optional<Files::Edges> Files::readEdges(std::string_view name, std::size_t head, std::size_t tail) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    const OpenFile file(*path);
    if (!file.isOpen()) return std::nullopt;
    Edges edges;
    const std::size_t tailLength = std::min(tail, file.size());
    if (!file.readAt(0, std::min(head, file.size()), edges.head) ||
        !file.readAt(file.size() - tailLength, tailLength, edges.tail))
        return std::nullopt;
    return edges;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    // No waiting for the disk: a slider stores its value in every frame that it moves.
    const bool complete = writeAll(descriptor, bytes);
    if (::close(descriptor) == 0 && complete && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace engine
