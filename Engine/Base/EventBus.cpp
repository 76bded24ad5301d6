/*
 * Keeps weak references to listeners in order of priority, while each Subscription owns its
 * listener. Dropping a Subscription therefore ends it without a call to the bus.
 */
#include "Engine/Base/EventBus.h"

#include <algorithm>

namespace engine {

EventBus& EventBus::instance() {
    static auto* const bus = new EventBus;
    return *bus;
}

EventBus::Subscription EventBus::subscribe(std::string_view event, int priority, std::function<void()> callback) {
    Subscription subscription;
    subscription.m_listener = std::make_shared<Listener>(Listener{std::string(event), priority, std::move(callback)});

    // Expired entries must go first, because the search below dereferences every listener it looks
    // at.
    std::erase_if(m_listeners, [](const auto& listener) { return listener.expired(); });
    const auto place =
        std::ranges::upper_bound(m_listeners, priority, {}, [](const auto& other) { return other.lock()->priority; });
    // Among priorities 0, 5, 5, 10 a new 5 lands just before the 10.
    m_listeners.insert(place, subscription.m_listener);
    return subscription;
}

void EventBus::post(std::string_view event) const {
    const auto listeners = m_listeners; // A copy, because the callbacks may subscribe.
    for (const auto& entry : listeners) {
        // The lock keeps a listener alive through its own callback, even if that ends its
        // subscription.
        const auto listener = entry.lock();
        if (listener && listener->event == event) listener->callback();
    }
}

} // namespace engine
