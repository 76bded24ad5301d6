// Libraries loaded on a worker ahead of need, and used meanwhile.
#include "Engine/Base/SharedLibrary.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

using namespace engine;

namespace {

// Two tests load strlen from libc through a Library and count how often its loader runs. The first
// holds the loader on a worker through promises, so a second thread's use can be seen waiting
// before the load is released. The second requests loading ahead for all declared libraries and
// compares one whose condition returns true with one whose condition returns false.
struct Text {
    decltype(&std::strlen) length = nullptr;
};

/// A library whose loading holds until the test lets it go on.
struct SlowLoading {
    static bool start(const Symbols& symbols, Text& text) {
        ++the().starts;
        the().startedOn = std::this_thread::get_id();
        // A promise can be set only once, so a second run of this loader would throw here. Setting
        // it after startedOn is written also orders that plain field before the test's later read.
        the().started.set_value();
        the().mayGoOn.wait();
        return symbols.bind(text.length, "strlen");
    }
    static SlowLoading& the() {
        static SlowLoading instance;
        return instance;
    }

    std::atomic<int> starts = 0;
    std::thread::id startedOn;
    std::promise<void> started;
    std::promise<void> goOn;
    // Must stay declared after goOn, since members initialise in declaration order and this takes
    // its future from it.
    std::shared_future<void> mayGoOn = goOn.get_future().share();
};

TEST(SharedLibraryAhead, AUseWhileAWorkerLoadsItWaitsForThatLoading) {
    Library<Text>& library = Library<Text>::declare("libc.so.6", "text", SlowLoading::start);
    library.loadAhead();
    SlowLoading::the().started.get_future().wait();
    EXPECT_FALSE(library.hasLoaded());

    std::future<const Text*> use = std::async(std::launch::async, [&] { return library.functions(); });
    EXPECT_EQ(use.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout) << "did not wait";
    // Asked while the first loading is still held; starts staying at 1 shows that no second one
    // began.
    library.loadAhead();
    // Has to come before use.get(), or the loader and the user would wait forever.
    SlowLoading::the().goOn.set_value();

    const Text* const text = use.get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->length("four"), 4U);
    EXPECT_TRUE(library.hasLoaded());
    EXPECT_EQ(library.functions(), text);
    EXPECT_EQ(SlowLoading::the().starts, 1);
    EXPECT_NE(SlowLoading::the().startedOn, std::this_thread::get_id());
}

std::atomic<int> wantedStarts = 0;
std::atomic<int> unwantedStarts = 0;

TEST(SharedLibraryAhead, EveryLibraryWorthItIsLoadedAheadOnce) {
    Library<Text>& wanted = Library<Text>::declare(
        "libc.so.6", "text",
        [](const Symbols& symbols, Text& text) {
            ++wantedStarts;
            return symbols.bind(text.length, "strlen");
        },
        [] { return true; });
    Library<Text>& unwanted = Library<Text>::declare(
        "libc.so.6", "text",
        [](const Symbols& symbols, Text& text) {
            ++unwantedStarts;
            return symbols.bind(text.length, "strlen");
        },
        [] { return false; }); // As the keyring without a session bus.

    SharedLibrary::loadEveryOneAhead();
    SharedLibrary::loadEveryOneAhead();
    // Loading has no completion signal here, so the test polls, giving up after five seconds.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!wanted.hasLoaded() && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(wanted.hasLoaded());
    EXPECT_EQ(wantedStarts, 1);
    EXPECT_FALSE(unwanted.hasLoaded());
    EXPECT_EQ(unwantedStarts, 0);
    // The false condition holds back only loading ahead: a direct use still runs the loader,
    // taking unwantedStarts from 0 to 1.
    EXPECT_NE(unwanted.functions(), nullptr) << "its first user loads it";
    EXPECT_EQ(unwantedStarts, 1);
}

} // namespace
