// How long the ready-hand lists take. A list is made after each discard, within the frame that shows it: the aim is
// 20 µs for the median hand of the Brel game, and 1 ms for the worst hand of either game.
#include "Classes/ClientLumo_Kesh/Game/Rules/BrelMJGameLogic.h"
#include "GameLib/Game/Game/XZDD/Rules/XZDDGameLogic.h"
#include "StandIn/Mahjong/Wall.h"
#include "Tests/Bench/Benchmarks.h"
#include "Tests/Support/OneSuitHands.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <sstream>

namespace bench {
namespace {

using namespace mahjong;
using Hands = std::vector<CardCounts>;
using ListMaker = void (*)(const CardCounts& hand, std::vector<BYTE>& ready);

constexpr std::size_t kDealtHands = 2001;
constexpr int kRankingRuns = 3;

void brelList(const CardCounts& hand, std::vector<BYTE>& ready) {
    BrelMJ::CGameLogic::getTingCardHZ(hand, {}, ready);
}

void missingSuitList(const CardCounts& hand, std::vector<BYTE>& ready) {
    XZDD::CGameLogic::Instance()->SetMagicIndex(MAX_INDEX);
    XZDD::CGameLogic::Instance()->getTingCardXZ(hand, {}, CARD_COLOR_TIAO, ready);
}

void wildCardList(const CardCounts& hand, std::vector<BYTE>& ready) {
    XZDD::CGameLogic::Instance()->getTingCardHZ(hand, {}, ready, true);
}

Hands dealtHands() {
    std::mt19937 random;
    Hands hands(kDealtHands);
    for (CardCounts& hand : hands) {
        const auto wall = standin::Wall::shuffled(standin::cardsOfKinds(MAX_INDEX), random);
        hand = countKinds(wall.cards().first(DEAL_COUNT));
    }
    return hands;
}

/// Every hand of one suit and up to so many wild cards. These have the most ways to be split.
Hands oneSuitHands(int mostWilds = 0) {
    Hands hands;
    for (CardCounts wilds{}; totalOf(wilds) <= mostWilds; wilds = withCard(wilds, XZDD_MAGIC_CARD)) {
        const auto keep = [&](const CardCounts& hand) { hands.push_back(hand); };
        forEachOneSuitHand(DEAL_COUNT - totalOf(wilds), keep, wilds);
    }
    return hands;
}

/// Each is timed by the best of a few runs, so that an interruption does not make it the worst.
Hands fastestFirst(ListMaker makeList, const Hands& hands) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::pair<Clock::duration, CardCounts>> timed;
    for (const CardCounts& hand : hands)
        timed.emplace_back(Clock::duration::max(), hand);

    std::vector<BYTE> ready;
    for (int run = 0; run < kRankingRuns; ++run) {
        for (auto& [best, hand] : timed) {
            const auto start = Clock::now();
            makeList(hand, ready);
            best = std::min(best, Clock::now() - start);
        }
    }
    std::ranges::sort(timed);
    Hands ranked;
    for (const auto& entry : timed)
        ranked.push_back(entry.second);
    return ranked;
}

std::string describe(const CardCounts& hand) {
    std::ostringstream text;
    text << std::hex << std::setfill('0');
    for (int kind = 0; kind < MAX_INDEX; ++kind) {
        for (int copy = 0; copy < hand[kind]; ++copy)
            text << std::setw(2) << int{cardOf(kind)} << ' ';
    }
    return text.str();
}

void add(const char* name, ListMaker makeList, const CardCounts& hand) {
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        std::vector<BYTE> ready;
        for ([[maybe_unused]] const auto iteration : state) {
            makeList(hand, ready);
            benchmark::DoNotOptimize(ready.data());
        }
        state.SetLabel(describe(hand));
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

void addReadyListBenchmarks() {
    // Listing all its readings, rather than looking for one, takes many milliseconds.
    constexpr BYTE kFourWilds[] = {0x03, 0x04, 0x04, 0x04, 0x05, 0x05, 0x06, 0x06, 0x13, 0x35, 0x35, 0x35, 0x35};

    add("Brel/Median", brelList, fastestFirst(brelList, dealtHands())[kDealtHands / 2]);
    add("Brel/Worst", brelList, fastestFirst(brelList, oneSuitHands()).back());
    add("XZDD/MissingSuit/Worst", missingSuitList, fastestFirst(missingSuitList, oneSuitHands()).back());
    add("XZDD/WildCard/Worst", wildCardList, fastestFirst(wildCardList, oneSuitHands(kCopiesPerKind)).back());
    add("XZDD/WildCard/FourWilds", wildCardList, countKinds(kFourWilds));

    using Kind = Comparison::Kind;
    compare({"ready-hand list, Brel median hand", "Brel/Median", "", Kind::Absolute, 0.02, "ms"});
    for (const char* worst : {"Brel/Worst", "XZDD/MissingSuit/Worst", "XZDD/WildCard/Worst", "XZDD/WildCard/FourWilds"})
        compare({std::string("ready-hand list, ") + worst, worst, "", Kind::Absolute, 1, "ms"});
}

} // namespace bench
