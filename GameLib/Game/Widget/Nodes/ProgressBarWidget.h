// A bar that grows over its background, with "current/maximum" written on it. Its origin is at its centre.
#pragma once

#include "Engine/Nodes/Label.h"
#include "Engine/Nodes/Sprite.h"

#include <string>

class ProgressBarWidget : public engine::Node {
public:
    ProgressBarWidget(const std::string& backgroundFile, const std::string& barFile);

    /// The bar is not held to the background's width. A maximum that is not above 0 counts as 1.
    void setProgressWithData(float current, float maximum);
    /// A size that is not above 0 hides the label for good.
    void setFontSize(float size);
    void setTextColor(engine::Rgb color);

private:
    engine::Size fullSize() const;

    // Either sprite is null when not even the error picture loads.
    engine::Strong<engine::Sprite> m_background;
    engine::Strong<engine::Sprite> m_bar;
    engine::Strong<engine::Label> m_label;
};
