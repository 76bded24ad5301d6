// Hand after hand in one process: nothing that the client holds may keep growing. The client goes through the lobby
// and the table as a player would; the local player's moves are made for it at the room, as a bot would make them.
#include "Engine/Base/Scheduler.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Script/TimeManager.h"
#include "StandIn/Brel/BrelDealer.h"
#include "Tests/Support/Client/ClientTest.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <filesystem>

namespace {

/// What the client holds at the end of a hand.
struct Footprint {
    std::size_t nodes = 0;
    std::size_t timers = 0;   ///< The scheduler's and the game's.
    std::size_t textures = 0; ///< Of files and of texts.
    std::size_t descriptors = 0;
    std::size_t heapBytes = 0; ///< In use, the stand-in's included.

    friend std::ostream& operator<<(std::ostream& out, const Footprint& print) {
        return out << print.nodes << " nodes, " << print.timers << " timers, " << print.textures << " textures, "
                   << print.descriptors << " descriptors, " << print.heapBytes / 1024 << " KiB";
    }
};

std::size_t nodesUnder(const engine::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children())
        count += nodesUnder(*child);
    return count;
}

Footprint footprint() {
    const auto heap = ::mallinfo2();
    const auto descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    return {.nodes = nodesUnder(*engine::Director::instance().scene()),
            .timers = engine::Scheduler::instance().size() + TimeManager::Instance()->size(),
            .textures = engine::Texture::liveCount() + engine::TextureCache::instance().size(),
            .descriptors = static_cast<std::size_t>(descriptors),
            .heapBytes = heap.uordblks + heap.hblkhd};
}

/// Bytes a hand, by the least squares, from the hand at `from` (counted from 0) to the last.
double growthPerHand(const std::vector<Footprint>& after, std::size_t from) {
    const auto count = static_cast<double>(after.size() - from);
    double hands = 0;
    double bytes = 0;
    for (std::size_t hand = from; hand < after.size(); ++hand) {
        hands += static_cast<double>(hand);
        bytes += static_cast<double>(after[hand].heapBytes);
    }
    const double meanHand = hands / count;
    const double meanBytes = bytes / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t hand = from; hand < after.size(); ++hand) {
        const double dx = static_cast<double>(hand) - meanHand;
        covariance += dx * (static_cast<double>(after[hand].heapBytes) - meanBytes);
        variance += dx * dx;
    }
    return covariance / variance;
}

class LongPlay : public ClientTest {
protected:
    static constexpr int kHands = 1000;
    static constexpr int kSettled = 20; ///< By then every screen and picture has been used once.
    static constexpr int kEightHands = 1;
    /// Measured at 2.2 kB a hand over a thousand hands, about 1.4 kB of it the stand-in's records of the rooms, which
    /// it keeps as a server does. Before the client let go of the players that it had met, it was 6.5 kB.
    static constexpr double kMostBytesPerHand = 3000;

    standin::BrelDealer& dealer() { return dynamic_cast<standin::BrelDealer&>(myRoom().dealer()); }

    /// Frames run as fast as they can, and the local player's moves are made at the room whenever one is awaited.
    void playToTheEnd() {
        const auto isOver = [this] {
            if (dealer().isPlaying() && dealer().awaits(0)) {
                const standin::Move move = dealer().botMove(0);
                myRoom().play(0, move.sub, move.payload);
            }
            return client.shows("BrelMJButton_JieSuanStart") || client.shows("Button_PrivateReturnHome");
        };
        for (int frame = 0; !isOver(); ++frame) {
            if (frame > kMostFramesOfAHand) throw std::runtime_error("the hand did not end");
            client.run("frames 1");
        }
    }

    /// The next hand in this room, or the first of another.
    void playOn() {
        if (client.shows("Button_PrivateReturnHome")) {
            client.run("tap Button_PrivateReturnHome");
            client.run("wait Button_Show_Create_Private");
            client.createRoom(kEightHands);
        } else {
            client.run("tap BrelMJButton_JieSuanStart");
        }
    }

private:
    static constexpr int kMostFramesOfAHand = 60 * 60 * 10;
};

TEST_F(LongPlay, AThousandHandsLeaveNothingBehind) {
    client.signIn();
    me().roomCards = kHands;
    client.createRoom(kEightHands);

    std::vector<Footprint> after;
    while (after.size() < kHands) {
        playToTheEnd();
        client.run("shot " + files.path("table.png"));
        // The test keeps the log, which would grow as the client does not.
        ASSERT_THAT(log.errors(), testing::IsEmpty()) << "in hand " << after.size() + 1;
        log.clear();
        after.push_back(footprint());
        playOn();
    }

    const Footprint& settled = after.at(kSettled - 1);
    const Footprint& last = after.back();
    for (const int hand : {1, kSettled, 100, kHands})
        std::cout << "After hand " << hand << ": " << after.at(hand - 1) << '\n';
    Footprint most;
    for (auto hand = after.begin() + kSettled - 1; hand != after.end(); ++hand) {
        most = {std::max(most.nodes, hand->nodes), std::max(most.timers, hand->timers),
                std::max(most.textures, hand->textures), std::max(most.descriptors, hand->descriptors),
                std::max(most.heapBytes, hand->heapBytes)};
    }
    std::cout << "The most from then on: " << most << '\n';

    // The counts may vary with what a hand happened to show, but not grow from room to room.
    const auto peakBefore = [&](std::size_t Footprint::*count, int hands) {
        std::size_t peak = 0;
        for (int hand = kSettled - 1; hand < hands; ++hand)
            peak = std::max(peak, after[hand].*count);
        return peak;
    };
    for (const auto count : {&Footprint::nodes, &Footprint::timers, &Footprint::textures, &Footprint::descriptors})
        EXPECT_LE(last.*count, peakBefore(count, kHands / 2)) << "after hand " << kHands << ": " << last;
    // A sanitizer's allocator tells nothing of its use.
    if (settled.heapBytes == 0) GTEST_SKIP() << "the allocator does not tell how much memory is in use";
    EXPECT_NEAR(static_cast<double>(last.heapBytes), static_cast<double>(settled.heapBytes),
                0.05 * static_cast<double>(settled.heapBytes));
    const double growth = growthPerHand(after, kSettled - 1);
    std::cout << "Growth from hand " << kSettled << " on: " << growth << " bytes a hand\n";
    EXPECT_LT(growth, kMostBytesPerHand);
}

} // namespace
