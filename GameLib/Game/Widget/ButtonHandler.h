// What a screen binds to the name of a button.
#pragma once

#include "Engine/Base/RefCounted.h"

#include <functional>
#include <type_traits>

struct WidgetUserInfo;

/// Gets the pressed widget and its record. A script's CallButton passes no record, and the confirmation panel neither.
using ButtonHandler = std::function<void(engine::RefCounted* sender, WidgetUserInfo* info)>;

/// The same as a member function of T or of one of its bases.
template <class T>
using ButtonMethod = std::type_identity_t<void (T::*)(engine::RefCounted* sender, WidgetUserInfo* info)>;

/// Empty when the target or the method is null. The target is not kept alive.
template <class T>
ButtonHandler bindButtonHandler(T* target, ButtonMethod<T> method) {
    if (!target || !method) return {};
    return [target, method](engine::RefCounted* sender, WidgetUserInfo* info) { (target->*method)(sender, info); };
}
