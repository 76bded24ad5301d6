// Small things that the tables and their seats do to widgets.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Platform/PFDefine/Types.h"

#include <initializer_list>
#include <string>
#include <string_view>

void setWidgetsVisible(engine::Node* root, std::initializer_list<std::string_view> names, bool visible);
/// For widgets that a layout may do without.
void hideIfPresent(engine::Node* root, std::initializer_list<std::string_view> names);

/// For a panel of results, which gives the players a moment to look at the table first.
void showLater(engine::Node* panel, float seconds);
bool waitsToShow(const engine::Node* panel);
void hideAndCancelShow(engine::Node* panel);

/// Shows the default head until the user's own, if the address is not empty, has arrived.
void showHeadImage(engine::Node* sprite, const std::string& url, DWORD userId);

/// Scores travel in 64 bits and are shown in 32.
constexpr int shownScore(SCORE score) {
    return static_cast<int>(score);
}
