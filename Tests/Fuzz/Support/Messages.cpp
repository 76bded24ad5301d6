/*
 * Converts between a list of messages and one flat byte string. Reading accepts bytes of any
 * content and length, and writing puts the fields in the order that reading expects.
 */
#include "Tests/Fuzz/Support/Messages.h"

#include <algorithm>

namespace fuzz {

namespace {

constexpr std::size_t kHeadSize = 7;

// Low byte first, as appendWord writes it: 0x34 0x12 gives 0x1234. The caller makes sure that both
// bytes are there.
WORD wordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<WORD>(bytes[at] | bytes[at + 1] << 8);
}

void appendWord(std::string& out, WORD value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

} // namespace

std::vector<Message> readMessages(std::span<const std::uint8_t> input) {
    std::vector<Message> messages;
    // Fewer bytes than a head are dropped. Each pass takes at least a head, so the loop ends.
    while (input.size() >= kHeadSize) {
        Message& message = messages.emplace_back();
        message.frames = input[0];
        message.main = wordAt(input, 1);
        message.sub = wordAt(input, 3);
        // A size of 10 with 4 bytes left yields 4, which keeps both subspan calls in range.
        const std::size_t size = std::min<std::size_t>(wordAt(input, 5), input.size() - kHeadSize);
        const auto payload = input.subspan(kHeadSize, size);
        message.payload.assign(payload.begin(), payload.end());
        input = input.subspan(kHeadSize + size);
    }
    return messages;
}

std::string writeMessages(const std::vector<Message>& messages) {
    std::string out;
    for (const Message& message : messages) {
        out += static_cast<char>(message.frames);
        appendWord(out, message.main);
        appendWord(out, message.sub);
        appendWord(out, static_cast<WORD>(message.payload.size()));
        out += message.payload;
    }
    return out;
}

} // namespace fuzz
