// One discard on the table.
#pragma once

#include "Engine/Scene/Node.h"

struct OutCardInfo {
    OutCardInfo(engine::Node* node, int card) : pCardNode(node), nCardData(card) {}

    engine::Weak<engine::Node> pCardNode; ///< Owned by the seat's "CardNode2".
    int nCardData;
};
