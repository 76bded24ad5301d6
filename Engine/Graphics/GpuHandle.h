// Owns an object of the GL context. Objects are lost with their context, and their handles then read as empty.
#pragma once

namespace engine {

class GpuHandle {
public:
    using Deleter = void (*)(unsigned name);

    /// Whoever makes and destroys the GL context says so here.
    static void contextCreated();
    static void contextLost();
    static bool hasContext();

    GpuHandle() = default;
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { reset(); }

    /// Deletes the object and takes over another.
    void reset(unsigned name = 0, Deleter deleter = nullptr);

    /// 0 when empty.
    unsigned name() const;
    explicit operator bool() const { return name() != 0; }

private:
    unsigned m_name = 0;
    unsigned m_context = 0;
    Deleter m_deleter = nullptr;
};

} // namespace engine
