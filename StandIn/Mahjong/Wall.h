// The cards of a hand that nobody has drawn yet.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

#include <random>
#include <vector>

namespace standin {

/// Four of each of the first so many kinds: 27 are the suits, 34 the suits and the honours.
std::vector<BYTE> cardsOfKinds(int kindCount);

class Wall {
public:
    Wall() = default;
    /// The cards in the order they will be drawn.
    explicit Wall(std::vector<BYTE> cards) : m_cards(std::move(cards)) {}
    static Wall shuffled(std::vector<BYTE> cards, std::mt19937& random);

    mahjong::Cards cards() const { return m_cards; }
    BYTE size() const { return static_cast<BYTE>(m_cards.size()); }
    bool empty() const { return m_cards.empty(); }

    /// Throws when the wall is empty.
    BYTE draw();

private:
    std::vector<BYTE> m_cards;
};

} // namespace standin
