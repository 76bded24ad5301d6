/*
 * Finds files by name, reads them whole or only at their ends, and writes by way of a temporary
 * file. Reads and existence checks go through find(), whereas write() takes its path as given,
 * without the search folders or the writable directory. The writable directory needs an order of
 * calls: it is set, then held, and only then cleared of unfinished writes, since the clearing does
 * nothing for a directory that is not held.
 */
#include "Engine/Storage/Files.h"

#include "Engine/Storage/OpenFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The file whose lock keeps the writable directory. Its lock goes with the process, so a killed one leaves none.
constexpr const char* kLockFile = ".lock";
/// What the name of a file being written ends with, before it takes the file's own name: six letters and digits.
constexpr std::string_view kTemporaryEnd = ".XXXXXX";

/// As a write names its temporary file: the name of a file, which has an extension, and the end above.
bool isTemporaryName(std::string_view name) {
    if (name.size() <= kTemporaryEnd.size()) return false;
    const std::string_view end = name.substr(name.size() - kTemporaryEnd.size());
    const std::string_view file = name.substr(0, name.size() - kTemporaryEnd.size());
    // "save.dat.a1B2c3" splits into "save.dat" and ".a1B2c3" and passes; "save.a1B2c3" fails,
    // because "save" has no extension.
    return end.front() == '.' &&
           std::all_of(end.begin() + 1, end.end(), [](unsigned char c) { return std::isalnum(c); }) &&
           file.find('.') != std::string_view::npos && !file.starts_with('.') && !file.ends_with('.');
}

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
        // An interrupted call falls through both tests and is tried again; after a short one, only
        // the rest is written.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

Files& Files::instance() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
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
    // True only when the directory is new, so one that existed keeps its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (!fs::is_directory(path, error) || ::access(path.c_str(), W_OK) != 0) return false;
    m_writableDirectory = withFinalSlash(path);
    return true;
}

Files::Hold Files::holdWritableDirectory() {
    if (m_writableDirectory.empty()) return Hold::Failed;
    // A second open would get a lock of its own and collide with the first even within this
    // process, so the answer comes from memory.
    if (m_heldDirectory == m_writableDirectory) return Hold::Held;
    const std::string path = m_writableDirectory + kLockFile;
    // Left open to the end of the process on purpose: closing it would let go of the lock.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return Hold::Failed;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Read before close(), which may overwrite errno.
        const bool inUse = errno == EWOULDBLOCK;
        ::close(descriptor);
        return inUse ? Hold::InUse : Hold::Failed;
    }
    m_heldDirectory = m_writableDirectory;
    return Hold::Held;
}

void Files::removeUnfinishedWrites() const {
    if (m_heldDirectory.empty() || m_heldDirectory != m_writableDirectory) return;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(m_heldDirectory, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from the walk's own error, so that one entry that cannot be examined or
        // removed does not end the loop.
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && isTemporaryName(entry->path().filename().native()))
            fs::remove(entry->path(), ignored);
    }
}

std::optional<std::string> Files::find(std::string_view name) const {
    if (name.starts_with('/')) {
        if (std::string path(name); isFile(path)) return path;
        return std::nullopt;
    }
    // Each folder is copied because append() changes it; the first with the file wins, so later
    // additions hide earlier ones.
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
    // Cut to the file's size so that the start of the tail cannot fall below zero. With 10 bytes,
    // a head of 8 and a tail of 4, the tail starts at 6.
    const std::size_t tailLength = std::min(tail, file.size());
    if (!file.readAt(0, std::min(head, file.size()), edges.head) ||
        !file.readAt(file.size() - tailLength, tailLength, edges.tail))
        return std::nullopt;
    return edges;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    std::string temporary = path + std::string(kTemporaryEnd);
    // Creates the file beside its target, since rename() replaces in one step only within one file
    // system.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    // No waiting for the disk: a slider stores its value in every frame that it moves.
    const bool complete = writeAll(descriptor, bytes);
    // close() comes first in the condition so that the descriptor is released even after a failed
    // write.
    if (::close(descriptor) == 0 && complete && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace engine
