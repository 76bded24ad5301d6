/*
 * Runs the popups on one XML layout: a question panel and a player's card. Both entry points call
 * HideAll first, so that one replaces the other. A question stores its two handlers, and the
 * buttons registered in the constructor pass the matching one to answer.
 */
#include "GameLib/Game/Script/PopScence.h"

#include "GameLib/Game/Script/utility.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"
#include "GameLib/GameNet/ImagicDownManager.h"

using namespace engine;

PopScence::PopScence() {
    WidgetScenceXMLparse("Script/PopScence.xml", this);
    WidgetManager::addButtonCB("Button_PopCancel", this, &PopScence::Button_PopCancel);
    WidgetManager::addButtonCB("Button_PopAccess", this, &PopScence::Button_PopAccess);
}

void PopScence::HideAll() {
    // Left running, an opening would show the panel again, and a closing would hide the next question.
    if (Node* panel = WidgetFun::getChildWidget(this, "AccessPlane")) panel->stopAllActions();
    WidgetFun::setVisible(this, "AccessPlane", false);
    WidgetFun::setVisible(this, "PlayerInfoPlane", false);
}

void PopScence::ask(const std::string& text, Buttons buttons, ButtonHandler confirm, ButtonHandler cancel) {
    HideAll();
    // Both handlers are replaced on every question, so a cancel handler from an earlier one cannot
    // survive into a question with one button.
    m_confirm = std::move(confirm);
    m_cancel = std::move(cancel);
    WidgetFun::setText(this, "AccessTxt", text);
    WidgetFun::ActionStart(this, "AccessPlane");
    WidgetFun::setVisible(this, "AccessPlane:ACPlane1", buttons == Buttons::ConfirmOnly);
    WidgetFun::setVisible(this, "AccessPlane:ACPlane2", buttons == Buttons::Both);
}

void PopScence::Button_PopAccess(RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    answer(m_confirm);
}

void PopScence::Button_PopCancel(RefCounted* /*sender*/, WidgetUserInfo* /*info*/) {
    answer(m_cancel);
}

void PopScence::answer(const ButtonHandler& handler) {
    // Closing starts before the handler runs. If the handler asks again, HideAll stops this
    // closing and the new panel stays open.
    WidgetFun::ActionEnd(this, "AccessPlane");
    // A copy, because the handler may ask the next question.
    if (const ButtonHandler running = handler) running(nullptr, nullptr);
}

void PopScence::showIPInfo(const std::string& name, const std::string& idText, const std::string& ip,
                           const std::string& headUrl) {
    // Read once, on the first call, so later changes of the script value have no effect here.
    static const std::string defaultHead = utility::getScriptString("LumoMJHeadImgic");

    HideAll();
    WidgetFun::setVisible(this, "PlayerInfoPlane", true);
    WidgetFun::setText(this, "PopName", name);
    WidgetFun::setText(this, "PopID", idText);
    WidgetFun::setText(this, "PopIP", ip);

    Node* const head = WidgetFun::getChildWidget(this, "HeadImagic");
    // Replaces the picture of the player shown before, until the download of the new one arrives.
    WidgetFun::setImagic(head, defaultHead, true);
    ImagicDownManager::Instance()->addDown(head, headUrl, utility::parseInt(idText), true);
}
