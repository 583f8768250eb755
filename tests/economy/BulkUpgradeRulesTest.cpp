#include <gtest/gtest.h>

#include "economy/BulkUpgradeRules.h"
#include "economy/TreeRules.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

TEST(BulkUpgrade, TreeJumpsCostThePriceAtTheLevelReached) {
    const TapMultipliers none;
    const BulkOffer x10 = treeBulkOffer(0, kBulkSmallJump, none, amount(393));
    EXPECT_EQ(withCommas(x10.price), "393");
    EXPECT_EQ(withCommas(x10.gain), "10");
    EXPECT_TRUE(x10.enabled);
    EXPECT_FALSE(treeBulkOffer(0, kBulkSmallJump, none, amount(392)).enabled);

    const BulkOffer x100 = treeBulkOffer(0, kBulkLargeJump, none, amount(393));
    EXPECT_EQ(withCommas(x100.price), "173,815");
    EXPECT_EQ(withCommas(x100.gain), "100");
    EXPECT_FALSE(x100.enabled);  // x100 off while x10 is on

    // The gain follows the multipliers in force: two bonuses make ten levels worth 40 a tap.
    TapMultipliers bonus;
    bonus.treeBonusLevel = 2;
    EXPECT_EQ(withCommas(treeBulkOffer(50, kBulkSmallJump, bonus, BigNum()).gain), "40");
}

TEST(BulkUpgrade, PlantJumpsAndTheirBaseGain) {
    const BulkOffer x10 = plantBulkOffer(0, 0, kBulkSmallJump, amount(5000));
    EXPECT_EQ(withCommas(x10.price), "3,147");
    EXPECT_EQ(withCommas(x10.gain), "200");
    EXPECT_TRUE(x10.enabled);
    const BulkOffer x100 = plantBulkOffer(0, 0, kBulkLargeJump, amount(5000));
    EXPECT_EQ(withCommas(x100.gain), "1,100");
    EXPECT_FALSE(x100.enabled);
    EXPECT_EQ(withCommas(plantBulkOffer(1, 5, kBulkSmallJump, BigNum()).gain), "3,250");
}

TEST(BulkUpgrade, TreeOfferAfterAPurchase) {
    // One level bought from 0: the old price 200 plus the prices at 2 to 5 (229, 245, 262, 280).
    const BigNum oldPrice = treeUpgradePrice(0);
    EXPECT_FALSE(isTreeBulkOfferDue(amount(1216), oldPrice, 1, false));  // equal is not enough
    EXPECT_TRUE(isTreeBulkOfferDue(amount(1217), oldPrice, 1, false));
    EXPECT_TRUE(isTreeBulkOfferDue(amount(0), oldPrice, 1, true));  // still showing
}

TEST(BulkUpgrade, ShowingAgainOnlyProlongsAFullyShownTarget) {
    EXPECT_TRUE(isBulkFullyShownFor(3, 255, 3));
    EXPECT_FALSE(isBulkFullyShownFor(3, 254, 3));  // still fading in or out
    EXPECT_FALSE(isBulkFullyShownFor(3, 255, 4));
    EXPECT_FALSE(isBulkFullyShownFor(kBulkTreeTarget, 0, kBulkTreeTarget));
}

}  // namespace
