// Conversions that are defined for every input.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// The value truncated toward zero. What lies outside the type's range becomes its nearest end; NaN becomes 0.
template <std::integral T = int>
constexpr T truncateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<T>(value);
    return value < 0 ? Limits::min() : T{0};
}

/// As truncateTo(), but to the nearest whole number.
template <std::integral T = int>
T roundTo(double value) {
    return truncateTo<T>(std::round(value));
}

} // namespace engine
