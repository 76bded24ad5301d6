// The integer widths that the wire records are declared in.
#pragma once

#include <bit>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using SCORE = std::int64_t;

static_assert(std::endian::native == std::endian::little, "records are copied to and from the wire as they lie");
