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
    /// Widgets that darken the whole screen behind the panel that holds them. While such a panel shows, what lies
    /// outside the shaded panels is behind a shade and does not count, except the groups named in front of them.
    std::vector<std::string> shades;
    std::vector<std::string> overShades;
    engine::Rect screen{{0, 0}, {1280, 720}};

    /// Both layouts' groups and pairs together.
    ScreenLayout& operator+=(const ScreenLayout& more);
};

/// One line for each pair of groups that meet (naming both widgets and their boxes, for the first few boxes) and for
/// each box that the screen's edge cuts. Empty when the screen is sound.
std::vector<std::string> overlapsOn(const WidgetTree& screen, const ScreenLayout& layout);
