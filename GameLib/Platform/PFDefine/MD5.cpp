/*
 * Computes an MD5 digest in the constructor and gives it out as hex text. update() runs the whole
 * 64-byte blocks through transform() and returns the rest, which the constructor pads and feeds in
 * again. Words, length and digest are copied in native byte order, which matches MD5 on a
 * little-endian machine.
 */
#include "GameLib/Platform/PFDefine/MD5.h"

#include "GameLib/Platform/PFDefine/Text.h"

#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kSteps = 64;
constexpr std::size_t kStepsPerRound = 16;

// One round of 16 steps: its mixing function, the order in which it visits the block's words, and
// four rotations used in turn.
struct Round {
    DWORD (*mix)(DWORD b, DWORD c, DWORD d);
    std::size_t firstWord;
    std::size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> kRounds{{
    {[](DWORD b, DWORD c, DWORD d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](DWORD b, DWORD c, DWORD d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](DWORD b, DWORD c, DWORD d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](DWORD b, DWORD c, DWORD d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

/// For each step, the whole part of 2^32 times |sin(step + 1)|.
const std::array<DWORD, kSteps>& sines() {
    static const auto table = [] {
        std::array<DWORD, kSteps> values{};
        for (std::size_t step = 0; step < kSteps; ++step) {
            values[step] = static_cast<DWORD>(std::ldexp(std::abs(std::sin(static_cast<double>(step + 1))), 32));
        }
        return values;
    }();
    return table;
}

} // namespace

MD5::MD5(std::string_view text) {
    const auto bitCount = std::bit_cast<std::array<char, 8>>(std::uint64_t{text.size()} * 8);
    std::string tail(update(text));
    tail += '\x80';
    // Leaves room for the 8 length bytes. A 3-byte text is padded to 56 and fills one block; 60
    // bytes leave no room, so padding runs to 120 and makes two.
    while ((tail.size() + bitCount.size()) % kBlockSize != 0)
        tail += '\0';
    tail.append(bitCount.data(), bitCount.size());
    update(tail);
}

std::string MD5::hexdigest() const {
    return hexText(std::bit_cast<std::array<BYTE, sizeof m_state>>(m_state));
}

std::string_view MD5::update(std::string_view bytes) {
    for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize))
        transform(bytes.data());
    return bytes;
}

void MD5::transform(const char* block) {
    std::array<DWORD, kBlockSize / sizeof(DWORD)> words{};
    std::memcpy(words.data(), block, kBlockSize);

    auto [a, b, c, d] = m_state;
    for (std::size_t step = 0; step < kSteps; ++step) {
        const Round& round = kRounds[step / kStepsPerRound];
        // The step counts through all rounds: step 17 is in the second, and 1 + 5 * 17 = 86,
        // modulo 16, picks word 6.
        const DWORD word = words[(round.firstWord + round.wordStride * step) % words.size()];
        // The sum wraps at 32 bits, as MD5 requires.
        const DWORD sum = a + round.mix(b, c, d) + sines()[step] + word;
        a = d;
        d = c;
        c = b;
        // Comes after c has taken the old b, which the next step needs.
        b += std::rotl(sum, round.rotations[step % round.rotations.size()]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

std::string md5(std::string_view text) {
    return MD5(text).hexdigest();
}
