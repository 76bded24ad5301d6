// The overlay for popups: a question with one or two buttons, and a player's card. One shows at a time.
#pragma once

#include "Engine/Scene/Node.h"
#include "GameLib/Game/Widget/ButtonHandler.h"
#include "GameLib/Game/Yub/YubSingleton.h"

#include <string>

class PopScence : public engine::Node, public YubSingleton<PopScence> {
public:
    PopScence();

    void HideAll();

    /// Asks with two buttons. The methods get a null sender and a null record; a null method only closes the panel.
    template <class T>
    void showAccessPlane(const std::string& text, T* target, ButtonMethod<T> confirm, ButtonMethod<T> cancel) {
        ask(text, Buttons::Both, bindButtonHandler(target, confirm), bindButtonHandler(target, cancel));
    }

    /// Asks with the confirm button alone.
    template <class T>
    void showAccessPlane(const std::string& text, T* target, ButtonMethod<T> confirm) {
        ask(text, Buttons::ConfirmOnly, bindButtonHandler(target, confirm), {});
    }

    void showIPInfo(const std::string& name, const std::string& idText, const std::string& ip,
                    const std::string& headUrl);

    void Button_PopAccess(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_PopCancel(engine::RefCounted* sender, WidgetUserInfo* info);

private:
    enum class Buttons { ConfirmOnly, Both };

    void ask(const std::string& text, Buttons buttons, ButtonHandler confirm, ButtonHandler cancel);
    void answer(const ButtonHandler& handler);

    ButtonHandler m_confirm;
    ButtonHandler m_cancel;
};
