/*
 * Checks that handlers run from the lowest priority number up, and that dropping or replacing a
 * subscription takes effect in the middle of a post.
 */
#include "Engine/Base/EventBus.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(EventBus, CallsByPriorityWhileTheSubscriptionLasts) {
    EventBus bus;
    std::string journal;
    const auto other = bus.subscribe("other", 0, [&] { journal += 'x'; });
    const auto first = bus.subscribe("news", 0, [&] { journal += 'a'; });
    const auto second = bus.subscribe("news", 0, [&] { journal += 'b'; });
    auto replaced = bus.subscribe("news", 1, [&] { journal += 'y'; });
    EventBus::Subscription once = bus.subscribe("news", -1, [&] {
        once = {};
        replaced = bus.subscribe("news", 1, [&] { journal += 'c'; });
        journal += '1';
    });

    bus.post("news");
    bus.post("news");
    // The first post gives "1ab" and the second "abc": y is dropped before its turn, and c waits
    // for the next post.
    EXPECT_EQ(journal, "1ababc");
}

} // namespace
