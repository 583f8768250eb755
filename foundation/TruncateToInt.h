#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// A floating value truncated toward zero to int32, saturating at the limits, NaN giving 0: the plain cast is
// undefined outside the range.
template <class Float>
std::int32_t truncateToInt(Float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<Float>(2147483648.0)) return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<Float>(-2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
