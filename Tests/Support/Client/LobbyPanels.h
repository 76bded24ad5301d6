// The lobby's panels, each with the button that opens it and the one that closes it, for the tests that open them all.
#pragma once

#include <array>

struct LobbyPanel {
    const char* opener;
    const char* name;
    const char* closer;
};

inline constexpr std::array<LobbyPanel, 9> kLobbyPanels{{
    {"Button_Show_Create_Private", "CreateRoomPlane", "Button_CreateClose"},
    {"Button_Show_Join_Private", "JoinRoomPlane", "Button_JoinClose"},
    {"HomeMenu:Button_HomeAddGold", "BuyPlane", "Button_BuyClose"},
    {"Button_zhanji", "RecordListPlane", "RecordListPlane:Button_GameRecordBack"},
    {"Button_BangZhu", "HelpPlane", "Button_HelpClose"},
    {"Button_HomeSet", "SetPlane", "Button_SetClose"},
    {"Button_SellItem", "SellItemPlane", "Button_SellItemClose"},
    {"Button_SellItemRecord", "FangKaRecordListPlane", "Button_FangKaRecordClose"},
    {"Button_HomeHead", "PlayerInfoPlane", "Button_PopInfoClose"},
}};
