#include "Tests/Support/ScreenOverlaps.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

/// So many pairs of boxes are named for each pair of groups; the rest are counted.
constexpr int kPairsNamed = 3;

struct DrawnBox {
    std::string widget; ///< The names above it, from the nearest group's widget down.
    std::string group;
    engine::Rect box;
};

bool matches(const ScreenGroup& rule, const WidgetTree& node, const std::vector<std::string_view>& above) {
    const std::size_t colon = rule.widget.find(':');
    if (colon == std::string::npos) return node.name == rule.widget;
    const std::string_view outer = std::string_view(rule.widget).substr(0, colon);
    return node.name == std::string_view(rule.widget).substr(colon + 1) &&
           std::ranges::find(above, outer) != above.end();
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

bool inside(const engine::Rect& box, const engine::Rect& screen) {
    return box.left() >= screen.left() && box.right() <= screen.right() && box.bottom() >= screen.bottom() &&
           box.top() <= screen.top();
}

struct Screen {
    std::vector<DrawnBox> drawn;
    std::vector<std::string> shaded; ///< The groups of panels that lie over a shade.
};

void collect(const WidgetTree& node, const ScreenLayout& layout, std::vector<std::string_view>& above,
             DrawnBox inherited, Screen& screen) {
    const auto rule =
        std::ranges::find_if(layout.groups, [&](const ScreenGroup& r) { return matches(r, node, above); });
    if (rule != layout.groups.end()) {
        inherited.group = rule->group;
        inherited.widget = rule->widget;
    } else if (!node.name.empty() && !inherited.group.empty()) {
        inherited.widget += ":" + node.name;
    }
    const bool shows = !node.image.empty() || !node.text.empty();
    if (shows && !inherited.group.empty() && node.box.size.width > 0 && node.box.size.height > 0)
        screen.drawn.push_back({inherited.widget, inherited.group, node.box});
    if (contains(layout.shades, node.name) && !inherited.group.empty() && inside(layout.screen, node.box))
        screen.shaded.push_back(inherited.group);
    above.push_back(node.name);
    for (const WidgetTree& child : node.children)
        collect(child, layout, above, inherited, screen);
    above.pop_back();
}

bool meet(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.right(), b.right()) > std::max(a.left(), b.left()) &&
           std::min(a.top(), b.top()) > std::max(a.bottom(), b.bottom());
}

bool allowed(const ScreenLayout& layout, const std::string& a, const std::string& b) {
    return std::ranges::any_of(layout.allowed, [&](const AllowedOverlap& pair) {
        return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    });
}

std::string describe(const DrawnBox& drawn) {
    std::ostringstream text;
    text << drawn.widget << " [" << drawn.box.left() << " " << drawn.box.bottom() << " " << drawn.box.size.width << "x"
         << drawn.box.size.height << "]";
    return text.str();
}

} // namespace

ScreenLayout& ScreenLayout::operator+=(const ScreenLayout& more) {
    groups.insert(groups.end(), more.groups.begin(), more.groups.end());
    allowed.insert(allowed.end(), more.allowed.begin(), more.allowed.end());
    shades.insert(shades.end(), more.shades.begin(), more.shades.end());
    overShades.insert(overShades.end(), more.overShades.begin(), more.overShades.end());
    return *this;
}

std::vector<std::string> overlapsOn(const WidgetTree& screen, const ScreenLayout& layout) {
    Screen seen;
    std::vector<std::string_view> above;
    collect(screen, layout, above, {}, seen);
    std::vector<DrawnBox>& drawn = seen.drawn;

    // Behind an open panel's shade nothing else counts.
    if (!seen.shaded.empty()) {
        std::erase_if(drawn, [&](const DrawnBox& box) {
            return !contains(seen.shaded, box.group) && !contains(layout.overShades, box.group);
        });
    }

    std::vector<std::string> faults;
    // Wholly off the screen, as a banner waiting above it, a box shows nothing; partly off, it is cut.
    for (const DrawnBox& box : drawn) {
        if (meet(box.box, layout.screen) && !inside(box.box, layout.screen))
            faults.push_back(describe(box) + " (" + box.group + ") is cut by the screen's edge");
    }
    std::map<std::pair<std::string, std::string>, std::pair<int, std::string>> pairs;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const DrawnBox& a = drawn[i];
            const DrawnBox& b = drawn[j];
            if (a.group == b.group || !meet(a.box, b.box) || allowed(layout, a.group, b.group)) continue;
            auto& [count, text] = pairs[std::minmax(a.group, b.group)];
            if (++count <= kPairsNamed) text += "\n    " + describe(a) + " meets " + describe(b);
        }
    }
    for (const auto& [groups, found] : pairs) {
        faults.push_back(groups.first + " meets " + groups.second + " (" + std::to_string(found.first) +
                         " pairs of boxes):" + found.second);
    }
    return faults;
}
