/*
 * Works out what the bulk buttons offer and when the tree's buttons are due, from prices and
 * rewards computed elsewhere, without changing the caller's amounts.
 */
#include "economy/BulkUpgradeRules.h"

#include "economy/AmountSteps.h"
#include "economy/PlantRules.h"
#include "economy/TreeRules.h"

namespace economy {

BulkOffer treeBulkOffer(int level, int levels, const TapMultipliers& multipliers, const BigNum& life) {
    BulkOffer offer;
    offer.price = treeUpgradePrice(level + levels);
    offer.gain = tapReward(level + levels, multipliers);
    offer.gain.subtractNum(tapReward(level, multipliers));
    offer.enabled = covers(life, offer.price);
    return offer;
}

BulkOffer plantBulkOffer(int plant, int level, int levels, const BigNum& life) {
    BulkOffer offer;
    offer.price = plantPrice(plant, level, levels);
    offer.gain = plantEffect(plant, level + levels, 0, {});
    offer.enabled = covers(life, offer.price);
    return offer;
}

bool isTreeBulkOfferDue(const BigNum& life, const BigNum& oldLevelPrice, int newLevel, bool buttonsShowing) {
    if (buttonsShowing) return true;
    BigNum sum = oldLevelPrice;
    // For newLevel 50 this adds the prices at 51 to 54.
    sum.addNum(treeUpgradePriceSum(newLevel + 1, 4));
    // A copy, because the comparison strips zero top groups from both sides.
    BigNum have = life;
    // Equality is not enough here, unlike in covers.
    return have.IsBiggerThanThis(sum) > 0;
}

bool isBulkFullyShownFor(int shownTarget, int opacity, int target) { return shownTarget == target && opacity == 255; }

}  // namespace economy
