#pragma once
#include "foundation/BigNum.h"

namespace economy {

// The tree and every plant offer one free bonus per 25 levels; each bonus taken doubles its output.
constexpr int kLevelsPerBonus = 25;

// A bonus stands while fewer have been taken than level / 25 (integer division); untaken ones stay offered.
bool isBonusOffered(int level, int bonusLevel);

// `amount` x 2, once per bonus level (one multiply each; none for a count below 1).
void applyBonusDoublings(BigNum& amount, int bonusLevels);

}  // namespace economy
