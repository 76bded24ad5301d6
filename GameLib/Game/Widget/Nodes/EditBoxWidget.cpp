/*
 * Makes an edit box its own delegate, so that the start and the end of editing switch a child
 * button on and off. The constructor sets the look of the box and adds that button once, hidden.
 * Later calls find it by its tag rather than through a field, and a tap that ends on it hides it
 * just as the return event does.
 */
#include "GameLib/Game/Widget/Nodes/EditBoxWidget.h"

#include "GameLib/Game/Widget/Nodes/ButtonEx.h"

namespace {

constexpr int kDefaultMaxLength = 20;
constexpr float kDefaultFontSize = 25;

constexpr const char* kCatcherImage = "public/FullEmpty.png";
constexpr int kCatcherTag = 1;
constexpr float kCatcherScale = 20;

} // namespace

EditBoxWidget* EditBoxWidget::create(engine::Size size, Node* normalBackground, Node* /*pressedBackground*/,
                                     Node* /*disabledBackground*/) {
    return engine::make<EditBoxWidget>(size, normalBackground);
}

EditBoxWidget::EditBoxWidget(engine::Size size, Node* background) : EditBox(size, background) {
    setDelegate(this);
    initState();
}

void EditBoxWidget::initState() {
    setFontColor(engine::kRed);
    setPlaceholderColor(engine::kWhite);
    setMaxLength(kDefaultMaxLength);
    setFontSize(kDefaultFontSize);

    ButtonEx* catcher = ButtonEx::create(kCatcherImage, kCatcherImage);
    // Without the button the box can still be edited, as showCatcher() then finds no child to
    // switch.
    if (!catcher) return;
    catcher->setTag(kCatcherTag);
    catcher->setCascadesOpacity(true);
    catcher->setOpacity(0);
    catcher->setScale(kCatcherScale);
    catcher->setTouchHandler(std::bind_front(&EditBoxWidget::ButtonReleaseEx, this));
    catcher->setVisible(false);
    addChild(catcher);
}

void EditBoxWidget::editBoxEditingDidBegin(EditBox* /*box*/) {
    showCatcher(true);
}

void EditBoxWidget::editBoxReturn(EditBox* /*box*/) {
    // The keyboard is gone, so the next tap is meant for what it lands on.
    showCatcher(false);
    // A copy, since the action may set another one.
    if (const auto action = m_returnAction) action();
}

void EditBoxWidget::ButtonReleaseEx(Widget* /*sender*/, engine::TouchEvent event) {
    // The earlier phases leave the button up, so that it stays in place until the finger lifts.
    if (event == engine::TouchEvent::Ended) showCatcher(false);
}

void EditBoxWidget::showCatcher(bool shown) {
    if (Node* catcher = childByTag(kCatcherTag)) catcher->setVisible(shown);
}
