/*
 * Prices tree upgrades from one growth ladder, built on the first call and kept for the rest of
 * the run; a sum asks it for the levels one by one.
 */
#include "economy/TreeRules.h"

#include "economy/GrowthLadder.h"

namespace economy {
namespace {
GrowthLadder& treePrices() {
    static GrowthLadder ladder = [] {
        BigNum first;
        first.addNum(kTreeFirstPrice, 0);
        return GrowthLadder(first, kPriceGrowthPerLevel);
    }();
    return ladder;
}
}  // namespace

BigNum treeUpgradePrice(int level) { return treePrices().valueAt(level); }

BigNum treeUpgradePriceSum(int level, int count) {
    BigNum sum;
    for (int i = 0; i < count; ++i) sum.addNum(treeUpgradePrice(level + i));
    return sum;
}

}  // namespace economy
