// The operations and melds of the Brel game.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"

#include <cstddef>

/// One code names an operation; several together are the actions on offer.
inline constexpr DWORD BrelMJ_ACTION_NULL = 0;
inline constexpr DWORD BrelMJ_ACTION_LEFT = mahjong::kChowLowest;
inline constexpr DWORD BrelMJ_ACTION_CENTER = mahjong::kChowMiddle;
inline constexpr DWORD BrelMJ_ACTION_RIGHT = mahjong::kChowHighest;
inline constexpr DWORD BrelMJ_ACTION_PENG = mahjong::kPung;
inline constexpr DWORD BrelMJ_ACTION_GANG = mahjong::kKong;
inline constexpr DWORD BrelMJ_ACTION_XIAO_HU = 0x020; ///< A small win, declared early.
inline constexpr DWORD BrelMJ_ACTION_HU = 0x040;
inline constexpr DWORD BrelMJ_ACTION_HU_EX = 0x080;   ///< Offered like a win, and answered with BrelMJ_ACTION_HU.
inline constexpr DWORD BrelMJ_ACTION_BU = 0x100;      ///< The replacement kong.
inline constexpr DWORD BrelMJ_ACTION_CS_GANG = 0x200; ///< The kong after which two cards are drawn.

inline constexpr DWORD BrelMJ_ANY_CHI = mahjong::kAnyChow;
inline constexpr DWORD BrelMJ_ANY_GANG = BrelMJ_ACTION_GANG | BrelMJ_ACTION_BU | BrelMJ_ACTION_CS_GANG;
inline constexpr DWORD BrelMJ_ANY_HU = BrelMJ_ACTION_HU | BrelMJ_ACTION_HU_EX;

namespace BrelMJ {

constexpr bool isChow(DWORD code) {
    return code == BrelMJ_ACTION_LEFT || code == BrelMJ_ACTION_CENTER || code == BrelMJ_ACTION_RIGHT;
}

constexpr bool isKong(DWORD code) {
    return code == BrelMJ_ACTION_GANG || code == BrelMJ_ACTION_BU || code == BrelMJ_ACTION_CS_GANG;
}

} // namespace BrelMJ

#pragma pack(push, 1)

struct CMD_WeaveItem {
    DWORD dwWeaveKind = 0;
    BYTE cbCenterCard = 0; ///< The claimed card of a chow; the card of a pung or kong.
    BYTE cbPublicCard = 0; ///< 0 for a concealed kong.
    WORD wProvideUser = 0; ///< The player's own chair for a concealed kong and for a pung raised to a kong.

    DWORD kind() const { return dwWeaveKind; }
    friend bool operator==(const CMD_WeaveItem&, const CMD_WeaveItem&) = default;
};
static_assert(sizeof(CMD_WeaveItem) == 8 && offsetof(CMD_WeaveItem, wProvideUser) == 6);

#pragma pack(pop)
