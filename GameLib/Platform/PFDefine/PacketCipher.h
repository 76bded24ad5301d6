// The cipher of one connection, for either end: a rolling byte substitution under a chained XOR.
// Both run on from packet to packet, so every packet passes through exactly once, in order.
#pragma once

#include "GameLib/Platform/Deployment.h"
#include "GameLib/Platform/PFDefine/Packet.h"

#include <ctime>
#include <optional>
#include <span>

class CPacketCipher {
public:
    /// The client's first packet carries the key, so the server cannot send before it has received.
    enum class Side { Client, Server };

    /// Takes the client's constants on both sides; the server inverts the tables.
    CPacketCipher(const CipherConstants& constants, Side side);

    /// The bytes to write; none, with the state untouched, when the payload is too large.
    /// The client's first packet derives the key from the time.
    std::optional<std::vector<BYTE>> EncryptBuffer(TCP_Command command, std::span<const BYTE> payload,
                                                   std::time_t now = std::time(nullptr));

    /// The message in one whole packet; none when its check code is wrong.
    std::optional<Packet> CrevasseBuffer(std::span<const BYTE> packet);

private:
    WORD SeedRandMap(WORD seed) const;
    DWORD nextKey(DWORD word) const;
    BYTE MapSendByte(BYTE plain);
    BYTE MapRecvByte(BYTE mapped);

    enum class Direction { Send, Receive };
    void applyChain(std::span<BYTE> body, Direction direction);

    CipherConstants m_constants;
    Side m_side;
    bool m_hasKey = false;
    BYTE m_sendOffset = 0;
    BYTE m_receiveOffset = 0;
    DWORD m_sendKey = 0;
    DWORD m_receiveKey = 0;
};

/// The substitution that undoes a permutation of the byte values.
CipherConstants::Table invertTable(const CipherConstants::Table& table);
