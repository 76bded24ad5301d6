// What covers what on a screen, read from the boxes of the driver's tree: what a player sees. Each box that shows an
// image or a text belongs to the group of the nearest widget upwards that the layout names (a hand, a head, the dial,
// a panel...); boxes of different groups must not meet, and the screen's edge may cut no grouped box.
//
//     const ScreenLayout table{.groups = {{"Player0:CardNode1", "hand 0"}, {"TimeNode", "dial"}}};
//     EXPECT_THAT(overlapsOn(client.tree(), table), IsEmpty());
#pragma once

#include "Tests/Support/WidgetTree.h"

#include <string>
#include <vector>

struct ScreenGroup {
    /// A widget's name, or "A:B" for B inside an A.
    std::string widget;
    /// None for a glow or a shadow, which may lie under anything.
    std::string group;
};

/// Two groups that may meet, and why.
struct AllowedOverlap {
    std::string first;
    std::string second;
    std::string reason;
};

struct ScreenLayout {
    std::vector<ScreenGroup> groups;
    std::vector<AllowedOverlap> allowed;
    /// Panels over a shade: while one shows, what lies outside the open panels is behind the shade, and only
    /// what the layout names in front of them counts besides.
    std::vector<std::string> modal;
    /// Groups drawn in front of a modal panel's shade.
    std::vector<std::string> overModal;
    engine::Rect screen{{0, 0}, {1280, 720}};

    /// Both layouts' groups and pairs together.
    ScreenLayout& operator+=(const ScreenLayout& more);
};

/// One line for each pair of groups that meet (naming both widgets and their boxes, for the first few boxes) and for
/// each box that the screen's edge cuts. Empty when the screen is sound.
std::vector<std::string> overlapsOn(const WidgetTree& screen, const ScreenLayout& layout);
