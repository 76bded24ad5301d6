// A shared library bound when it is first needed rather than when the program starts, so that the start does not
// wait for the loader to map and relocate what a player may never use. Its functions are those of its own header,
// called through pointers of the same types.
#pragma once

namespace engine {

class SharedLibrary {
public:
    /// Loads the library by its versioned file name. When it cannot be loaded, says once in the log what is missing
    /// for `purpose`, and finds nothing.
    SharedLibrary(const char* file, const char* purpose);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    /// The library stays loaded: what was bound from it may be used until the process ends.
    ~SharedLibrary() = default;

    /// Points `function` at the library's function `name`, or leaves it null and logs why.
    template <typename Function>
    bool bind(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;

    const char* m_file;
    void* m_handle;
};

} // namespace engine
