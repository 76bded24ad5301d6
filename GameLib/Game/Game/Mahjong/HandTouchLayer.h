// Hands the first finger to a table. The table's panels must lie in front of it to keep touches from the cards.
#pragma once

#include "Engine/Scene/Layer.h"

class MahjongTable;

class HandTouchLayer final : public engine::Layer {
public:
    /// The table is to be the layer's parent.
    explicit HandTouchLayer(MahjongTable& table) : m_table(table) {}

    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool follows(const engine::Touch& touch) const;

    MahjongTable& m_table;
};
