/*
 * Shows progress by cutting the bar's picture to a share of the background's width and writing the
 * two numbers on a label. The constructor builds and places the parts, and setProgressWithData()
 * changes picture and text together.
 */
#include "GameLib/Game/Widget/Nodes/ProgressBarWidget.h"

#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"

namespace {

constexpr float kDefaultFontSize = 20;

} // namespace

ProgressBarWidget::ProgressBarWidget(const std::string& backgroundFile, const std::string& barFile)
    : m_background(WidgetFun::createSprite(backgroundFile)), m_bar(WidgetFun::createSprite(barFile)),
      m_label(engine::Label::create("1", "", kDefaultFontSize)) {
    if (m_background) addChild(m_background);
    if (m_bar) {
        m_bar->setAnchor({0, 0.5F});
        // With its anchor at the left edge, the bar grows to the right only; over a background of
        // 200 it starts at -100.
        m_bar->setPosition({-fullSize().width / 2, 0});
        addChild(m_bar);
    }
    m_label->setHorizontalAlignment(engine::HorizontalAlignment::Centre);
    m_label->setVerticalAlignment(engine::VerticalAlignment::Top);
    addChild(m_label);
}

engine::Size ProgressBarWidget::fullSize() const {
    return m_background ? m_background->contentSize() : engine::Size{};
}

void ProgressBarWidget::setProgressWithData(float current, float maximum) {
    const float whole = maximum > 0 ? maximum : 1;
    const engine::Size full = fullSize();
    // At 50 of 100 over a width of 200 the cut is 100 wide.
    if (m_bar) m_bar->setTextureRect({{}, {full.width * (current / whole), full.height}});
    m_label->setString(utility::toString(current, '/', whole));
}

void ProgressBarWidget::setFontSize(float size) {
    if (size > 0) {
        m_label->setFontSize(size);
    } else {
        // No method here makes the label visible again.
        m_label->setVisible(false);
    }
}

void ProgressBarWidget::setTextColor(engine::Rgb color) {
    m_label->setColor(color);
}
