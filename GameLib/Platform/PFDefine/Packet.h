// The frame around every message to and from the plaza and the game servers.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <cstddef>
#include <vector>

#pragma pack(push, 1)
struct TCP_Info {
    BYTE cbKind;
    BYTE cbCheck;     ///< Makes the plain bytes of command and payload sum to zero.
    WORD wPacketSize; ///< The header included.
};

struct TCP_Command {
    WORD wMainID;
    WORD wSubID;
};

struct TCP_Head {
    TCP_Info TCPInfo;
    TCP_Command Command;
};
#pragma pack(pop)
static_assert(sizeof(TCP_Head) == 8 && offsetof(TCP_Head, Command) == 4 && offsetof(TCP_Info, wPacketSize) == 2);

/// The only value of `cbKind`.
inline constexpr BYTE DK_ENCIPHERED = 2;

inline constexpr std::size_t SIZE_TCP_PACKET = 16384;
/// Four bytes less on the client's first packet, which carries the key.
inline constexpr std::size_t SIZE_TCP_PAYLOAD = SIZE_TCP_PACKET - sizeof(TCP_Head);
/// The most that one read takes from a socket.
inline constexpr std::size_t SIZE_TCP_BUFFER = 20480;

/// The server's heartbeat, which the client echoes.
inline constexpr WORD MDM_KN_COMMAND = 0;
inline constexpr WORD SUB_KN_HEARTBEAT = 1;

/// A received message, deciphered and checked.
struct Packet {
    WORD mainCmd = 0;
    WORD subCmd = 0;
    std::vector<BYTE> payload;

    bool isHeartbeat() const { return mainCmd == MDM_KN_COMMAND && subCmd == SUB_KN_HEARTBEAT; }
};
