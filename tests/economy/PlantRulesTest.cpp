/*
 * Pins the arithmetic of the plant economy without a scene: prices, effects, the summed life per
 * second and the unlock conditions. A price is the first price multiplied by 1.07 once per level,
 * and an effect is the first effect plus a tenth of it per level, doubled per bonus. The total
 * adds the effects of the bought plants, then applies the relics and the rain. Amounts round at
 * each step, so the order of the steps is part of the expected result, and several cases are
 * chosen to give a different number if it changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/PlantRules.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

// Stands in for the animals' effect on an amount. It changes the number in place and holds its own
// copy of the factor; an empty {} in the calls below leaves the amount as it is.
AmountMultipliers timesFactor(float factor) {
    return [factor](BigNum& n) { n.multiply(factor); };
}

TEST(PlantRules, FirstPricesAndEffectsAreTheExactTables) {
    const char* prices[kPlantCount] = {
        "1,600",
        "86,400",
        "22,118,400",
        "16,588,800,000",
        "28,665,446,400,000",
        "98,332,481,152,000,000",
        "604,093,324,197,888,000,000",
        "6,165,376,466,763,640,000,000,000",
        "98,646,019,468,218,300,000,000,000,000",
        "2,363,361,430,215,570,000,000,000,000,000,000",
        "81,677,771,029,494,400,000,000,000,000,000,000,000",
        "3,947,813,384,939,580,000,000,000,000,000,000,000,000,000",
        "259,987,198,278,581,000,000,000,000,000,000,000,000,000,000,000",
        "22,813,876,648,945,500,000,000,000,000,000,000,000,000,000,000,000,000",
    };
    const char* effects[kPlantCount] = {
        "100",
        "1,300",
        "26,000",
        "860,000",
        "51,000,000",
        "1,400,000,000",
        "140,000,000,000",
        "6,900,000,000,000",
        "630,000,000,000,000",
        "57,000,000,000,000,000",
        "4,900,000,000,000,000,000",
        "412,000,000,000,000,000,000",
        "69,000,000,000,000,000,000,000",
        "11,000,000,000,000,000,000,000,000",
    };
    for (int k = 0; k < kPlantCount; ++k) {
        EXPECT_EQ(withCommas(plantFirstPrice(k)), prices[k]) << k;
        EXPECT_EQ(withCommas(plantFirstEffect(k)), effects[k]) << k;
    }
    // Indices just below and above the table, and one far beyond it, give 0 whatever the level.
    for (int outside : {-1, kPlantCount, 10000}) {
        EXPECT_EQ(withCommas(plantFirstPrice(outside)), "0") << outside;
        EXPECT_EQ(withCommas(plantFirstEffect(outside)), "0") << outside;
        EXPECT_EQ(withCommas(plantPrice(outside, 5, 1)), "0") << outside;
        EXPECT_EQ(withCommas(plantEffect(outside, 5, 1, {})), "0") << outside;
    }
}

TEST(PlantRules, PricesOfUnlockLevelsAndJumps) {
    const struct {
        int plant, level, count;
        const char* price;
    } cases[] = {
        {0, 0, 1, "1,712"},    // the unlock
        {0, 1, 1, "1,832"},    // level 1 to 2
        {0, 0, 10, "3,147"},   // the x10 jump from level 0
        {0, 9, 1, "3,147"},    // the same level reached one at a time
        {1, 0, 1, "92,448"},
        {0, 0, 0, "1,600"},
        {0, -4, 1, "1,712"},   // a corrupt negative level counts as 0
        {0, 3, -2, "1,960"},   // and so does a negative count: the price at level 3
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withCommas(plantPrice(c.plant, c.level, c.count)), c.price)
            << c.plant << " " << c.level << " " << c.count;
    }
    // Bought one at a time, ten levels cost the sum of their prices, 23,652, whereas the x10 jump
    // above costs only the price of its last level, 3,147.
    BigNum tenSingles;
    for (int level = 0; level < 10; ++level) tenSingles.addNum(plantPrice(0, level, 1));
    EXPECT_EQ(withCommas(tenSingles), "23,652");
}

TEST(PlantRules, PricesEqualStepwiseMultiplication) {
    for (int k : {0, 5, 13}) {
        BigNum stepped = plantFirstPrice(k);
        for (int steps = 0; steps <= 10001; ++steps) {
            // Sampled at 1, 98, 195 and so on; 10001 is not in that series and is added by hand.
            // The check stands before the multiply, so stepped has had exactly `steps` multiplies,
            // and starting at 1 keeps steps - 1 from going negative. The groups are compared
            // because rounding at each step must match too.
            if (steps % 97 == 1 || steps == 10001) {
                ASSERT_EQ(plantPrice(k, steps - 1, 1).groups, stepped.groups) << k << " " << steps;
                ASSERT_EQ(plantPrice(k, 0, steps).groups, stepped.groups) << k << " " << steps;
            }
            stepped.multiply(1.07f);
        }
    }
}

TEST(PlantRules, EffectsByLevelAndBonus) {
    const struct {
        int plant, level, bonus;
        const char* effect;
    } cases[] = {
        {0, 0, 0, "100"}, {0, 1, 0, "110"}, {0, 10, 0, "200"}, {0, 25, 1, "700"},
        {1, 3, 0, "1,690"}, {0, 0, 2, "400"}, {0, -3, -1, "100"},
    };
    // Plant 1 at level 3 gives 1,300 + 3 x 130 = 1,690, and plant 0 at level 25 with one bonus
    // gives (100 + 250) x 2 = 700. Negative levels and bonuses count as 0.
    for (const auto& c : cases) {
        EXPECT_EQ(withCommas(plantEffect(c.plant, c.level, c.bonus, {})), c.effect)
            << c.plant << " " << c.level << " " << c.bonus;
    }
}

// Rounding only at the end would give other results: 1,312 + 1,312 = 2,624 in the first case, and
// 3 + 50 x 0.3 = 18 in the second.
TEST(PlantRules, TheAnimalsComeBeforeTheTenthWhichIsRoundedOnce) {
    // 1,300 x 1.01 rounds group by group to 1,312; its tenth rounds once to 131, so ten levels add 1,310.
    EXPECT_EQ(withCommas(plantEffect(1, 10, 0, timesFactor(1.01f))), "2,622");
    // Plant 0's 100 x 0.03 = 3: its tenth rounds to 0, so levels add nothing.
    EXPECT_EQ(withCommas(plantEffect(0, 50, 0, timesFactor(0.03f))), "3");
}

TEST(PlantRules, LifePerSecondCountsTheUnbrokenRunFromPlantZero) {
    std::vector<PlantState> plants(kPlantCount);
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, 0.0f, false, {})), "0");

    plants[0] = {true, 0, 0};
    plants[2] = {true, 0, 0};  // plant 1 not bought: plant 2 does not count
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, 0.0f, false, {})), "100");

    // Plant 1 closes the gap, so plant 2 counts as well: 100 + 1,690 + 26,000 = 27,790.
    plants[1] = {true, 3, 0};
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, 0.0f, false, {})), "27,790");

    // Only plant 0 in the next cases.
    plants[1].unlocked = false;
    const float oneRelic = 12 * 0.01f;
    // Relic percentages add up before they multiply: 100 x 1.24 = 124, where two separate factors
    // of 1.12 would give 125.
    const float twoRelics = oneRelic + 12 * 0.01f;
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, oneRelic, false, {})), "112");
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, twoRelics, false, {})), "124");
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, oneRelic, true, {})), "224");
    // Rain doubles after the relic factor: 3 x 1.12 -> 3, then 6 (rain first would give 6 x 1.12 -> 7).
    EXPECT_EQ(withCommas(totalLifePerSecond(plants, oneRelic, true, timesFactor(0.03f))), "6");
}

TEST(PlantRules, UnlockConditionsAreShownThresholds) {
    // The previous plant needs stored level 99, which a row shows as 100. The tree levels tested
    // rise by 25 per plant: 49, 74 and, for plant 13, 349. Plant 0 has no conditions, and the
    // first case of plant 13 shows that the two are judged separately.
    const struct {
        int plant, previousLevel, treeLevel;
        bool previous, tree;
    } cases[] = {
        {0, 0, 0, true, true},     {1, 98, 48, false, false}, {1, 99, 49, true, true},
        {2, 98, 73, false, false}, {2, 99, 74, true, true},   {13, 500, 348, true, false},
        {13, 500, 349, true, true},
    };
    for (const auto& c : cases) {
        const UnlockConditions u = plantUnlockConditions(c.plant, c.previousLevel, c.treeLevel);
        EXPECT_EQ(u.previousPlant, c.previous) << c.plant << " " << c.previousLevel;
        EXPECT_EQ(u.tree, c.tree) << c.plant << " " << c.treeLevel;
    }
}

}  // namespace
