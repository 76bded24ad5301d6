// The one instance of a manager, service or screen. Instances are made with `new` and last until the process ends.
#pragma once

#include "Engine/Base/Check.h"

/// For a class that is reached by its own type. A second object is reported and takes over.
template <class T>
class YubSingleton {
public:
    YubSingleton(const YubSingleton&) = delete;
    YubSingleton& operator=(const YubSingleton&) = delete;

    /// Creates the instance on first use.
    static T* Instance() {
        if (!ms_pkInstance) new T();
        return pInstance();
    }

    /// Null until the instance has been created.
    static T* pInstance() { return static_cast<T*>(ms_pkInstance); }

protected:
    YubSingleton() {
        VERIFY(!ms_pkInstance);
        ms_pkInstance = this;
    }
    ~YubSingleton() { ms_pkInstance = nullptr; }

private:
    // Kept as the base: while this constructor runs, the object is not yet a T.
    static inline YubSingleton* ms_pkInstance = nullptr;
};

/// For an object that is reached through an abstract base, by code that does not know its concrete class.
template <class B>
class YubSingletonBase {
public:
    YubSingletonBase(const YubSingletonBase&) = delete;
    YubSingletonBase& operator=(const YubSingletonBase&) = delete;

    /// Reports a failed check, and returns null, when no object is registered.
    static B* InstanceBase() {
        VERIFY(ms_pkInstanceBase, "InstanceBase");
        return pInstanceBase();
    }

    static B* pInstanceBase() { return static_cast<B*>(ms_pkInstanceBase); }

protected:
    YubSingletonBase() {
        VERIFY(!ms_pkInstanceBase);
        ms_pkInstanceBase = this;
    }
    ~YubSingletonBase() { ms_pkInstanceBase = nullptr; }

private:
    static inline YubSingletonBase* ms_pkInstanceBase = nullptr;
};
