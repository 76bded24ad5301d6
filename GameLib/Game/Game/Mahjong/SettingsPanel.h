// The handlers of a table's settings panel. The layout's own button actions open and close it.
#pragma once

#include "GameLib/Game/Widget/ButtonHandler.h"

#include <string_view>

class MahjongTable;

class SettingsPanel {
public:
    explicit SettingsPanel(MahjongTable& table) : m_table(table) {}

    /// Binds the handlers and applies the stored volumes. False, and nothing is done, when the layout has no such
    /// panel.
    bool init(std::string_view openButton, std::string_view closeButton);

    /// For a move of the effects slider and of the music slider.
    static void SetBarSider1(engine::RefCounted* sender, WidgetUserInfo* info);
    static void SetBarSider2(engine::RefCounted* sender, WidgetUserInfo* info);

private:
    void Button_GameSet(engine::RefCounted* sender, WidgetUserInfo* info);
    void Button_HideSet(engine::RefCounted* sender, WidgetUserInfo* info);

    MahjongTable& m_table;
};
