#pragma once
#include <cstdint>
#include <string>

#include "foundation/BigNum.h"

// The decimal digits of a non-negative number in normal form, grouped by commas ("150,996,722").
inline std::string withCommas(const BigNum& n) {
    std::string text = std::to_string(n.groups.back());
    for (size_t i = n.groups.size() - 1; i-- > 0;) {
        const std::string group = std::to_string(n.groups[i]);
        text += "," + std::string(3 - group.size(), '0') + group;
    }
    return text;
}

inline BigNum amount(std::int64_t value) {
    BigNum n;
    for (int group = 0; value != 0; ++group, value /= 1000) n.addNum(static_cast<int>(value % 1000), group);
    return n;
}

// The reference the fast paths must match: `start` multiplied `steps` times, one multiply per step.
inline BigNum steppedFrom(BigNum start, float factor, std::int64_t steps) {
    for (std::int64_t i = 0; i < steps; ++i) start.multiply(factor);
    return start;
}
