// Shared libraries that the client binds by hand rather than at link time, so that the start does not wait for the
// loader to map and relocate what the first screen does not need. Each is loaded once for the process: ahead of need
// on a worker, once the first frame is up, or else by its first user. Their functions are those of their own headers,
// called through pointers of the same types.
#pragma once

#include <condition_variable>
#include <initializer_list>
#include <mutex>

namespace engine {

/// A library's file name for the major version of the headers that the client is built with.
struct VersionedFile {
    int majorVersion;
    const char* file;
};

/// The file of `majorVersion` among `files`. Headers of a major version that none of them names fail the build: the
/// file names of its library, or what its functions take, may have changed.
consteval const char* fileForMajorVersion(int majorVersion, std::initializer_list<VersionedFile> files) {
    for (const VersionedFile& known : files)
        if (known.majorVersion == majorVersion) return known.file;
    throw "the headers are of a major version whose library file is not known";
}

/// The functions of one opened library, found by name.
class Symbols {
public:
    /// Points `function` at the library's function `name`, or leaves it null and logs why.
    template <typename Function>
    bool bind(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(find(name));
        return function != nullptr;
    }

private:
    friend class SharedLibrary;
    Symbols(const char* file, void* handle) : m_file(file), m_handle(handle) {}
    void* find(const char* name) const;

    const char* m_file;
    void* m_handle;
};

/// The loading of one library, shared by every thread that uses it.
class SharedLibrary {
public:
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Has every library that has been declared, and is worth it, loaded on a worker.
    static void loadEveryOneAhead();

    /// Starts loading on a worker, unless loading has started already.
    void loadAhead();
    /// Whether loading has ended, with the library found or not; a use from now on does not wait.
    bool hasLoaded() const;

protected:
    /// `worthLoadingAhead`, where given, says whether loadEveryOneAhead() should load this one.
    SharedLibrary(const char* file, const char* purpose, bool (*worthLoadingAhead)());
    /// The library stays loaded: what was bound from it may be used until the process ends.
    virtual ~SharedLibrary() = default;

    /// Loads the library on this thread, unless that has started elsewhere, when it waits for it to end. True when
    /// the library was found, its functions bound and it was started.
    bool load();

private:
    enum class State { NotStarted, Loading, Loaded };

    /// Binds the library's functions and starts what the library needs started. Runs once, on one thread.
    virtual bool start(const Symbols& symbols) = 0;
    /// Takes the loading on, unless another thread has. Called with the lock held.
    bool claim();
    void run();

    const char* m_file;
    const char* m_purpose;
    bool (*m_worthLoadingAhead)();
    mutable std::mutex m_mutex;
    std::condition_variable m_loaded;
    State m_state = State::NotStarted;
    bool m_found = false;
};

/// A library whose functions the client calls through the pointers of `Functions`.
template <class Functions>
class Library final : public SharedLibrary {
public:
    /// Fills the functions from the library and starts it; false when something is missing or it does not start.
    using Start = bool (*)(const Symbols& symbols, Functions& functions);

    /// Made once for the process, and never destroyed: a worker may still be loading it as the process ends.
    static Library& declare(const char* file, const char* purpose, Start starting,
                            bool (*worthLoadingAhead)() = nullptr) {
        return *new Library(file, purpose, starting, worthLoadingAhead); // NOLINT(cppcoreguidelines-owning-memory)
    }

    /// Null when the library is missing, lacks a function or does not start. Waits for loading that has started.
    const Functions* functions() { return load() ? &m_functions : nullptr; }

private:
    Library(const char* file, const char* purpose, Start starting, bool (*worthLoadingAhead)())
        : SharedLibrary(file, purpose, worthLoadingAhead), m_start(starting) {}

    bool start(const Symbols& symbols) override { return m_start(symbols, m_functions); }

    Start m_start;
    Functions m_functions{};
};

} // namespace engine
