#include <gtest/gtest.h>

#include "economy/AmountSteps.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

TEST(AmountSteps, RepeatedAdditionMatchesOneStepAtATime) {
    const BigNum step = amount(987654321123LL);
    for (std::int64_t times : {0LL, 1LL, 2LL, 3LL, 63LL, 64LL, 1000LL, 12345LL}) {
        BigNum fast = amount(17);
        addRepeatedly(fast, step, times);
        BigNum slow = amount(17);
        for (std::int64_t i = 0; i < times; ++i) slow.addNum(step);
        EXPECT_EQ(fast.groups, slow.groups) << times;
    }
    BigNum unchanged = amount(5);
    addRepeatedly(unchanged, step, -3);
    EXPECT_EQ(withCommas(unchanged), "5");
}

TEST(AmountSteps, TenthIsOneRoundedMultiply) {
    EXPECT_EQ(withCommas(tenthOf(amount(1234))), "123");
    EXPECT_EQ(withCommas(tenthOf(amount(15))), "2");
    EXPECT_EQ(withCommas(tenthOf(amount(4))), "0");
    EXPECT_EQ(withCommas(tenthOf(amount(1000000))), "100,000");
}

TEST(AmountSteps, CoversWhenTheLifeIsAtLeastThePrice) {
    EXPECT_TRUE(covers(amount(200), amount(200)));  // exactly the price: the purchase leaves 0
    EXPECT_FALSE(covers(amount(199), amount(200)));
    EXPECT_TRUE(covers(amount(1000), amount(999)));
    EXPECT_TRUE(covers(BigNum(), BigNum()));
    // A number read from a save text keeps its zero top groups until it is compared.
    BigNum saved;
    saved.setNumFromFullNumberByDotSplitString("5.0.0");
    EXPECT_TRUE(covers(saved, amount(5)));
    EXPECT_FALSE(covers(saved, amount(6)));
    EXPECT_EQ(saved.groups.size(), 3u);  // the inputs are left as they were
}

}  // namespace
