#include "Engine/Base/SharedLibrary.h"

#include "Engine/Base/Log.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file, const char* purpose) : m_file(file), m_handle(dlopen(file, RTLD_NOW)) {
    if (!m_handle) logInfo("No %s, as %s cannot be loaded: %s", purpose, file, dlerror());
}

void* SharedLibrary::symbol(const char* name) const {
    if (!m_handle) return nullptr;
    void* const found = dlsym(m_handle, name);
    if (!found) logError("%s has no %s", m_file, name);
    return found;
}

} // namespace engine
