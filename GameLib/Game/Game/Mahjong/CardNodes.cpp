/*
 * Chooses card images by number and places card nodes along a line whose position and z-order run
 * on from node to node. showFinalHand() joins the two: melds first, then the concealed cards, then
 * the winning card after a gap.
 */
#include "GameLib/Game/Game/Mahjong/CardNodes.h"

#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"

using engine::Node;
using engine::Point;

namespace mahjong {
namespace {

// The owner of the prefix and the node that shows the image can differ: a meld keeps one prefix
// for all its card children.
void showWithPrefixOf(const Node* owner, std::string_view key, Node* node, int card) {
    WidgetFun::setImagic(node, cardImage(WidgetFun::getWidgetUserInfo(owner, key), card), false);
}

} // namespace

std::string cardImage(std::string_view prefix, int card) {
    const auto byte = static_cast<BYTE>(card);
    // Colour 2 with value 5 gives 2 * 10 + 5, so "25". The test takes the whole int, before the
    // cut to a byte could turn kFaceDown into 255.
    const std::string number = isCard(card) ? std::to_string(colourOf(byte) * 10 + valueOf(byte)) : "00";
    return std::string(prefix) + number + ".png";
}

void showCardFace(Node* node, int card) {
    showWithPrefixOf(node, "Imagic", node, card);
}

void showCardFlat(Node* node, int card) {
    showWithPrefixOf(node, "MingImagic", node, card);
}

void scaleForLayingDown(Node* node) {
    node->setScale(utility::parseFloat(WidgetFun::getWidgetUserInfo(node, "HuScale")));
}

Point userPoint(const Node* node, std::string_view key) {
    return utility::parsePoint(WidgetFun::getWidgetUserInfo(node, key));
}

int userInt(const Node* node, std::string_view key) {
    return utility::parseInt(WidgetFun::getWidgetUserInfo(node, key));
}

Node* CardRow::add(std::string_view templateName, int view, Point stepToNext) {
    Node* node = WidgetManager::createWidget(std::string(templateName) + std::to_string(view), m_parent);
    if (node) {
        node->setPosition(m_next);
        node->setZOrder(m_zOrder);
    }
    // The line moves on even when the node could not be built, so the later cards keep their
    // places and z-orders.
    m_next += stepToNext;
    m_zOrder += m_zStep;
    return node;
}

void CardRow::addMeld(const CardTemplates& templates, int view, const MeldFaces& faces, Point stepToNext) {
    // An unknown meld still uses up its z-order step, so what follows is layered as if it had been
    // drawn.
    if (faces.empty()) {
        m_zOrder += m_zStep;
        return skip(stepToNext);
    }
    Node* meld = add(faces.size() > kSetSize ? templates.kong : templates.pung, view, stepToNext);
    for (std::size_t i = 0; meld && i < faces.size(); ++i)
        showWithPrefixOf(meld, "Imagic", WidgetFun::getChildWidget(meld, "Card" + std::to_string(i)), faces[i]);
}

bool showFinalHand(Node* row, const CardTemplates& templates, const std::vector<MeldFaces>& melds, Cards cards,
                   BYTE winningCard) {
    if (!VERIFY(row)) return false;
    row->removeAllChildren();

    const Point step = userPoint(row, "JieSuanAddPos");
    // A meld takes the room of three cards and a gap: with a step of 40 and a gap of 10, the next
    // one starts 130 further on.
    const Point meldStep = step * kSetSize + userPoint(row, "JieSuanWeaveGap");
    CardRow line(row, row->position(), userInt(row, "AddOder"));
    for (const MeldFaces& faces : melds)
        line.addMeld(templates, 0, faces, faces.empty() ? Point{} : meldStep);

    bool setApart = false;
    for (const BYTE card : cards) {
        // A winning card of 0 stands for none. With 5, 7, 7 and a winning 7, the row shows 5 and
        // 7, then the gap and the other 7.
        if (!setApart && card != 0 && card == winningCard) {
            setApart = true;
        } else if (Node* node = line.add(templates.hand, 0, step)) {
            node->setTag(kHandCardTag);
            showCardFlat(node, card);
        }
    }
    if (setApart) {
        line.skip(userPoint(row, "JieSuanChiHuPos"));
        showCardFlat(line.add(templates.hand, 0, step), winningCard);
    }
    return setApart;
}

void showDice(Node* dice, WORD thrown) {
    const std::string prefix = WidgetFun::getWidgetUserInfo(dice, "Imagic");
    // A throw of 0x0305 shows 3 on the first die and 5 on the second.
    WidgetFun::setImagic(dice, "SaiZi0", prefix + std::to_string(thrown >> 8) + ".png", true);
    WidgetFun::setImagic(dice, "SaiZi1", prefix + std::to_string(thrown & 0xFF) + ".png", true);
}

} // namespace mahjong
