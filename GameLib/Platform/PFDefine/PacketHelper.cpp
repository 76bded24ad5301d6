#include "GameLib/Platform/PFDefine/PacketHelper.h"

#include "Engine/Base/Check.h"
#include "GameLib/Platform/PFDefine/Record.h"

CSendPacketHelper::CSendPacketHelper(void* buffer, WORD maxBytes)
    : m_wMaxBytes(maxBytes), m_pcbBuffer(static_cast<BYTE*>(buffer)) {}

bool CSendPacketHelper::AddPacket(const void* data, WORD size, WORD type) {
    if (!VERIFY(type != DTP_NULL)) return false;
    const tagDataDescribe describe{size, type};
    if (m_wDataSize + sizeof describe + size > m_wMaxBytes) return false;

    BYTE* const end = m_pcbBuffer + m_wDataSize;
    std::memcpy(end, &describe, sizeof describe);
    if (size > 0) std::memcpy(end + sizeof describe, data, size);
    m_wDataSize += sizeof describe + size;
    return true;
}

bool CSendPacketHelper::AddPacket(std::string_view text, WORD type) {
    if (text.empty()) return true;
    return text.size() <= m_wMaxBytes && AddPacket(text.data(), static_cast<WORD>(text.size()), type);
}

CRecvPacketHelper::CRecvPacketHelper(const void* data, WORD size)
    : m_wDataSize(size), m_pcbBuffer(static_cast<const BYTE*>(data)) {}

const void* CRecvPacketHelper::GetData(tagDataDescribe& describe) {
    const BYTE* const front = m_pcbBuffer + m_wDataPos;
    const std::size_t left = m_wDataSize - m_wDataPos;
    const auto next = readPrefix<tagDataDescribe>(front, left);
    if (!next || sizeof describe + next->wDataSize > left) {
        describe = {};
        return nullptr;
    }
    describe = *next;
    m_wDataPos += sizeof describe + describe.wDataSize;
    return describe.wDataSize > 0 ? front + sizeof describe : nullptr;
}

std::optional<CRecvPacketHelper::TextField> CRecvPacketHelper::GetText() {
    tagDataDescribe describe;
    const auto* const bytes = static_cast<const char*>(GetData(describe));
    if (describe.wDataType == DTP_NULL) return std::nullopt;
    return TextField{describe.wDataType, describe.wDataSize, fieldText({bytes, describe.wDataSize})};
}
