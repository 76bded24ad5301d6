// Described fields: the optional, self-sized texts and blobs that may follow a fixed record.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <optional>
#include <string>
#include <string_view>

/// The type that no field has; it marks the end of the fields.
inline constexpr WORD DTP_NULL = 0;

#pragma pack(push, 1)
struct tagDataDescribe {
    WORD wDataSize = 0; ///< Of the bytes that follow.
    WORD wDataType = DTP_NULL;
};
#pragma pack(pop)
static_assert(sizeof(tagDataDescribe) == 4);

/// Writes fields into the caller's buffer.
class CSendPacketHelper {
public:
    CSendPacketHelper(void* buffer, WORD maxBytes);

    /// False, with nothing written, when the field does not fit.
    bool AddPacket(const void* data, WORD size, WORD type);
    /// The text goes without a terminator; an empty one is left out.
    bool AddPacket(std::string_view text, WORD type);

    WORD GetDataSize() const { return m_wDataSize; }

private:
    WORD m_wDataSize = 0;
    WORD m_wMaxBytes;
    BYTE* m_pcbBuffer;
};

/// Reads fields until one has the type DTP_NULL.
class CRecvPacketHelper {
public:
    CRecvPacketHelper(const void* data, WORD size);

    /// The bytes of the next field; null for an empty one. A field that runs past the data reads like their end.
    const void* GetData(tagDataDescribe& describe);

    struct TextField {
        WORD type;
        WORD size;        ///< On the wire.
        std::string text; ///< Up to the first zero byte.
    };
    /// The next field as a text; none at the end.
    std::optional<TextField> GetText();

private:
    WORD m_wDataPos = 0;
    WORD m_wDataSize;
    const BYTE* m_pcbBuffer;
};
