/*
 * Holds the loaded game's identity in one shared instance; until init() runs, the numbers are 0
 * and the name is empty.
 */
#include "GameLib/Platform/PFDefine/DF.h"

#include "GameLib/Platform/PFDefine/Record.h"

DF* DF::shared() {
    static DF instance;
    return &instance;
}

void DF::init(int kindId, int playerCount, int gameVersion, std::string name) {
    m_kindId = kindId;
    m_playerCount = playerCount;
    m_gameVersion = gameVersion;
    m_gameName = std::move(name);
}

void DF::GetGameName(std::span<char, kNameLength> out) const {
    setFieldUtf8(out, m_gameName);
}
