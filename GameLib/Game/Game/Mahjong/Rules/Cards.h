// The vocabulary of both mahjong games: cards, kinds, chairs and operations.
//
// A card is one byte: the high nibble is the colour (0 dots, 1 characters, 2 bamboo, 3 honours), the low nibble the
// value. 0 is no card. The 34 different cards are also numbered from 0 in that order; that number is the kind.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <array>
#include <cstddef>
#include <span>

inline constexpr int MAX_PLAYER = 4;
inline constexpr int MAX_COUNT = 14;   ///< Concealed cards of a hand, the drawn one included.
inline constexpr int DEAL_COUNT = 13;  ///< Cards of a hand between turns, when a meld counts as three.
inline constexpr int MAX_WEAVE = 4;    ///< Melds of a hand.
inline constexpr int MAX_DISCARD = 60; ///< Discards of one seat in one hand.
inline constexpr BYTE MAX_INDEX = 34;  ///< The number of kinds; as a kind, none.

namespace mahjong {

inline constexpr int kSuitCount = 3;
inline constexpr int kSuitSize = 9;
inline constexpr int kSuitKinds = kSuitCount * kSuitSize;
inline constexpr int kHonourCount = 7;
inline constexpr int kCopiesPerKind = 4;
inline constexpr int kSetSize = 3;

/// The operation codes that both games share. The three chows say where the claimed card lies in the run.
inline constexpr BYTE kChowLowest = 0x01;
inline constexpr BYTE kChowMiddle = 0x02;
inline constexpr BYTE kChowHighest = 0x04;
inline constexpr BYTE kAnyChow = kChowLowest | kChowMiddle | kChowHighest;
inline constexpr BYTE kPung = 0x08;
inline constexpr BYTE kKong = 0x10;

/// How many cards of each kind a hand holds.
using CardCounts = std::array<BYTE, MAX_INDEX>;
using Cards = std::span<const BYTE>;

constexpr bool isChair(int chair) {
    return chair >= 0 && chair < MAX_PLAYER;
}

/// How many cards a hand with that many melds holds between turns.
constexpr std::size_t concealedCount(int meldCount) {
    return static_cast<std::size_t>(DEAL_COUNT - kSetSize * meldCount);
}

/// At most that many.
template <class T>
constexpr std::span<T> firstOf(std::span<T> items, std::size_t count) {
    return items.size() > count ? items.first(count) : items;
}

constexpr bool isCard(int card) {
    const int value = card & 0x0F;
    const int colour = card >> 4;
    if (colour == kSuitCount) return value >= 1 && value <= kHonourCount;
    return colour >= 0 && colour < kSuitCount && value >= 1 && value <= kSuitSize;
}

/// MAX_INDEX for a byte that is no card.
constexpr BYTE kindOf(BYTE card) {
    return isCard(card) ? static_cast<BYTE>((card >> 4) * kSuitSize + (card & 0x0F) - 1) : MAX_INDEX;
}

/// 0 for a number that is no kind.
constexpr BYTE cardOf(int kind) {
    return kind >= 0 && kind < MAX_INDEX ? static_cast<BYTE>((kind / kSuitSize) << 4 | (kind % kSuitSize + 1)) : 0;
}

/// The colour counted from 1, as card images and the missing suit count it.
constexpr BYTE colourOf(BYTE card) {
    return static_cast<BYTE>((card >> 4) + 1);
}

constexpr BYTE valueOf(BYTE card) {
    return card & 0x0F;
}

/// Bytes that are no cards are left out.
constexpr CardCounts countKinds(Cards cards) {
    CardCounts counts{};
    for (const BYTE card : cards) {
        if (isCard(card)) ++counts[kindOf(card)];
    }
    return counts;
}

constexpr int countOf(const CardCounts& counts, BYTE card) {
    return isCard(card) ? counts[kindOf(card)] : 0;
}

constexpr int totalOf(const CardCounts& counts) {
    int total = 0;
    for (const BYTE count : counts)
        total += count;
    return total;
}

/// The counts with one more of the card.
constexpr CardCounts withCard(CardCounts counts, BYTE card) {
    if (isCard(card)) ++counts[kindOf(card)];
    return counts;
}

} // namespace mahjong
