/*
 * Ties two volume sliders and the panel's open and close buttons to the stored volumes. A slider
 * move applies the new value and stores it at once; closing the panel stores both sliders again.
 */
#include "GameLib/Game/Game/Mahjong/SettingsPanel.h"

#include "GameLib/Game/Game/Mahjong/MahjongTable.h"
#include "GameLib/Game/Script/VolumeSliders.h"

using engine::RefCounted;

bool SettingsPanel::init(std::string_view openButton, std::string_view closeButton) {
    if (!m_table.widget("GameSetPlane")) return false;
    m_table.bindButton(kEffectsVolume.sliderName, SetBarSider1);
    m_table.bindButton(kMusicVolume.sliderName, SetBarSider2);
    m_table.bindButton(closeButton, this, &SettingsPanel::Button_HideSet);
    m_table.bindButton(openButton, this, &SettingsPanel::Button_GameSet);
    // Done while the table is set up, so that the stored volumes take effect even if the player
    // never opens the panel.
    kEffectsVolume.applyStored();
    kMusicVolume.applyStored();
    return true;
}

void SettingsPanel::SetBarSider1(RefCounted* sender, WidgetUserInfo*) {
    kEffectsVolume.apply(sender);
    kEffectsVolume.store(sender);
}

void SettingsPanel::SetBarSider2(RefCounted* sender, WidgetUserInfo*) {
    kMusicVolume.apply(sender);
    kMusicVolume.store(sender);
}

void SettingsPanel::Button_GameSet(RefCounted*, WidgetUserInfo*) {
    kEffectsVolume.show(&m_table);
    kMusicVolume.show(&m_table);
}

void SettingsPanel::Button_HideSet(RefCounted*, WidgetUserInfo*) {
    kEffectsVolume.storeFrom(&m_table);
    kMusicVolume.storeFrom(&m_table);
}
