// Reading files without the buffering of a stream, which costs a system call for every seek.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A file opened for reading, with its size, or nothing.
class OpenFile {
public:
    explicit OpenFile(const std::string& path);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Only a regular file counts.
    bool isOpen() const { return m_size.has_value(); }
    std::size_t size() const { return m_size.value_or(0); }

    /// Fills `bytes` from `offset` on. False when the file has fewer, or cannot be read.
    bool readAt(std::size_t offset, std::span<char> bytes) const;
    /// Reads `length` bytes from `offset` into `bytes`.
    bool readAt(std::size_t offset, std::size_t length, std::string& bytes) const;
    /// Has the system start reading the whole file into its cache, and returns at once.
    void readAhead() const;

private:
    int m_descriptor;
    std::optional<std::size_t> m_size;
};

/// A file that is read a few bytes at a time, all over it and mostly at the same places again, as a font is. It is
/// read a block at a time, and the blocks used last are kept.
class CachedFile {
public:
    static constexpr std::size_t kBlockBytes = 4096;
    static constexpr std::size_t kBlocksKept = 64;

    /// Null unless the path names a regular file that can be read.
    static std::unique_ptr<CachedFile> open(const std::string& path);

    std::size_t size() const { return m_file.size(); }
    /// Copies the file's bytes from `offset` into `bytes`, and says how many it copied: fewer at the file's end or
    /// where it cannot be read.
    std::size_t read(std::size_t offset, std::span<char> bytes);
    /// How many times the file itself has been read, for the tests.
    std::size_t fileReads() const { return m_fileReads; }

private:
    struct Block {
        std::size_t index = 0;
        std::uint64_t lastUse = 0;
        std::vector<char> bytes;
    };

    explicit CachedFile(const std::string& path) : m_file(path) {}
    /// Null when the block cannot be read.
    const Block* block(std::size_t index);

    OpenFile m_file;
    std::vector<Block> m_blocks;
    std::uint64_t m_uses = 0;
    std::size_t m_fileReads = 0;
};

} // namespace engine
