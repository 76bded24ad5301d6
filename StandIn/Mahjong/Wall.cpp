/*
 * Builds the cards for a hand, shuffles them and hands them out from the front.
 */
#include "StandIn/Mahjong/Wall.h"

#include <algorithm>

namespace standin {

std::vector<BYTE> cardsOfKinds(int kindCount) {
    std::vector<BYTE> cards;
    for (int kind = 0; kind < kindCount; ++kind)
        cards.insert(cards.end(), mahjong::kCopiesPerKind, mahjong::cardOf(kind));
    return cards;
}

Wall Wall::shuffled(std::vector<BYTE> cards, std::mt19937& random) {
    std::ranges::shuffle(cards, random);
    return Wall(std::move(cards));
}

BYTE Wall::draw() {
    // On an empty wall at() throws before anything is erased.
    const BYTE card = m_cards.at(0);
    m_cards.erase(m_cards.begin());
    return card;
}

} // namespace standin
