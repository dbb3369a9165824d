// checked_size.h: size arithmetic for anything sized from outside input, checked before allocation.
// Each helper answers false instead of wrapping around; the result is only written when it fits.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace platform::base {

template <typename T>
[[nodiscard]] constexpr bool CheckedMul(T a, T b, T& out) {
    static_assert(std::is_unsigned_v<T>, "sizes are unsigned");
    if (a != 0 && b > std::numeric_limits<T>::max() / a) return false;
    out = a * b;
    return true;
}

template <typename T>
[[nodiscard]] constexpr bool CheckedAdd(T a, T b, T& out) {
    static_assert(std::is_unsigned_v<T>, "sizes are unsigned");
    if (b > std::numeric_limits<T>::max() - a) return false;
    out = a + b;
    return true;
}

// a * b + c, as image rows, strides and headers need it.
template <typename T>
[[nodiscard]] constexpr bool CheckedMulAdd(T a, T b, T c, T& out) {
    T product{};
    return CheckedMul(a, b, product) && CheckedAdd(product, c, out);
}

}  // namespace platform::base
