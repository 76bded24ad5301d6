// The edit box of the skins. While the keyboard is up, an unseen catcher around it takes the next tap, so that putting
// the keyboard away presses no button beneath.
#pragma once

#include "Engine/Ui/EditBox.h"

#include <functional>

class EditBoxWidget : public engine::EditBox, public engine::EditBoxDelegate {
public:
    /// The box has one look, so only the first background is used.
    static EditBoxWidget* create(engine::Size size, engine::Node* normalBackground,
                                 engine::Node* pressedBackground = nullptr, engine::Node* disabledBackground = nullptr);
    EditBoxWidget(engine::Size size, engine::Node* background);

    /// Called when the return key ends the editing.
    void SetReturnAction(std::function<void()> action) { m_returnAction = std::move(action); }

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void initState();
    void ButtonReleaseEx(engine::Widget* sender, engine::TouchEvent event);
    void showCatcher(bool shown);

    std::function<void()> m_returnAction;
};
