/*
 * Turns written cards into card bytes, and joins the hands in chair order, then the draws, into
 * one wall.
 */
#include "Tests/Support/Net/StackedWall.h"

#include <gtest/gtest.h>

std::vector<BYTE> cardsOf(std::string_view text) {
    constexpr std::string_view kColours = "dcbh";
    std::vector<BYTE> cards;
    std::size_t coloured = 0;
    for (const char letter : text) {
        if (letter >= '1' && letter <= '9') cards.push_back(static_cast<BYTE>(letter - '0'));
        const std::size_t colour = kColours.find(letter);
        // A letter colours all cards since the letter before it: in "55c 9b", c is 1 and makes
        // both fives 0x15, then b is 2 and makes the nine 0x29.
        while (colour != std::string_view::npos && coloured < cards.size())
            cards[coloured++] |= static_cast<BYTE>(colour << 4);
    }
    return cards;
}

standin::Wall stackedWall(const standin::ByChair<std::string_view>& hands, std::string_view draws) {
    std::string all;
    for (const std::string_view hand : hands) {
        EXPECT_EQ(cardsOf(hand).size(), DEAL_COUNT) << hand;
        all += hand;
    }
    return standin::Wall(cardsOf(all.append(draws)));
}
