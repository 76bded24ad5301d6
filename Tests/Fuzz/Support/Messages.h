// The form in which a fuzzer's input holds a server's messages, so that its mutations keep to message boundaries:
// for each, the frames to run before it (u8), its main and sub command (u16 each), its size (u16) and its payload.
// A size that runs past the end takes what is left.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

struct Message {
    BYTE frames = 0;
    WORD main = 0;
    WORD sub = 0;
    std::string payload;
};

std::vector<Message> readMessages(std::span<const std::uint8_t> input);
std::string writeMessages(const std::vector<Message>& messages);

} // namespace fuzz
