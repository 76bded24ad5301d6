/*
 * Counts each request before asking glibc to trim the heap; with other C libraries the count is
 * all that changes.
 */
#include "Engine/Base/Memory.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

std::atomic<std::size_t> releases{0};

} // namespace

void releaseFreedMemory() {
    ++releases;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::size_t freedMemoryReleases() {
    return releases;
}

} // namespace engine
