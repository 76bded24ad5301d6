/*
 * Loads the layer's layout once, on construction, and adds a new coin widget at each call.
 */
#include "Classes/ClientLumo_Kesh/Scene/EffectScence.h"

#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

EffectScence::EffectScence() {
    init();
    WidgetScenceXMLparse("Script/GoldEffect.xml", this);
}

void EffectScence::ShowGoldEffect() {
    WidgetManager::createWidget("GoldEffect", this);
}
