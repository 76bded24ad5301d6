/*
 * Derives every scale from two ratios, window to design size, one for each axis. The whole-root
 * functions set or invert both ratios, while the others rescale a single axis by their quotient
 * and then shift the node along it.
 */
#include "GameLib/Game/Script/WindowInfo.h"

#include "Engine/Scene/Director.h"
#include "GameLib/Game/Script/ScriptData.h"

#include <cmath>

namespace {

constexpr int kKeepFarEdge = 1;
constexpr int kKeepNearEdge = 2;
constexpr int kLastNamedMode = 10;

/// How far a node of this extent moves along the axis on which it has been scaled.
float shiftFor(int mode, float extent, float scale) {
    // With extent 100 and scale 0.75 half the loss is 12.5, cut to 12, so mode 1 moves by 12 and
    // mode 2 by -12. Mode 40 moves by 40 * 0.25 = 10, and mode 0 not at all.
    const float halfOfLoss = std::trunc(extent * (1 - scale) / 2);
    if (mode == kKeepFarEdge) return halfOfLoss;
    if (mode == kKeepNearEdge) return -halfOfLoss;
    return mode > kLastNamedMode || mode < -kLastNamedMode ? static_cast<float>(mode) * (1 - scale) : 0;
}

} // namespace

// Both sizes are read once, so the script values must be loaded before the first use.
WindowInfo::WindowInfo()
    : m_useSize{ScriptData<float>("UseWidth").Value(), ScriptData<float>("UseHeight").Value()},
      m_winSize(engine::Director::instance().windowSize()) {}

void WindowInfo::changWinSize(engine::Node* node) const {
    node->setScaleX(stretchX());
    node->setScaleY(stretchY());
}

void WindowInfo::BackWinSize(engine::Node* node) const {
    node->setScaleX(1 / stretchX());
    node->setScaleY(1 / stretchY());
}

void WindowInfo::BackWinSizeX(engine::Node* node, int mode) const {
    const float scale = getChangeHeightScale();
    node->setScaleY(scale);
    node->setPosition(node->position() + engine::Point{0, shiftFor(mode, node->contentSize().height, scale)});
}

void WindowInfo::BackWinSizeY(engine::Node* node, int mode) const {
    const float scale = getChangeWidthScale();
    node->setScaleX(scale);
    node->setPosition(node->position() + engine::Point{shiftFor(mode, node->contentSize().width, scale), 0});
}

void WindowInfo::changWidthScale(engine::Node* node) const {
    node->setScaleX(getChangeWidthScale());
}
