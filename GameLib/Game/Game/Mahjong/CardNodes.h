// Turns cards into nodes. Where they go and what they look like is up to the layout: every step, z-order and image
// prefix is a user-info value of a marker or a card template.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

/// In the place of a card: one that lies face down.
inline constexpr int kFaceDown = -1;

/// Marks the concealed cards among a seat's nodes.
inline constexpr int kHandCardTag = 1;

/// What a meld shows: three faces, four for a kong, or none for a meld of no known kind.
using MeldFaces = std::vector<int>;

/// The names of one game's card templates, each to be followed by a view index.
struct CardTemplates {
    std::string_view hand;
    std::string_view pung; ///< For chows as well.
    std::string_view kong;
    std::string_view discard;
};

/// The prefix, the colour counted from 1, the value and ".png". Whatever is no card gets the face-down image.
std::string cardImage(std::string_view prefix, int card);

/// Shows the card upright or, for showCardFlat(), lying, by the prefix that the node itself carries.
void showCardFace(engine::Node* node, int card);
void showCardFlat(engine::Node* node, int card);
/// Gives a hand card the scale that it has when it is laid down.
void scaleForLayingDown(engine::Node* node);

engine::Point userPoint(const engine::Node* node, std::string_view key);
int userInt(const engine::Node* node, std::string_view key);

/// Creates card nodes one after another along a line, each a z-order step from the last.
class CardRow {
public:
    CardRow(engine::Node* parent, engine::Point start, int zStep) : m_parent(parent), m_next(start), m_zStep(zStep) {}

    /// Null when the template cannot be built.
    engine::Node* add(std::string_view templateName, int view, engine::Point stepToNext);
    void addMeld(const CardTemplates& templates, int view, const MeldFaces& faces, engine::Point stepToNext);
    void skip(engine::Point step) { m_next += step; }

private:
    engine::Node* m_parent;
    engine::Point m_next;
    int m_zStep;
    int m_zOrder = 0;
};

/// Fills a settlement row with a final hand, in the templates of view 0. The first copy of the winning card is set
/// apart; the result says whether there was one.
bool showFinalHand(engine::Node* row, const CardTemplates& templates, const std::vector<MeldFaces>& melds, Cards cards,
                   BYTE winningCard);

/// Shows two dice: the high byte of the throw on "SaiZi0", the low byte on "SaiZi1".
void showDice(engine::Node* dice, WORD thrown);

} // namespace mahjong
