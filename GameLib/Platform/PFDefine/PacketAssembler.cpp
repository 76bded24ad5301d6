#include "GameLib/Platform/PFDefine/PacketAssembler.h"

#include "GameLib/Platform/PFDefine/Record.h"

CPacketAssembler::Batch CPacketAssembler::feed(std::span<const BYTE> bytes, CPacketCipher& cipher) {
    m_leftover.insert(m_leftover.end(), bytes.begin(), bytes.end());

    Batch batch;
    std::span<const BYTE> rest = m_leftover;
    while (const auto head = readPrefix<TCP_Head>(rest.data(), rest.size())) {
        const std::size_t size = head->TCPInfo.wPacketSize;
        if (head->TCPInfo.cbKind != DK_ENCIPHERED || size < sizeof(TCP_Head) || size > SIZE_TCP_PACKET) {
            batch.fault = Fault::Framing;
            break;
        }
        if (size > rest.size()) break;

        auto packet = cipher.CrevasseBuffer(rest.first(size));
        if (!packet) {
            batch.fault = Fault::CheckCode;
            break;
        }
        batch.packets.push_back(std::move(*packet));
        rest = rest.subspan(size);
    }

    const auto kept = static_cast<std::ptrdiff_t>(batch.fault == Fault::None ? rest.size() : 0);
    m_leftover.erase(m_leftover.begin(), m_leftover.end() - kept);
    return batch;
}
