// What the bits of a user-right word allow.
#pragma once

#include "GameLib/Game/Yub/YubMask.h"
#include "GameLib/Platform/PFDefine/Types.h"

// Two bits take a permission away and one sets a mark, so a word of 0 allows chat and looking on,
// while 8, from 1 << 3, stops room chat.
class CUserRight {
public:
    static constexpr bool CanRoomChat(DWORD right) { return !YubMask::HasAny(right, kNoRoomChat); }
    static constexpr bool CanLookon(DWORD right) { return !YubMask::HasAny(right, kNoLookon); }
    static constexpr bool IsGameCheatUser(DWORD right) { return YubMask::HasAny(right, kGameCheat); }

private:
    static constexpr DWORD kNoLookon = 1U << 1;
    static constexpr DWORD kNoRoomChat = 1U << 3;
    static constexpr DWORD kGameCheat = 1U << 29;
};
