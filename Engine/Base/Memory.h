// What the program asks of its allocator.
#pragma once

#include <cstddef>

namespace engine {

/// Gives the pages that freed blocks left in the heap back to the system, where the allocator can. They would
/// otherwise stay with the process, waiting for blocks of the same sizes.
void releaseFreedMemory();
/// How many times that has been asked, for the tests.
std::size_t freedMemoryReleases();

} // namespace engine
