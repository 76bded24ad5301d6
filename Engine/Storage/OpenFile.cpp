#include "Engine/Storage/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

OpenFile::OpenFile(const std::string& path) : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (m_descriptor >= 0 && ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode))
        m_size = static_cast<std::size_t>(status.st_size);
}

OpenFile::~OpenFile() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

bool OpenFile::readAt(std::size_t offset, std::span<char> bytes) const {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got =
            ::pread(m_descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool OpenFile::readAt(std::size_t offset, std::size_t length, std::string& bytes) const {
    bytes.resize(length);
    return readAt(offset, std::span(bytes));
}

void OpenFile::readAhead() const {
    if (isOpen()) ::posix_fadvise(m_descriptor, 0, 0, POSIX_FADV_WILLNEED);
}

std::unique_ptr<CachedFile> CachedFile::open(const std::string& path) {
    std::unique_ptr<CachedFile> file(new CachedFile(path));
    if (!file->m_file.isOpen()) return nullptr;
    // Its blocks are wanted in an order that the system cannot guess, each of them waiting for the disk if it is not
    // in the cache yet.
    file->m_file.readAhead();
    return file;
}

std::size_t CachedFile::read(std::size_t offset, std::span<char> bytes) {
    if (offset >= size()) return 0;
    bytes = bytes.first(std::min(bytes.size(), size() - offset));
    // What is more than a block long is read as it stands: it is not read in small pieces again.
    if (bytes.size() >= kBlockBytes) {
        ++m_fileReads;
        return m_file.readAt(offset, bytes) ? bytes.size() : 0;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t at = offset + done;
        const Block* const found = block(at / kBlockBytes);
        if (!found) break;
        const std::size_t start = at % kBlockBytes;
        const std::size_t length = std::min(bytes.size() - done, found->bytes.size() - start);
        std::memcpy(bytes.data() + done, found->bytes.data() + start, length);
        done += length;
    }
    return done;
}

const CachedFile::Block* CachedFile::block(std::size_t index) {
    ++m_uses;
    const auto kept = std::ranges::find(m_blocks, index, &Block::index);
    if (kept != m_blocks.end()) {
        kept->lastUse = m_uses;
        return &*kept;
    }

    Block* slot = nullptr;
    if (m_blocks.size() < kBlocksKept)
        slot = &m_blocks.emplace_back();
    else
        slot = &*std::ranges::min_element(m_blocks, {}, &Block::lastUse);
    const std::size_t start = index * kBlockBytes;
    slot->bytes.resize(std::min(kBlockBytes, size() - start));
    ++m_fileReads;
    if (!m_file.readAt(start, std::span(slot->bytes))) {
        // Not kept: a block that could not be read is tried again the next time.
        slot->lastUse = 0;
        slot->index = static_cast<std::size_t>(-1);
        return nullptr;
    }
    slot->index = index;
    slot->lastUse = m_uses;
    return slot;
}

} // namespace engine
