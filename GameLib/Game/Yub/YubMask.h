// Sets, clears and tests the bits of a mask.
#pragma once

struct YubMask {
    template <class Mask, class Bits>
    static constexpr void Add(Mask& mask, Bits bits) {
        mask |= static_cast<Mask>(bits);
    }

    template <class Mask, class Bits>
    static constexpr void Del(Mask& mask, Bits bits) {
        mask &= ~static_cast<Mask>(bits);
    }

    template <class Mask, class Bits>
    static constexpr bool HasAny(Mask mask, Bits bits) {
        return (mask & static_cast<Mask>(bits)) != 0;
    }
};
