// The suits, operations and melds of the XZDD game, and the rules that a room can be opened with.
#pragma once

#include "GameLib/Game/Game/Mahjong/Rules/Cards.h"
#include "GameLib/Platform/PFDefine/datastream.h"

#include <cstddef>

// The colours counted from 1, as the missing suit is named; 0 is none.
inline constexpr BYTE CARD_COLOR_TONG = 1;
inline constexpr BYTE CARD_COLOR_WAN = 2;
inline constexpr BYTE CARD_COLOR_TIAO = 3;

/// The red dragon: the wild card of the DaoDaoHu variant, and the only honour of this game.
inline constexpr BYTE XZDD_MAGIC_CARD = 0x35;

/// How many cards the players swap before a hand.
inline constexpr int HUAN_CARD_NUM = 3;

// One code names an operation; several together are the actions on offer. Chows occur only inside the rules.
inline constexpr BYTE XZDD_ACTION_NULL = 0;
inline constexpr BYTE XZDD_ACTION_LEFT = mahjong::kChowLowest;
inline constexpr BYTE XZDD_ACTION_CENTER = mahjong::kChowMiddle;
inline constexpr BYTE XZDD_ACTION_RIGHT = mahjong::kChowHighest;
inline constexpr BYTE XZDD_ACTION_PENG = mahjong::kPung;
inline constexpr BYTE XZDD_ACTION_GANG = mahjong::kKong;
inline constexpr BYTE XZDD_ACTION_HU = 0x40;
inline constexpr BYTE XZDD_ACTION_HU_EX = 0x80; ///< Offered like a win, and answered with XZDD_ACTION_HU.
inline constexpr BYTE XZDD_ANY_HU = XZDD_ACTION_HU | XZDD_ACTION_HU_EX;

// The bits of a room's rule mask that change the table
inline constexpr DWORD XZDD_RULE_HIDE_WIN_SCORES = 1U << 3;
inline constexpr DWORD XZDD_RULE_HUAN_PAI = 1U << 4;
inline constexpr DWORD XZDD_RULE_DAO_DAO_HU = 1U << 13;
inline constexpr DWORD XZDD_RULE_QI_DUI = 1U << 16;

#pragma pack(push, 1)

/// Six bytes in a fixed record, five in a stream.
struct XZDD_CMD_WeaveItem {
    BYTE cbWeaveKind = 0;
    BYTE cbCenterCard = 0;
    BYTE cbPublicCard = 0; ///< 0 for a concealed kong.
    BYTE cbReserved = 0;
    WORD wProvideUser = 0;

    DWORD kind() const { return cbWeaveKind; }
    friend bool operator==(const XZDD_CMD_WeaveItem&, const XZDD_CMD_WeaveItem&) = default;

    void StreamValue(datastream& stream, bool write) {
        WORD provider = wProvideUser; // A reference to the packed field could be misaligned.
        stream.streamFields(write, cbWeaveKind, cbCenterCard, cbPublicCard, provider);
        if (!write) wProvideUser = provider;
    }
};
static_assert(sizeof(XZDD_CMD_WeaveItem) == 6 && offsetof(XZDD_CMD_WeaveItem, wProvideUser) == 4);

#pragma pack(pop)
