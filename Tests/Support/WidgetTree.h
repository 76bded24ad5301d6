// What the driver's `tree` command answers.
#pragma once

#include "Engine/Base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

struct WidgetTree {
    /// Throws when the text is not such an answer.
    static WidgetTree parse(const std::string& json);

    /// This node and those below it that have the name, depth first.
    std::vector<WidgetTree> findAll(std::string_view wanted) const;
    /// The first of them. Throws when there is none.
    WidgetTree find(std::string_view wanted) const;
    /// Those of this node and all below it that are not empty, depth first.
    std::vector<std::string> texts() const;
    std::vector<std::string> images() const;

    std::string name;
    std::string text;
    std::string image;
    engine::Rect box;
    std::vector<WidgetTree> children;
    /// How many times its width is scaled for each time its height is: 1 where it keeps its own shape.
    float stretch = 1;
};
