// What the client tells a game server about itself: two protocol versions, and the game it has loaded.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <span>
#include <string>

class DF {
public:
    static constexpr std::size_t kNameLength = 32;

    static DF* shared();

    void init(int kindId, int playerCount, int gameVersion, std::string name);

    static constexpr DWORD GetPlazaVersion() { return 0x060A0003; }
    static constexpr DWORD GetFrameVersion() { return 0x06060003; }

    int GetGameVersion() const { return m_gameVersion; }
    WORD GetGameKindID() const { return static_cast<WORD>(m_kindId); }
    int GetGamePlayer() const { return m_playerCount; }
    void GetGameName(std::span<char, kNameLength> out) const;

private:
    std::string m_gameName;
    int m_gameVersion = 0;
    int m_kindId = 0;
    int m_playerCount = 0;
};
