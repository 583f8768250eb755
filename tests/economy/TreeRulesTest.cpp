/*
 * Checks the tree's price and bonus rules without a scene. A price starts at 200 and grows by 1.07
 * per level, rounded to a whole number at each step, so it has to follow the sequence and not a
 * single power. Sums, bulk prices and bonus offers are then tested against numbers worked out from
 * that sequence.
 */
#include <gtest/gtest.h>

#include "economy/LevelBonus.h"
#include "economy/TreeRules.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

TEST(TreeRules, PricesFollowTheRoundedSequence) {
    // Rounding carries forward: 214 x 1.07 = 228.98 gives 229, and 229 x 1.07 = 245.03 gives 245.
    // A negative level is priced as level 0.
    const struct {
        int level;
        const char* price;
        const char* display;
    } cases[] = {
        {-3, "200", "200"},
        {0, "200", "200"},
        {1, "214", "214"},
        {2, "229", "229"},
        {3, "245", "245"},
        {10, "393", "393"},
        {24, "1,014", "1.014k"},
        {50, "5,894", "5.894k"},
        {100, "173,815", "173.8k"},
        {200, "150,996,722", "150.9m"},
    };
    for (const auto& c : cases) {
        const BigNum price = treeUpgradePrice(c.level);
        EXPECT_EQ(withCommas(price), c.price) << c.level;
        EXPECT_EQ(price.getExpression(), c.display) << c.level;
    }
}

TEST(TreeRules, PricesEqualStepwiseMultiplicationAtEveryLevel) {
    // The memoised ladder must give the groups of one multiply per level, level after level and far up.
    BigNum stepped = amount(kTreeFirstPrice);
    for (int level = 0; level <= 10000; ++level) {
        // Groups are compared because the display text keeps only the leading digits. ASSERT stops
        // at the first wrong level instead of reporting thousands.
        ASSERT_EQ(treeUpgradePrice(level).groups, stepped.groups) << level;
        stepped.multiply(1.07f);
    }
}

TEST(TreeRules, PriceSumsAddSingleUpgrades) {
    EXPECT_EQ(withCommas(treeUpgradePriceSum(0, 10)), "2,761");
    EXPECT_EQ(withCommas(treeUpgradePriceSum(0, 1)), "200");
    // Starts at level 2 and buys two: 229 + 245 = 474.
    EXPECT_EQ(withCommas(treeUpgradePriceSum(2, 2)), "474");
    EXPECT_EQ(withCommas(treeUpgradePriceSum(5, 0)), "0");
    // The bulk jump costs one price, far below the ten single upgrades it replaces.
    BigNum jump = treeUpgradePrice(10);
    BigNum singles = treeUpgradePriceSum(0, 10);
    // The comparison is three-way, so a negative result means smaller: 393 against 2,761.
    EXPECT_LT(jump.IsBiggerThanThis(singles), 0);
}

TEST(TreeRules, BonusIsOfferedOncePerTwentyFiveLevels) {
    // Integer division decides: 49 / 25 = 1 is not above 1 bonus taken, while 50 / 25 = 2 is.
    const struct {
        int level, bonus;
        bool offered;
    } cases[] = {
        {0, 0, false}, {24, 0, false}, {25, 0, true}, {49, 1, false}, {50, 1, true},
        {60, 0, true},  {60, 1, true},  {60, 2, false}, {74, 2, false}, {75, 2, true},
    };
    for (const auto& c : cases) EXPECT_EQ(isBonusOffered(c.level, c.bonus), c.offered) << c.level << "/" << c.bonus;
}

TEST(TreeRules, BonusDoublingsMultiplyByTwoEach) {
    BigNum n = amount(10);
    applyBonusDoublings(n, 3);
    EXPECT_EQ(withCommas(n), "80");
    // Zero or negative counts leave the amount as it is.
    applyBonusDoublings(n, 0);
    applyBonusDoublings(n, -2);
    EXPECT_EQ(withCommas(n), "80");
    // Doubling three full groups has to carry into a fourth.
    BigNum big = amount(999999999);
    applyBonusDoublings(big, 1);
    EXPECT_EQ(withCommas(big), "1,999,999,998");
}

}  // namespace
