// Cuts the byte stream of one connection into packets, wherever the reads happened to end.
#pragma once

#include "GameLib/Platform/PFDefine/PacketCipher.h"

class CPacketAssembler {
public:
    enum class Fault {
        None,
        Framing,  ///< A header of an unknown kind or an impossible size.
        CheckCode ///< A packet that did not decipher to its check code.
    };

    struct Batch {
        std::vector<Packet> packets; ///< Those completed before any fault.
        Fault fault = Fault::None;
    };

    /// Deciphers the packets that these bytes complete and keeps the rest. A fault drops every byte behind it.
    Batch feed(std::span<const BYTE> bytes, CPacketCipher& cipher);

    void clear() { m_leftover.clear(); }

private:
    std::vector<BYTE> m_leftover;
};
