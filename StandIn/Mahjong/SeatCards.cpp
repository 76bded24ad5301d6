/*
 * Applies draws, discards, claims and kongs to one player's cards. Cards enter the hand through a
 * sorted insert, and the subset test in canClaim depends on that order. A claimed card goes from
 * the end of the provider's discards through the claimer's hand into a meld.
 */
#include "StandIn/Mahjong/SeatCards.h"

#include "Engine/Base/Check.h"

#include <algorithm>

namespace standin {
namespace {

auto isPungOf(BYTE card) {
    return [card](const Meld& meld) { return meld.code == mahjong::kPung && meld.card == card; };
}

} // namespace

std::array<BYTE, 2> partnersOf(DWORD code, BYTE card) {
    const auto at = [card](int offset) { return static_cast<BYTE>(card + offset); };
    // For a claimed 3, the lowest chow needs 4 and 5, the middle one 2 and 4, the highest 1 and 2.
    // Pungs and kongs share the default.
    switch (code) {
    case mahjong::kChowLowest: return {at(1), at(2)};
    case mahjong::kChowMiddle: return {at(-1), at(1)};
    case mahjong::kChowHighest: return {at(-2), at(-1)};
    default: return {card, card};
    }
}

std::vector<BYTE> Meld::cards() const {
    const auto partners = partnersOf(code, card);
    std::vector<BYTE> all{card, partners[0], partners[1]};
    if (isKong()) all.push_back(card);
    std::ranges::sort(all);
    return all;
}

int SeatCards::count(BYTE card) const {
    return static_cast<int>(std::ranges::count(hand, card));
}

bool SeatCards::hasPung(BYTE card) const {
    return std::ranges::any_of(melds, isPungOf(card));
}

bool SeatCards::canClaim(DWORD code, BYTE card) const {
    const bool formsNoRuns = mahjong::kindOf(card) >= mahjong::kSuitKinds;
    if (formsNoRuns && (code & mahjong::kAnyChow)) return false;
    // Both ranges must ascend. Duplicates count, so a pung needs two copies in the hand.
    return std::ranges::includes(hand, partnersOf(code, card));
}

std::vector<BYTE> SeatCards::kongCards() const {
    std::vector<BYTE> found;
    const mahjong::CardCounts held = counts();
    for (int kind = 0; kind < MAX_INDEX; ++kind) {
        if (held[kind] == mahjong::kCopiesPerKind) found.push_back(mahjong::cardOf(kind));
    }
    for (const Meld& meld : melds) {
        if (meld.code == mahjong::kPung && count(meld.card) > 0) found.push_back(meld.card);
    }
    return found;
}

void SeatCards::add(BYTE card) {
    hand.insert(std::ranges::upper_bound(hand, card), card);
}

void SeatCards::remove(BYTE card) {
    const auto held = std::ranges::find(hand, card);
    if (VERIFY(held != hand.end())) hand.erase(held);
}

void SeatCards::discard(BYTE card) {
    remove(card);
    discards.push_back(card);
}

void SeatCards::claim(DWORD code, Chair provider, SeatCards& providerCards) {
    const Meld meld{code, providerCards.giveUpDiscard(), true, provider};
    // With the claimed card in the hand, the whole meld can be removed: a pung adds one card and
    // takes three, a net loss of two.
    add(meld.card);
    for (const BYTE card : meld.cards())
        remove(card);
    melds.push_back(meld);
}

void SeatCards::declareKong(DWORD code, BYTE card, Chair owner) {
    // Takes every copy: four for a concealed kong, the single fourth card for a raised pung.
    std::erase(hand, card);
    if (const auto pung = std::ranges::find_if(melds, isPungOf(card)); pung != melds.end()) {
        *pung = {code, card, true, owner};
    } else {
        melds.push_back({code, card, false, owner});
    }
}

BYTE SeatCards::giveUpDiscard() {
    // There must be a discard, since back() on an empty vector is undefined.
    const BYTE card = discards.back();
    discards.pop_back();
    return card;
}

} // namespace standin
