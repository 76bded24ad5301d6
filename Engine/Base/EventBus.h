// Named events of the main thread, for news that concerns whoever cares to listen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Posted after the GL context was lost and made anew. Textures and shader programs come back by themselves, but what
/// was read from a program, such as a uniform's location, is out of date.
inline constexpr std::string_view kRendererRecreatedEvent = "event_renderer_recreated";

class EventBus {
    struct Listener {
        std::string event;
        int priority;
        std::function<void()> callback;
    };

public:
    /// Listens for as long as it exists.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) = default;
        Subscription& operator=(Subscription&&) = default;

    private:
        friend class EventBus;
        std::shared_ptr<Listener> m_listener;
    };

    static EventBus& instance();

    /// Listeners are called from the lowest priority up, and among equals in the order they subscribed.
    [[nodiscard]] Subscription subscribe(std::string_view event, int priority, std::function<void()> callback);
    /// A listener may end any subscription, its own included. One that it starts hears only later events.
    void post(std::string_view event) const;

private:
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

} // namespace engine
