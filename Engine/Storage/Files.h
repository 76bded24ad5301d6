// Finds and reads the packaged resources, and writes into the one directory that the client may change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A name is an absolute path, or one relative to a search folder. At first the only search folder is "Resources"
/// beside the executable. Nothing here logs: what a missing file means is the caller's to say.
class Files {
public:
    static Files& instance();

    /// The folder is searched before those already known.
    void addSearchFolder(const std::string& folder);
    void removeSearchFolder(const std::string& folder);

    /// Ends with a slash. Empty until the host has chosen one.
    const std::string& writableDirectory() const { return m_writableDirectory; }
    /// Creates the directory, for its owner only, unless it exists. False, with nothing changed, when that fails.
    bool setWritableDirectory(const std::string& directory);

    enum class Hold { Held, InUse, Failed };
    /// Keeps the writable directory for this process alone until it ends, however it ends: another process that asks
    /// for it meanwhile is told that it is in use. Asked again in the same process, it answers Held.
    Hold holdWritableDirectory();
    /// Removes the temporary files of writes that an earlier run could not finish. Only for a directory that this
    /// process holds, since another's writes may be under way.
    void removeUnfinishedWrites() const;

    /// Where the file is; the name itself when no search folder has it.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// All the bytes of the file.
    std::optional<std::string> read(std::string_view name) const;
    /// The first `head` and the last `tail` bytes of the file, which overlap in a short one, without reading the
    /// rest: enough to tell what a large file is.
    struct Edges {
        std::string head;
        std::string tail;
    };
    std::optional<Edges> readEdges(std::string_view name, std::size_t head, std::size_t tail) const;

    /// Replaces the file in one step, so that a kill leaves its old or its new content. Only its owner can read it.
    static bool write(const std::string& path, std::string_view bytes);

private:
    Files();

    std::optional<std::string> find(std::string_view name) const;

    std::vector<std::string> m_searchFolders;
    std::string m_writableDirectory;
    std::string m_heldDirectory;
};

} // namespace engine
