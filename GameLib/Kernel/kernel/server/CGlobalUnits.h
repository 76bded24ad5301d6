// The client's option bytes. Nothing stores or changes them, so they keep their defaults.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <array>

class CGlobalUnits {
public:
    constexpr CGlobalUnits() { DefaultParameter(); }

    void InitGlobalUnits() { LoadParameter(); }
    void UnInitGlobalUnits() { SaveParameter(); }
    void LoadParameter() {}
    void SaveParameter() {}
    constexpr void DefaultParameter() { m_options = {0, 1, 1, 1, 0, 0, 1, 1}; }

    /// Whether others may look on at the local user's game.
    BYTE allowLookon() const { return m_options[kAllowLookon]; }

private:
    static constexpr std::size_t kAllowLookon = 5;

    std::array<BYTE, 8> m_options{};
};

inline constinit CGlobalUnits gGlobalUnits;
