#include "GameLib/Platform/PFDefine/PacketCipher.h"

#include "GameLib/Platform/PFDefine/Record.h"

#include <algorithm>

namespace {

constexpr std::size_t kKeySize = sizeof(DWORD);

} // namespace

CipherConstants::Table invertTable(const CipherConstants::Table& table) {
    CipherConstants::Table inverse{};
    for (std::size_t value = 0; value < table.size(); ++value)
        inverse[table[value]] = static_cast<BYTE>(value);
    return inverse;
}

CPacketCipher::CPacketCipher(const CipherConstants& constants, Side side) : m_constants(constants), m_side(side) {
    if (side == Side::Server) {
        m_constants.sendTable = invertTable(constants.receiveTable);
        m_constants.receiveTable = invertTable(constants.sendTable);
    }
}

std::optional<std::vector<BYTE>> CPacketCipher::EncryptBuffer(TCP_Command command, std::span<const BYTE> payload,
                                                              std::time_t now) {
    const bool carriesKey = m_side == Side::Client && !m_hasKey;
    const std::size_t size = sizeof(TCP_Head) + (carriesKey ? kKeySize : 0) + payload.size();
    if (size > SIZE_TCP_PACKET) return std::nullopt;

    std::vector<BYTE> packet(sizeof(TCP_Head) + payload.size());
    const std::span body = std::span(packet).subspan(sizeof(TCP_Info));
    std::ranges::copy(recordBytes(command), body.begin());
    std::ranges::copy(payload, body.begin() + sizeof command);

    TCP_Info info{DK_ENCIPHERED, 0, static_cast<WORD>(size)};
    for (BYTE& byte : body) {
        info.cbCheck -= byte;
        byte = MapSendByte(byte);
    }
    std::ranges::copy(recordBytes(info), packet.begin());

    if (carriesKey) {
        m_sendKey = m_receiveKey = nextKey(static_cast<WORD>(now));
        m_hasKey = true;
    }
    const auto key = std::bit_cast<std::array<BYTE, kKeySize>>(m_sendKey);
    applyChain(body, Direction::Send);
    if (carriesKey) packet.insert(packet.begin() + sizeof(TCP_Head), key.begin(), key.end());
    return packet;
}

std::optional<Packet> CPacketCipher::CrevasseBuffer(std::span<const BYTE> packet) {
    const auto head = readPrefix<TCP_Head>(packet.data(), packet.size());
    if (!head) return std::nullopt;
    std::vector<BYTE> body(packet.begin() + sizeof(TCP_Info), packet.end());

    if (m_side == Side::Server && !m_hasKey) {
        if (packet.size() < sizeof(TCP_Head) + kKeySize) return std::nullopt;
        const auto key = body.begin() + sizeof(TCP_Command);
        std::memcpy(&m_receiveKey, &*key, kKeySize);
        body.erase(key, key + kKeySize);
        m_sendKey = m_receiveKey;
        m_hasKey = true;
    }

    applyChain(body, Direction::Receive);
    BYTE sum = head->TCPInfo.cbCheck;
    for (BYTE& byte : body) {
        byte = MapRecvByte(byte);
        sum += byte;
    }
    const auto command = readPrefix<TCP_Command>(body.data(), body.size());
    if (!command || sum != 0) return std::nullopt;

    body.erase(body.begin(), body.begin() + sizeof(TCP_Command));
    return Packet{command->wMainID, command->wSubID, std::move(body)};
}

WORD CPacketCipher::SeedRandMap(WORD seed) const {
    return static_cast<WORD>((seed * m_constants.multiplier + m_constants.addend) >> 16);
}

DWORD CPacketCipher::nextKey(DWORD word) const {
    const DWORD low = SeedRandMap(static_cast<WORD>(word));
    const DWORD high = SeedRandMap(static_cast<WORD>(word >> 16));
    return (low | high << 16) ^ m_constants.mix;
}

BYTE CPacketCipher::MapSendByte(BYTE plain) {
    const BYTE mapped = m_constants.sendTable[static_cast<BYTE>(plain + m_sendOffset)];
    m_sendOffset += m_constants.offsetStep;
    return mapped;
}

BYTE CPacketCipher::MapRecvByte(BYTE mapped) {
    const auto plain = static_cast<BYTE>(m_constants.receiveTable[mapped] - m_receiveOffset);
    m_receiveOffset += m_constants.offsetStep;
    return plain;
}

// Each key derives from the enciphered word before it. A short last word counts as filled with zeros, which encipher
// to the key's own bytes; so the receiver knows them although they are not sent.
void CPacketCipher::applyChain(std::span<BYTE> body, Direction direction) {
    DWORD& key = direction == Direction::Send ? m_sendKey : m_receiveKey;
    for (std::size_t at = 0; at < body.size(); at += sizeof key) {
        const std::size_t count = std::min(sizeof key, body.size() - at);
        DWORD input = direction == Direction::Send ? 0 : key;
        std::memcpy(&input, &body[at], count);
        const DWORD output = input ^ key;
        std::memcpy(&body[at], &output, count);
        key = nextKey(direction == Direction::Send ? output : input);
    }
}
