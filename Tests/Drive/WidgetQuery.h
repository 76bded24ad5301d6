// Finds the widgets that a player can see, and tells what they show.
#pragma once

#include "Engine/Scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The widgets of that name that are visible with all their ancestors, depth first in child order. "A:B" means those
/// named B inside any such A.
std::vector<engine::Node*> findVisibleWidgets(engine::Node* root, std::string_view name);

bool hasUserInfo(const engine::Node& widget, std::string_view key, std::string_view value);

/// Its own text, or else that of the nameless labels it is made of.
std::optional<std::string> widgetText(const engine::Node& widget);

/// One line of JSON: "name", "box" (x, y, width, height in window points), "children", and "text" and "image" where
/// the node has them. A nameless node that shows nothing itself is left out, and its children take its place. A node
/// that shows a text or an image drawn wider or narrower than its own shape also has "stretch": how many times its
/// width is scaled for each time its height is.
std::string describeTree(const engine::Node& root);
