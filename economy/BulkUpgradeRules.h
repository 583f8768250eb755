#pragma once
#include "economy/TapRewardRules.h"
#include "foundation/BigNum.h"

namespace economy {

// The bulk buttons' target for the tree; 0 to 13 name a plant.
constexpr int kBulkTreeTarget = 10000;
constexpr int kBulkSmallJump = 10;
constexpr int kBulkLargeJump = 100;

// One bulk button: a jump of n levels costs one price, the single price at the level it reaches, not the sum of
// the levels in between.
struct BulkOffer {
    BigNum price;
    BigNum gain;           // the text after "+"
    bool enabled = false;  // the life covers the price
};

// The tree: price at level + levels; gain = the life per tap there minus the life per tap at level.
BulkOffer treeBulkOffer(int level, int levels, const TapMultipliers& multipliers, const BigNum& life);

// A plant: price after `levels` more levels; gain = the plant's base effect at level + levels, without animals,
// bonuses, relics or rain.
BulkOffer plantBulkOffer(int plant, int level, int levels, const BigNum& life);

// After tree levels were bought up to newLevel: the buttons come (or stay) when the life is strictly above the
// old level's price plus the prices at newLevel + 1 to + 4, or while they are still showing.
bool isTreeBulkOfferDue(const BigNum& life, const BigNum& oldLevelPrice, int newLevel, bool buttonsShowing);

// Showing the buttons for `target` only prolongs their time when they already show it fully (opacity 255).
bool isBulkFullyShownFor(int shownTarget, int opacity, int target);

}  // namespace economy
