/*
 * Opens libraries with dlopen once for the process, on whichever thread first claims the work. The
 * claim moves the state from NotStarted to Loading under the mutex; run() then opens and binds
 * without holding it, and takes it again to publish the outcome and wake the threads that wait in
 * load().
 */
#include "Engine/Base/SharedLibrary.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Workers.h"

#include <dlfcn.h>

#include <vector>

namespace engine {
namespace {

struct Declared {
    std::mutex mutex;
    std::vector<SharedLibrary*> libraries;
};

/// Never destroyed, as the libraries in it are not.
Declared& declared() {
    static auto* const instance = new Declared; // NOLINT(cppcoreguidelines-owning-memory)
    return *instance;
}

} // namespace

void* Symbols::find(const char* name) const {
    if (!m_handle) return nullptr;
    void* const found = dlsym(m_handle, name);
    if (!found) logError("%s has no %s", m_file, name);
    return found;
}

SharedLibrary::SharedLibrary(const char* file, const char* purpose, bool (*worthLoadingAhead)())
    : m_file(file), m_purpose(purpose), m_worthLoadingAhead(worthLoadingAhead) {
    const std::scoped_lock lock(declared().mutex);
    declared().libraries.push_back(this);
}

void SharedLibrary::loadEveryOneAhead() {
    std::vector<SharedLibrary*> libraries;
    {
        // The list is copied, so that neither the callbacks nor the loading hold this lock while
        // another library may be registering itself.
        const std::scoped_lock lock(declared().mutex);
        libraries = declared().libraries;
    }
    for (SharedLibrary* library : libraries)
        if (!library->m_worthLoadingAhead || library->m_worthLoadingAhead()) library->loadAhead();
}

void SharedLibrary::loadAhead() {
    const std::scoped_lock lock(m_mutex);
    if (claim()) runAside([this] { run(); });
}

bool SharedLibrary::hasLoaded() const {
    const std::scoped_lock lock(m_mutex);
    return m_state == State::Loaded;
}

bool SharedLibrary::load() {
    std::unique_lock lock(m_mutex);
    if (claim()) {
        // run() locks the same mutex to publish its outcome, and a std::mutex cannot be locked
        // twice by one thread.
        lock.unlock();
        run();
        lock.lock();
    }
    m_loaded.wait(lock, [this] { return m_state == State::Loaded; });
    return m_found;
}

bool SharedLibrary::claim() {
    if (m_state != State::NotStarted) return false;
    m_state = State::Loading;
    return true;
}

void SharedLibrary::run() {
    void* const handle = dlopen(m_file, RTLD_NOW);
    if (!handle) logInfo("No %s, as %s cannot be loaded: %s", m_purpose, m_file, dlerror());
    // A null handle skips start(), so a missing library also ends as Loaded, with m_found false,
    // and is not tried again.
    const bool found = handle && start(Symbols(m_file, handle));
    const std::scoped_lock lock(m_mutex);
    m_found = found;
    m_state = State::Loaded;
    m_loaded.notify_all();
}

} // namespace engine
