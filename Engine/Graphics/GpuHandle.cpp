/*
 * Stamps each handle with the number of the context current at its reset, and compares the two
 * whenever the name is read.
 */
#include "Engine/Graphics/GpuHandle.h"

namespace engine {
namespace {

unsigned contextsCreated = 0;
unsigned currentContext = 0; // Numbered from 1.

} // namespace

void GpuHandle::contextCreated() {
    currentContext = ++contextsCreated;
}

void GpuHandle::contextLost() {
    currentContext = 0;
}

bool GpuHandle::hasContext() {
    return currentContext != 0;
}

void GpuHandle::reset(unsigned name, Deleter deleter) {
    // A stale name is skipped, since a newer context may use it for another object.
    if (*this) m_deleter(m_name);
    m_name = name;
    m_context = currentContext;
    m_deleter = deleter;
}

unsigned GpuHandle::name() const {
    return m_context == currentContext ? m_name : 0;
}

} // namespace engine
