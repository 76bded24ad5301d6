#include "Engine/Base/RefCounted.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefCounted*>& releasePool() {
    static auto* const pool = new std::vector<RefCounted*>;
    return *pool;
}

} // namespace

RefCounted::~RefCounted() = default;

void RefCounted::release() {
    if (--m_references > 0) return;
    // Weak references must not reach an object whose destructors are already running.
    m_lifetime.reset();
    delete this;
}

void RefCounted::autorelease() {
    releasePool().push_back(this);
}

std::weak_ptr<void> RefCounted::lifetime() {
    if (!m_lifetime) m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

void drainReleasePool() {
    // A destructor may put further objects into the pool.
    while (!releasePool().empty()) {
        for (RefCounted* object : std::exchange(releasePool(), {}))
            object->release();
    }
}

} // namespace engine
