// What covers what on a screen, read from the boxes of the driver's tree: what a player sees. Each box that shows an
// image or a text belongs to the group of the nearest widget upwards that the layout names (a hand, a head, the dial,
// a panel...), or lies under a widget that the layout excuses, saying why; a box that is neither is a fault, so that a
// widget added later is checked too. Boxes of different groups must not meet, the screen's edge may cut no grouped
// box, and no image or text is drawn out of its own shape unless the layout lets it stretch.
//
//     const ScreenLayout table{.groups = {{"Player0:CardNode1", "hand 0"}, {"TimeNode", "dial"}},
//                              .excused = {{"TableFelt", "under everything"}}};
//     EXPECT_THAT(overlapsOn(client.tree(), table), IsEmpty());
#pragma once

#include "Tests/Support/WidgetTree.h"

#include <string>
#include <vector>

struct ScreenGroup {
    /// A widget's name, or "A:B" for B inside an A; for a picture that has no name, its file.
    std::string widget;
    /// None for a glow or a shadow, which may lie under anything.
    std::string group;
};

/// A widget whose boxes belong to no group, and why: what lies under everything, as the felt does.
struct ExcusedWidget {
    /// As in `ScreenGroup`.
    std::string widget;
    std::string reason;
};

/// Two groups that may meet, and why.
struct AllowedOverlap {
    std::string first;
    std::string second;
    std::string reason;
};

/// A group that marks one box of another, as a pointer stands on the tile that it points at: each of its boxes may meet
/// one box of the marked group, and no more.
struct ScreenMark {
    std::string marker;
    std::string marked;
};

struct ScreenLayout {
    std::vector<ScreenGroup> groups;
    std::vector<AllowedOverlap> allowed;
    std::vector<ScreenMark> marks;
    std::vector<ExcusedWidget> excused;
    /// Widgets, as in `ScreenGroup`, drawn out of their own shape on purpose: what fills the window whatever its
    /// shape, a band drawn wider than its picture. What lies on them, as a band's text, keeps its shape.
    std::vector<std::string> stretchable;
    /// Widgets that darken the whole screen behind the panel that holds them. While such a panel shows, what lies
    /// outside the shaded panels is behind a shade and does not count, except the groups named in front of them.
    std::vector<std::string> shades;
    std::vector<std::string> overShades;
    engine::Rect screen{{0, 0}, {1280, 720}};

    /// Both layouts' groups and pairs together.
    ScreenLayout& operator+=(const ScreenLayout& more);
};

/// One line for each pair of groups that meet (naming both widgets and their boxes, for the first few boxes), for each
/// box that the screen's edge cuts and for each box that belongs to no group. Empty when the screen is sound.
std::vector<std::string> overlapsOn(const WidgetTree& screen, const ScreenLayout& layout);

/// The widest stretch that still passes for the widget's own shape: a head is round, a tile upright.
inline constexpr float kKeptShape = 0.02F;

/// One line for each box drawn wider or narrower than its own shape by more than `kKeptShape`, outside the widgets
/// that the layout lets stretch. Empty when every head, button, tile, dial and text keeps its shape.
std::vector<std::string> distortionsOn(const WidgetTree& screen, const ScreenLayout& layout);
