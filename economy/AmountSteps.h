#pragma once
#include <cstdint>
#include <functional>

#include "foundation/BigNum.h"

namespace economy {

// Multiplications a caller applies to an amount in its own order, such as one per owned animal. Empty: none.
using AmountMultipliers = std::function<void(BigNum&)>;

// `amount` plus `step` added `times` times (none when times < 1). Sums of whole numbers never round, so this
// adds by doubling and still gives the groups of adding one step at a time.
void addRepeatedly(BigNum& amount, const BigNum& step, std::int64_t times);

// A new number: `amount` multiplied once by 0.1 in single precision (a level's step, a row's gain).
BigNum tenthOf(const BigNum& amount);

// The purchase test: `life` compared with `price` is not negative.
bool covers(const BigNum& life, const BigNum& price);

}  // namespace economy
