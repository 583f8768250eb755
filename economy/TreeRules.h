#pragma once
#include "foundation/BigNum.h"

namespace economy {

constexpr int kTreeFirstPrice = 200;

// The price of the tree's next level at level L: 200 grown by 1.07 once per level. Levels of 0 or less give 200.
BigNum treeUpgradePrice(int level);

// What `count` single upgrades from level L cost together: price(L) + ... + price(L + count - 1); 0 for a
// count below 1.
BigNum treeUpgradePriceSum(int level, int count);

}  // namespace economy
