// Reference counting for the objects of the main thread.
//
// A factory returns a plain pointer to an object that the release pool holds until the end of the frame. Whoever
// needs it for longer adds it to a parent, or keeps a Strong or a Weak reference.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain() { ++m_references; }
    void release();
    /// Hands one reference to the release pool.
    void autorelease();
    /// Whether there is more than one reference.
    bool isShared() const { return m_references > 1; }

protected:
    /// Starts with the one reference of its creator.
    RefCounted() = default;

private:
    template <class T>
    friend class Weak;
    std::weak_ptr<void> lifetime();

    int m_references = 1;
    std::shared_ptr<void> m_lifetime; ///< Made for the first weak reference; expires with this object.
};

/// Drops the references that the release pool holds. The director does this after each frame.
void drainReleasePool();

/// Constructs an object and hands it to the release pool.
template <std::derived_from<RefCounted> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// As make(), followed by the object's init(); null, with the object gone, when that fails.
template <std::derived_from<RefCounted> T, class... Args>
T* makeInitialised(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    if (!object->init()) return nullptr;
    object->autorelease();
    return object.release();
}

/// Keeps an object alive. Converts to and from the plain pointer.
template <class T>
class Strong {
public:
    Strong() = default;
    Strong(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    Strong(const Strong& other) : Strong(other.m_object) {}
    Strong(Strong&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Strong& operator=(Strong other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Strong() {
        if (m_object) m_object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Refers to an object without keeping it alive; reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object) {
        if (object) m_lifetime = static_cast<RefCounted*>(object)->lifetime();
    }

    T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_lifetime;
};

} // namespace engine
