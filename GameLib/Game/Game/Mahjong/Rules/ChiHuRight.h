// The flags that name what made a hand a winning one, as a server reports them.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <array>

namespace mahjong {

/// A right is 28 flags under four bits that select the word it belongs to. There is only word 0.
class CChiHuRight {
public:
    static constexpr DWORD kFlags = 0x0FFFFFFF;

    static constexpr bool IsValidRight(DWORD right) { return (right & ~kFlags) == m_dwRightMask[0]; }

    constexpr bool IsEmpty() const { return m_dwRight[0] == 0; }
    constexpr void SetEmpty() { m_dwRight = {}; }

    /// A right and its complement both stand for its flags; any other value is ignored.
    constexpr CChiHuRight& operator=(DWORD right) {
        if (IsValidRight(right)) m_dwRight[0] = right;
        if (IsValidRight(~right)) m_dwRight[0] = ~right;
        return *this;
    }

    /// The complement of a right clears its flags.
    constexpr CChiHuRight& operator&=(DWORD right) {
        if (IsValidRight(right) || IsValidRight(~right)) m_dwRight[0] &= right & kFlags;
        return *this;
    }

    constexpr CChiHuRight& operator|=(DWORD right) {
        if (IsValidRight(right)) m_dwRight[0] |= right;
        return *this;
    }

    constexpr CChiHuRight operator&(DWORD right) const { return CChiHuRight(*this) &= right; }
    constexpr CChiHuRight operator|(DWORD right) const { return CChiHuRight(*this) |= right; }

    /// False, and nothing changes, for more words than there are.
    constexpr bool SetRightData(const DWORD* words, BYTE count) {
        if (count > m_dwRight.size()) return false;
        m_dwRight[0] = count > 0 ? words[0] : 0;
        return true;
    }

    /// Returns the number of words written: 0 when there is no room.
    constexpr BYTE GetRightData(DWORD* words, BYTE room) const {
        if (room < m_dwRight.size()) return 0;
        words[0] = m_dwRight[0];
        return 1;
    }

private:
    static constexpr std::array<DWORD, 1> m_dwRightMask{};
    std::array<DWORD, 1> m_dwRight{};
};

} // namespace mahjong
