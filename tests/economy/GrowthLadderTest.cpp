#include <gtest/gtest.h>

#include "economy/GrowthLadder.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

TEST(GrowthLadder, AnyOrderOfQueriesGivesTheStepwiseGroups) {
    // Small rungs and a low cap: queries below, on and beyond the rungs, high before low.
    const BigNum start = amount(1600);
    GrowthLadder ladder(start, kPriceGrowthPerLevel, 4, 3);
    for (std::int64_t steps : {40, 0, 3, 4, 5, 8, 9, 12, 7, 1, 100, 11, -2}) {
        EXPECT_EQ(ladder.valueAt(steps).groups, steppedFrom(start, kPriceGrowthPerLevel, steps).groups) << steps;
    }
}

TEST(GrowthLadder, TheStartIsKeptAsGiven) {
    BigNum start;
    start.setNumFromFullNumberByDotSplitString("5.0");  // an unnormalised zero top group
    GrowthLadder ladder(start, 2.0f, 1, 1);
    EXPECT_EQ(ladder.valueAt(0).groups, start.groups);
    EXPECT_EQ(withCommas(ladder.valueAt(3)), "40");
}

}  // namespace
