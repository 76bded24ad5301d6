#include "StandIn/Secrets.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace standin {

CipherConstants randomCipher() {
    std::random_device random;
    CipherConstants cipher;
    for (auto* table : {&cipher.sendTable, &cipher.receiveTable}) {
        std::iota(table->begin(), table->end(), BYTE{0});
        std::ranges::shuffle(*table, random);
    }
    // Odd, so that the offset visits every value and the multiplication loses no bit.
    cipher.offsetStep = static_cast<BYTE>(random() | 1);
    cipher.multiplier = random() | 1;
    cipher.addend = random();
    cipher.mix = random();
    return cipher;
}

std::string randomToken(std::size_t length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string token(length, ' ');
    for (char& character : token)
        character = kAlphabet[pick(random)];
    return token;
}

} // namespace standin
