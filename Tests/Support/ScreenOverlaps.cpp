/*
 * Finds boxes that cover each other, are cut by the screen's edge, belong nowhere or are out of
 * shape. One walk down the widget tree, collect(), sorts what it meets into a Screen: grouped
 * boxes, groups over a shade, and finished fault lines for ungrouped and distorted boxes.
 * overlapsOn() then drops what is behind a shade and compares the remaining boxes pair by pair,
 * while distortionsOn() returns only the lines on shape.
 */
#include "Tests/Support/ScreenOverlaps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace {

/// So many pairs of boxes are named for each pair of groups; the rest are counted.
constexpr int kPairsNamed = 3;

struct DrawnBox {
    std::string widget; ///< The names above it, from the nearest group's widget down.
    std::string group;
    engine::Rect box;
};

/// What a node takes from those above it.
struct Inherited {
    std::string widget; ///< As in `DrawnBox`; from the top while there is no group.
    // Not set while no rule has matched, which is a fault for a box that shows. Set but empty for
    // a glow or shadow, which is neither compared nor reported as ungrouped.
    std::optional<std::string> group;
    bool excused = false;
};

/// Whether the node is the widget "B", or "A:B" below an A, or shows the picture that a nameless one names.
bool matches(std::string_view widget, const WidgetTree& node, const std::vector<std::string_view>& above) {
    const std::size_t colon = widget.find(':');
    if (colon == std::string::npos) return node.name.empty() ? node.image == widget : node.name == widget;
    // The A may be any widget above, not just the parent: "Player0:CardNode1" also matches with
    // other nodes in between.
    return node.name == widget.substr(colon + 1) && std::ranges::find(above, widget.substr(0, colon)) != above.end();
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

bool inside(const engine::Rect& box, const engine::Rect& screen) {
    // A box that just touches the screen's edge still counts as inside.
    return box.left() >= screen.left() && box.right() <= screen.right() && box.bottom() >= screen.bottom() &&
           box.top() <= screen.top();
}

bool meet(const engine::Rect& a, const engine::Rect& b) {
    // Strict, so neighbours that share an edge do not meet: boxes from 0 to 10 and from 10 to 20
    // have no common width.
    return std::min(a.right(), b.right()) > std::max(a.left(), b.left()) &&
           std::min(a.top(), b.top()) > std::max(a.bottom(), b.bottom());
}

std::string describe(const std::string& widget, const engine::Rect& box) {
    std::ostringstream text;
    text << widget << " [" << box.left() << " " << box.bottom() << " " << box.size.width << "x" << box.size.height
         << "]";
    return text.str();
}

std::string describe(const DrawnBox& drawn) {
    return describe(drawn.widget, drawn.box);
}

struct Screen {
    std::vector<DrawnBox> drawn;
    std::vector<std::string> shaded; ///< The groups of panels that lie over a shade.
    std::vector<std::string> ungrouped;
    std::vector<std::string> distorted;
};

// Takes `inherited` by value, so what a node changes reaches its children but not its siblings.
// `above` is shared by the whole walk, so each call must leave it as it found it.
void collect(const WidgetTree& node, const ScreenLayout& layout, std::vector<std::string_view>& above,
             Inherited inherited, Screen& screen) {
    const auto named = [&](std::string_view widget) { return matches(widget, node, above); };
    // The first matching rule wins, so the order of the groups matters where a widget fits two of
    // them.
    const auto rule = std::ranges::find_if(layout.groups, [&](const ScreenGroup& r) { return named(r.widget); });
    if (rule != layout.groups.end()) {
        inherited.group = rule->group;
        // The path starts anew at a group's widget: a "Tile" below "Player0:CardNode1" is called
        // "Player0:CardNode1:Tile". Nameless nodes add nothing to it.
        inherited.widget = rule->widget;
    } else if (!node.name.empty()) {
        inherited.widget += (inherited.widget.empty() ? "" : ":") + node.name;
    }
    // Holds for everything below as well, but only spares boxes without a group: a grouped widget
    // under an excused one is still compared.
    inherited.excused = inherited.excused ||
                        std::ranges::any_of(layout.excused, [&](const ExcusedWidget& e) { return named(e.widget); });
    // Asked of this node alone and not handed down, so a text on a stretched band is still
    // checked.
    const bool stretchable = std::ranges::any_of(layout.stretchable, named);

    // Wholly off the screen, as a banner waiting above it, a box shows nothing.
    const bool shows = (!node.image.empty() || !node.text.empty()) && node.box.size.width > 0 &&
                       node.box.size.height > 0 && meet(node.box, layout.screen);
    if (shows && inherited.group && !inherited.group->empty())
        screen.drawn.push_back({inherited.widget, *inherited.group, node.box});
    if (shows && !inherited.group && !inherited.excused)
        screen.ungrouped.push_back(describe(inherited.widget, node.box) + " belongs to no group");
    // Applies with or without a group, and to excused widgets too. A stretch of 1.03 or 0.97 is
    // reported, and 1.01 passes.
    if (shows && !stretchable && std::abs(node.stretch - 1) > kKeptShape) {
        std::ostringstream text;
        text << describe(inherited.widget, node.box) << " is drawn " << node.stretch << " times as wide as its shape";
        screen.distorted.push_back(text.str());
    }
    // A shade counts only when it covers the whole screen, so one that is still sliding in hides
    // nothing yet. It need not show an image or text itself.
    if (contains(layout.shades, node.name) && inherited.group && !inherited.group->empty() &&
        inside(layout.screen, node.box))
        screen.shaded.push_back(*inherited.group);
    // Added only after the rules were tried, so that a node does not count as being above itself.
    above.push_back(node.name);
    for (const WidgetTree& child : node.children)
        collect(child, layout, above, inherited, screen);
    above.pop_back();
}

bool allowed(const ScreenLayout& layout, const std::string& a, const std::string& b) {
    return std::ranges::any_of(layout.allowed, [&](const AllowedOverlap& pair) {
        // The layout names a pair once, and the boxes may come in either order.
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

/// Which of the two boxes marks the other, if either does.
std::optional<std::size_t> markerOf(const ScreenLayout& layout, const std::vector<DrawnBox>& drawn, std::size_t i,
                                    std::size_t j) {
    for (const ScreenMark& mark : layout.marks) {
        // Returns the marker's index among the drawn boxes, not its group, because each box of the
        // group may mark one of its own.
        if (drawn[i].group == mark.marker && drawn[j].group == mark.marked) return i;
        if (drawn[j].group == mark.marker && drawn[i].group == mark.marked) return j;
    }
    return std::nullopt;
}

Screen seenOn(const WidgetTree& screen, const ScreenLayout& layout) {
    Screen seen;
    std::vector<std::string_view> above;
    collect(screen, layout, above, {}, seen);
    return seen;
}

} // namespace

// Leaves `screen` alone, so the left layout's size holds for the sum.
ScreenLayout& ScreenLayout::operator+=(const ScreenLayout& more) {
    groups.insert(groups.end(), more.groups.begin(), more.groups.end());
    allowed.insert(allowed.end(), more.allowed.begin(), more.allowed.end());
    marks.insert(marks.end(), more.marks.begin(), more.marks.end());
    excused.insert(excused.end(), more.excused.begin(), more.excused.end());
    stretchable.insert(stretchable.end(), more.stretchable.begin(), more.stretchable.end());
    shades.insert(shades.end(), more.shades.begin(), more.shades.end());
    overShades.insert(overShades.end(), more.overShades.begin(), more.overShades.end());
    return *this;
}

std::vector<std::string> overlapsOn(const WidgetTree& screen, const ScreenLayout& layout) {
    Screen seen = seenOn(screen, layout);
    std::vector<DrawnBox>& drawn = seen.drawn;

    // Behind an open panel's shade nothing else counts.
    if (!seen.shaded.empty()) {
        // Done after the whole walk, since a shade may come later in the tree than the boxes that
        // it hides. With two shaded panels open, both stay and are compared with each other.
        std::erase_if(drawn, [&](const DrawnBox& box) {
            return !contains(seen.shaded, box.group) && !contains(layout.overShades, box.group);
        });
    }

    // These were found during the walk, so a box without a group is reported even behind a shade.
    std::vector<std::string> faults = std::move(seen.ungrouped);
    for (const DrawnBox& box : drawn) {
        if (!inside(box.box, layout.screen))
            faults.push_back(describe(box) + " (" + box.group + ") is cut by the screen's edge");
    }
    std::map<std::pair<std::string, std::string>, std::pair<int, std::string>> pairs;
    // The first box of the marked group that a marker's box meets is the one it marks; any other is covered.
    std::vector<bool> marksOne(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Starts after i, so each pair is seen once and no box is compared with itself.
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const DrawnBox& a = drawn[i];
            const DrawnBox& b = drawn[j];
            if (a.group == b.group || !meet(a.box, b.box) || allowed(layout, a.group, b.group)) continue;
            // A pointer that meets two tiles marks the one met first in this loop, and the second
            // falls through and is counted. The flag belongs to the marker's box, so two pointers
            // may mark the same tile.
            if (const std::optional<std::size_t> marker = markerOf(layout, drawn, i, j); marker && !marksOne[*marker]) {
                marksOne[*marker] = true;
                continue;
            }
            // Sorting the two names puts "dial" with "hand 0" and "hand 0" with "dial" under one
            // key. A new entry starts with a count of 0 and no text.
            auto& [count, text] = pairs[std::minmax(a.group, b.group)];
            // Counts on past the limit: of five pairs three are described, and the line still says
            // 5.
            if (++count <= kPairsNamed) text += "\n    " + describe(a) + " meets " + describe(b);
        }
    }
    // The map is sorted, so the lines come in the order of the group names, whatever the tree's
    // order.
    for (const auto& [groups, found] : pairs) {
        faults.push_back(groups.first + " meets " + groups.second + " (" + std::to_string(found.first) +
                         " pairs of boxes):" + found.second);
    }
    return faults;
}

std::vector<std::string> distortionsOn(const WidgetTree& screen, const ScreenLayout& layout) {
    // Takes the lines straight from the walk, so shades make no difference here: a distorted box
    // behind an open panel is still reported.
    return seenOn(screen, layout).distorted;
}
