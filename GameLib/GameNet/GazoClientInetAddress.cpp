/*
 * Converts between IPv4 text and its binary form; null or malformed text clears m_hasIp, and
 * getIp() then returns an empty string.
 */
#include "GameLib/GameNet/GazoClientInetAddress.h"

#include <arpa/inet.h>

#include <array>

void GazoClientInetAddress::setIp(const char* text) {
    m_hasIp = text && inet_pton(AF_INET, text, &m_address.sin_addr) == 1;
}

std::string GazoClientInetAddress::getIp() const {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (m_hasIp) inet_ntop(AF_INET, &m_address.sin_addr, text.data(), text.size());
    return text.data();
}
