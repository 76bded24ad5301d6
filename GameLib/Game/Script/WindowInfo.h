// Fits the screens, which are laid out for one design size, to the window by stretching each axis on its own.
#pragma once

#include "Engine/Base/Geometry.h"
#include "GameLib/Game/Yub/YubSingleton.h"

namespace engine {
class Node;
}

class WindowInfo : public YubSingleton<WindowInfo> {
public:
    /// Reads the design size from the script values "UseWidth" and "UseHeight".
    WindowInfo();

    /// Stretches a root so that the design area fills the window.
    void changWinSize(engine::Node* node) const;
    /// Undoes that stretch for a node inside such a root.
    void BackWinSize(engine::Node* node) const;

    /// Undistorts a node inside a stretched root by giving it the root's x scale on both axes. The mode then moves it
    /// along y: 1 keeps its top edge in place and 2 its bottom edge; beyond ±10 it is the offset of the line that
    /// stays.
    void BackWinSizeX(engine::Node* node, int mode) const;
    /// The same with the axes swapped: 1 keeps the right edge in place and 2 the left one.
    void BackWinSizeY(engine::Node* node, int mode) const;

    float getChangeWidthScale() const { return stretchY() / stretchX(); }
    float getChangeHeightScale() const { return stretchX() / stretchY(); }
    void changWidthScale(engine::Node* node) const;

    /// From design units to window points.
    engine::Point getRealPos(engine::Point point) const { return {point.x * stretchX(), point.y * stretchY()}; }
    engine::Size getRealSize(engine::Size size) const { return {size.width * stretchX(), size.height * stretchY()}; }

    engine::Point getCenter() const { return m_useSize.centre(); }
    engine::Size getUseSize() const { return m_useSize; }
    engine::Size getWinSize() const { return m_winSize; }
    engine::Size getShowSize() const { return m_showSize; }
    void setShowSize(engine::Size size) { m_showSize = size; }

private:
    float stretchX() const { return m_winSize.width / m_useSize.width; }
    float stretchY() const { return m_winSize.height / m_useSize.height; }

    engine::Size m_useSize;
    engine::Size m_showSize;
    engine::Size m_winSize;
};
