#include "economy/AmountSteps.h"

namespace economy {

void addRepeatedly(BigNum& amount, const BigNum& step, std::int64_t times) {
    BigNum power = step;  // step x 2^bit
    for (std::int64_t left = times; left > 0; left >>= 1) {
        if (left & 1) amount.addNum(power);
        if (left > 1) power.addNum(power);
    }
}

BigNum tenthOf(const BigNum& amount) {
    BigNum tenth = amount;
    tenth.multiply(0.1f);
    return tenth;
}

bool covers(const BigNum& life, const BigNum& price) {
    // The comparison strips zero top groups of both sides, so it works on copies.
    BigNum have = life;
    BigNum cost = price;
    return have.IsBiggerThanThis(cost) >= 0;
}

}  // namespace economy
