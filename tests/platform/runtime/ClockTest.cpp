/*
 * Sets the clock to chosen doubles and reads back whole seconds, covering negative, huge, infinite
 * and NaN times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/Clock.h"

using engine::Clock;

TEST(Clock, WholeSecondsRoundDownAndSaturateAtTheSixtyFourBitRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Rounding goes down, not towards zero: -0.25 gives -1. 2^63 is one more than kMax, so it
    // saturates.
    const struct {
        double time;
        std::int64_t seconds;
    } cases[] = {
        {1'800'000'000.75, 1'800'000'000},
        {-0.25, -1},
        {-2.0, -2},
        {9.2e18, 9'200'000'000'000'000'000},
        {9223372036854775808.0, kMax},  // 2^63
        {1e300, kMax},
        {INFINITY, kMax},
        {-9223372036854775808.0, kMin},
        {-1e300, kMin},
        {-INFINITY, kMin},
        {NAN, 0},
    };
    for (const auto& c : cases) {
        Clock::set(c.time);
        EXPECT_EQ(Clock::seconds(), c.seconds) << c.time;
    }
    Clock::set(9.2e18);
    Clock::advance(1e300);
    EXPECT_EQ(Clock::seconds(), kMax) << "an advance past the end stays there";
    // The clock's setting is shared, so a time left in place would reach later tests.
    Clock::useSystemClock();
}
