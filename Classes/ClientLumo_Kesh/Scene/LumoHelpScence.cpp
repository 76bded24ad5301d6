/*
 * Shows a panel from the layout when its button is pressed and hides it on request; the button is
 * bound after the layout has been loaded.
 */
#include "Classes/ClientLumo_Kesh/Scene/LumoHelpScence.h"

#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

LumoHelpScence::LumoHelpScence() {
    init();
}

bool LumoHelpScence::init() {
    if (!Node::init()) return false;
    WidgetScenceXMLparse("Script/LumoHelpScence.xml", this);
    WidgetManager::addButtonCB("Button_BangZhu", this, &LumoHelpScence::Button_BangZhu);
    return true;
}

void LumoHelpScence::hideAll() {
    // Only the panel is hidden; the node itself stays as it is.
    WidgetFun::setVisible(this, "HelpPlane", false);
}

void LumoHelpScence::Button_BangZhu(engine::RefCounted*, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "HelpPlane", true);
}
