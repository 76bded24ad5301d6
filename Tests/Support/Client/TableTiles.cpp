/*
 * Reduces a table to comparable tiles from three sources: the live scene, the driver's widget tree
 * and a dealer's cards. The first two read faces back from image names, while the third takes the
 * cards as held. Melds from all three pass through the same reduction, so that results can be
 * compared with ==. Seats are indexed by chair and looked up on the screen as chair 0 sees them. A
 * dealer's tiles need the other hands concealed to match a hand in play, and sorting to match the
 * tree.
 */
#include "Tests/Support/Client/TableTiles.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "GameLib/Game/Game/Mahjong/CardNodes.h"
#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "Tests/Drive/WidgetQuery.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <ostream>
#include <tuple>

using engine::Node;

namespace {

std::vector<Node*> visibleWidgets(const std::string& name) {
    return findVisibleWidgets(engine::Director::instance().scene(), name);
}

/// In the order they were laid, which their z-orders follow either up or down.
std::vector<const Node*> tilesIn(int view, const std::string& area) {
    std::vector<const Node*> tiles;
    for (const Node* parent : visibleWidgets("Player" + std::to_string(view) + ":" + area))
        std::ranges::copy_if(parent->children(), std::back_inserter(tiles), &Node::isVisible);
    // Sorting by magnitude puts z-orders -1, -2, -3 in the same order as 1, 2, 3. It is stable, so
    // tiles of equal z-order keep their order among the children.
    std::ranges::stable_sort(tiles, {}, [](const Node* tile) { return std::abs(tile->zOrder()); });
    return tiles;
}

/// A face's image is named by its colour, counted from 1, and its value.
BYTE faceOfImage(const std::string& image) {
    // Takes the two characters before the last dot: "25.png" gives 0x15, the colour less one in
    // the high four bits and the value in the low. With no dot, or fewer than two characters
    // before it, substr throws.
    const std::string digits = image.substr(image.rfind('.') - 2, 2);
    if (!std::isdigit(digits[0]) || digits == "00") return kBack;
    return static_cast<BYTE>((digits[0] - '1') << 4 | (digits[1] - '0'));
}

BYTE faceOf(const Node* tile) {
    return faceOfImage(dynamic_cast<const engine::Sprite&>(*tile).imageName());
}

BYTE faceInTree(const WidgetTree& tile) {
    return faceOfImage(tile.image);
}

// The size counts tiles lying face down, the faces do not: 05 05 05 and a back give size 4 and the
// single face 05.
TableTiles::Meld meldOf(const std::vector<BYTE>& cards) {
    TableTiles::Meld meld{cards.size(), {cards.begin(), cards.end()}};
    meld.faces.erase(kBack);
    return meld;
}

TableTiles::Seat seatOnScreen(int view) {
    TableTiles::Seat seat;
    for (const Node* node : tilesIn(view, "CardNode1")) {
        if (node->tag() == mahjong::kHandCardTag) {
            seat.hand.insert(faceOf(node));
        } else {
            std::vector<BYTE> faces;
            std::ranges::transform(node->children(), std::back_inserter(faces), faceOf);
            seat.melds.push_back(meldOf(faces));
        }
    }
    std::ranges::transform(tilesIn(view, "CardNode2"), std::back_inserter(seat.discards), faceOf);
    return seat;
}

/// The tree has no tags: a card of the hand shows a face of its own, on which a mark may stand; a meld only holds
/// tiles.
TableTiles::Seat seatInTree(const WidgetTree& player) {
    TableTiles::Seat seat;
    for (const WidgetTree& area : player.findAll("CardNode1")) {
        for (const WidgetTree& tile : area.children) {
            if (!tile.image.empty()) {
                seat.hand.insert(faceInTree(tile));
            } else {
                std::vector<BYTE> faces;
                std::ranges::transform(tile.children, std::back_inserter(faces), faceInTree);
                seat.melds.push_back(meldOf(faces));
            }
        }
    }
    for (const WidgetTree& area : player.findAll("CardNode2"))
        std::ranges::transform(area.children, std::back_inserter(seat.discards), faceInTree);
    return seat;
}

// The base goes back to decimal after each card, because PrintTo writes meld sizes to the same
// stream.
void printCards(const auto& cards, std::ostream& out) {
    for (const BYTE card : cards)
        out << ' ' << std::hex << std::setfill('0') << std::setw(2) << int{card} << std::dec;
}

} // namespace

void TableTiles::Seat::conceal() {
    // A set's elements cannot be changed in place, so the hand is rebuilt with as many backs as it
    // had cards.
    const std::vector<BYTE> backs(hand.size(), kBack);
    hand = {backs.begin(), backs.end()};
}

TableTiles TableTiles::onScreen() {
    TableTiles tiles;
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
        tiles.seats[chair] = seatOnScreen(MahjongTable::viewOf(chair, 0));
    // Without a visible counter the loop does not run and the wall stays empty, which is unequal
    // to any count from a dealer.
    for (const Node* counter : visibleWidgets("LastCardCout"))
        tiles.wall = std::stoi(widgetText(*counter).value());
    return tiles;
}

TableTiles TableTiles::inTree(const WidgetTree& tree) {
    TableTiles tiles;
    for (standin::Chair chair = 0; chair < standin::kChairCount; ++chair)
        tiles.seats[chair] = seatInTree(tree.find("Player" + std::to_string(MahjongTable::viewOf(chair, 0))));
    if (const auto counters = tree.findAll("LastCardCout"); !counters.empty())
        tiles.wall = std::stoi(counters.front().text);
    return tiles.withDiscardsSorted();
}

TableTiles TableTiles::of(const standin::ByChair<standin::SeatCards>& seats, int cardsInWall) {
    TableTiles tiles{.seats = {}, .wall = cardsInWall};
    std::ranges::transform(seats, tiles.seats.begin(), [](const standin::SeatCards& cards) {
        Seat seat{{cards.hand.begin(), cards.hand.end()}, {}, cards.discards};
        for (const standin::Meld& meld : cards.melds)
            seat.melds.push_back(meldOf(meld.cards()));
        return seat;
    });
    return tiles;
}

TableTiles TableTiles::withOthersConcealed() const {
    TableTiles tiles = *this;
    // Seat 0 is the viewer's own and is skipped. The others keep their melds and discards as they
    // are.
    for (Seat& seat : std::span(tiles.seats).subspan(1))
        seat.conceal();
    return tiles;
}

TableTiles TableTiles::withDiscardsSorted() const {
    TableTiles tiles = *this;
    for (Seat& seat : tiles.seats) {
        // Both sides of a comparison need this order: discards 21 03 15 become 03 15 21.
        std::ranges::sort(seat.discards);
        // A meld turned face down has no faces at all.
        std::ranges::sort(seat.melds, {}, [](const Meld& meld) { return std::tie(meld.faces, meld.size); });
    }
    return tiles;
}

// Cards come out as two hex digits and counts in decimal, so a seat reads "hand 01 02, 3 of 05,
// discards 11". A meld lists each different face once, after its size.
void PrintTo(const TableTiles& tiles, std::ostream* out) {
    *out << "wall " << (tiles.wall ? std::to_string(*tiles.wall) : "not shown");
    for (const TableTiles::Seat& seat : tiles.seats) {
        printCards(seat.hand, *out << "\n  hand");
        for (const TableTiles::Meld& meld : seat.melds)
            printCards(meld.faces, *out << ", " << meld.size << " of");
        printCards(seat.discards, *out << ", discards");
    }
}

// Melds lie in the same area, so the tag is checked as well as the face. Of several equal tiles
// the first laid comes back.
const Node* tileInHand(BYTE card) {
    for (const Node* tile : tilesIn(0, "CardNode1")) {
        if (tile->tag() == mahjong::kHandCardTag && faceOf(tile) == card) return tile;
    }
    return nullptr;
}
