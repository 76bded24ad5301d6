// The address and port of a server. Addresses are numeric IPv4 texts; no name is looked up.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>

class GazoClientInetAddress {
public:
    GazoClientInetAddress() { m_address.sin_family = AF_INET; }

    void setIp(const char* text);
    void setPort(std::uint16_t port) { m_address.sin_port = htons(port); }

    /// Whether the text last set was an address.
    bool hasIp() const { return m_hasIp; }
    /// Empty when there is none.
    std::string getIp() const;
    std::uint16_t getPort() const { return ntohs(m_address.sin_port); }

    const sockaddr* getAddress() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    static constexpr socklen_t getLength() { return sizeof(sockaddr_in); }

private:
    sockaddr_in m_address{};
    bool m_hasIp = false;
};
