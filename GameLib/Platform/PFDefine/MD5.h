// The MD5 digest of RFC 1321, with which the payment services want their orders signed.
#pragma once

#include "GameLib/Platform/PFDefine/Types.h"

#include <array>
#include <string>
#include <string_view>

class MD5 {
public:
    explicit MD5(std::string_view text);

    /// 32 lowercase hexadecimal digits.
    std::string hexdigest() const;

private:
    /// Takes in the whole blocks of the bytes and returns what is left of them.
    std::string_view update(std::string_view bytes);
    void transform(const char* block);

    std::array<DWORD, 4> m_state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
};

std::string md5(std::string_view text);
