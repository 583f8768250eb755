/*
 * Checks the life earned per tap: level plus ten, then one multiplier after another, with the
 * amount rounded to a whole number between steps. Because of that rounding the order of the
 * multipliers changes the result, so the expected values are traced step by step. Amounts are
 * compared as comma-grouped text, which shows every digit where the short display would cut them.
 */
#include <gtest/gtest.h>

#include "economy/TapRewardRules.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

// The lambda keeps its own copy of the factors, because tapReward calls it after this function has
// returned.
AmountMultipliers animalsOf(std::vector<float> factors) {
    return [factors](BigNum& n) {
        for (float f : factors) n.multiply(f);
    };
}

TEST(TapReward, LevelPlusTenWithoutMultipliers) {
    const TapMultipliers none;
    EXPECT_EQ(withCommas(tapReward(0, none)), "10");
    EXPECT_EQ(withCommas(tapReward(1, none)), "11");
    EXPECT_EQ(tapReward(990, none).getExpression(), "1.000k");
    // A corrupt negative level never makes a tap cost life.
    EXPECT_EQ(withCommas(tapReward(-50, none)), "10");
    // The sum passes the 32-bit int limit, so level and ten cannot be added as plain ints.
    EXPECT_EQ(withCommas(tapReward(2147483647, none)), "2,147,483,657");
}

TEST(TapReward, EachMultiplierInItsPlace) {
    TapMultipliers m;
    m.buffRunning = true;  // 10 x 3 = 30
    m.buffMultiplier = 3;
    m.relicTapFactors = {1.25f};  // 37.5 -> 38
    m.raining = true;             // 76
    m.animals = animalsOf({1.5f});  // 114
    m.treeBonusLevel = 2;           // 456
    m.questTapBuffLevel = 1;        // 912
    EXPECT_EQ(withCommas(tapReward(0, m)), "912");  // the relic after the animals would give 904

    // Each row changes one field of m. Without the buff: 10 -> 12.5 -> 13 -> 26 -> 39 -> 156 ->
    // 312.
    const struct {
        const char* what;
        void (*change)(TapMultipliers&);
        const char* reward;
    } cases[] = {
        {"buff not running", [](TapMultipliers& t) { t.buffRunning = false; }, "312"},
        {"no rain", [](TapMultipliers& t) { t.raining = false; }, "456"},
        {"no animals", [](TapMultipliers& t) { t.animals = nullptr; }, "608"},
        {"buff x5", [](TapMultipliers& t) { t.buffMultiplier = 5; }, "1,512"},
    };
    for (const auto& c : cases) {
        TapMultipliers changed = m;
        c.change(changed);
        EXPECT_EQ(withCommas(tapReward(0, changed)), c.reward) << c.what;
    }
}

TEST(TapReward, EqualRelicsRoundTwiceNotOnceBySummedPercent) {
    TapMultipliers two;
    two.relicTapFactors = {1.25f, 1.25f};  // 11 -> 13.75 -> 14 -> 17.5 -> 18
    TapMultipliers summed;
    summed.relicTapFactors = {1.5f};  // 11 -> 16.5 -> 17
    EXPECT_EQ(withCommas(tapReward(1, two)), "18");
    EXPECT_EQ(withCommas(tapReward(1, summed)), "17");
}

}  // namespace
