/*
 * Checks the settlement of time away as plain arithmetic: the current time, the last stamp and the
 * rate are passed in, so no scene, store or clock takes part. An absence counts from 180 seconds
 * and is paid for 86,400 at most. The stamp moves to the current time in each outcome, so the same
 * absence is not counted twice.
 */
#include <gtest/gtest.h>

#include "economy/AbsentRewardRules.h"
#include "tests/economy/EconomyTestSupport.h"

namespace {
using namespace economy;

TEST(AbsentReward, SettlementOverAwayTimes) {
    const std::int64_t now = 1700000000;
    const BigNum perSecond = amount(100);
    const struct {
        const char* what;
        std::int64_t last;
        bool measured;
        std::int64_t seconds;
        const char* reward;
    } cases[] = {
        {"first start", -1, false, 0, "0"},
        {"179 s", now - 179, false, 0, "0"},
        {"180 s", now - 180, true, 180, "18,000"},
        {"one hour", now - 3600, true, 3600, "360,000"},
        {"one day", now - 86400, true, 86400, "8,640,000"},
        {"a day and a second", now - 86401, true, 86400, "8,640,000"},
        {"two days", now - 2 * 86400, true, 86400, "8,640,000"},
        {"clock set back", now + 5000, false, 0, "0"},
        {"stamp of the same second", now, false, 0, "0"},
    };
    for (const auto& c : cases) {
        const AbsentSettlement s = settleAbsence(now, c.last, perSecond);
        EXPECT_EQ(s.stamp, now) << c.what;  // the stamp is renewed whatever happens
        EXPECT_EQ(s.measured, c.measured) << c.what;
        // Equal to measured only because the rate here is above zero; the next test separates the
        // two.
        EXPECT_EQ(s.pays, c.measured) << c.what;
        EXPECT_EQ(s.paidSeconds, c.seconds) << c.what;
        EXPECT_EQ(withCommas(s.reward), c.reward) << c.what;
    }
}

TEST(AbsentReward, NothingProducedPaysNothing) {
    // 9,000 seconds away is long enough to be measured, but a rate of zero leaves nothing to pay.
    const AbsentSettlement s = settleAbsence(10000, 1000, BigNum());
    EXPECT_TRUE(s.measured);
    EXPECT_FALSE(s.pays);
    EXPECT_EQ(s.stamp, 10000);
}

TEST(AbsentReward, LargeRatesUseOneSinglePrecisionMultiply) {
    // 999,999 per second for a day: the group products pass float's exact range and round as multiply does.
    const BigNum perSecond = amount(999999);
    const AbsentSettlement s = settleAbsence(86400, 0, perSecond);
    BigNum expected = perSecond;
    expected.multiply(86400.0f);
    EXPECT_EQ(s.reward.groups, expected.groups);
    // The exact product is 86,399,913,600; the short form cuts the decimals off instead of
    // rounding up to 86.40b.
    EXPECT_EQ(s.reward.getExpression(), "86.39b");
}

}  // namespace
