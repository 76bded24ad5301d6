/*
 * Connects the volume panel's two sliders and its buttons to the shared volume settings. Moving a
 * slider applies its value at once, while only the close button stores it.
 */
#include "Classes/ClientLumo_Kesh/Scene/LumoSetScence.h"

#include "GameLib/Game/Script/VolumeSliders.h"
#include "GameLib/Game/Widget/WidgetFun.h"
#include "GameLib/Game/Widget/WidgetManager.h"
#include "GameLib/Game/Widget/WidgetScenceXMLparse.h"

LumoSetScence::LumoSetScence() {
    init();
}

bool LumoSetScence::init() {
    if (!Node::init()) return false;
    WidgetScenceXMLparse("Script/LumoSetScence.xml", this);
    WidgetManager::addButtonCB(kEffectsVolume.sliderName, SetBarSider1);
    WidgetManager::addButtonCB(kMusicVolume.sliderName, SetBarSider2);
    WidgetManager::addButtonCB("Button_HomeSet", this, &LumoSetScence::Button_HomeSet);
    WidgetManager::addButtonCB("Button_HideSet", this, &LumoSetScence::Button_HideSet);
    // Besides applying the stored volumes this leaves the panel open. The scene manager's first
    // HideAll closes it again.
    Button_HomeSet(nullptr, nullptr);
    return true;
}

// Hides without storing, unlike Button_HideSet: a slider moved just before keeps its effect, but
// is not saved by this.
void LumoSetScence::hideAll() {
    WidgetFun::setVisible(this, "SetPlane", false);
}

void LumoSetScence::SetBarSider1(Sender slider, WidgetUserInfo*) {
    kEffectsVolume.apply(slider);
}

void LumoSetScence::SetBarSider2(Sender slider, WidgetUserInfo*) {
    kMusicVolume.apply(slider);
}

void LumoSetScence::Button_HomeSet(Sender, WidgetUserInfo*) {
    WidgetFun::setVisible(this, "SetPlane", true);
    kEffectsVolume.show(this);
    kMusicVolume.show(this);
}

void LumoSetScence::Button_HideSet(Sender, WidgetUserInfo*) {
    kEffectsVolume.storeFrom(this);
    kMusicVolume.storeFrom(this);
}
