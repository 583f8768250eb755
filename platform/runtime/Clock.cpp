/*
 * Answers time queries from the system clock and time zone unless a fixed time or offset has been
 * set. The two overrides are independent, process-wide and unlocked.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {
std::optional<double> fixedNow;
std::optional<int> fixedOffset;
}  // namespace

double Clock::now() {
    if (fixedNow) return *fixedNow;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::seconds() {
    // 2^63: a time at or past it (or before its negative) reads as the nearest end instead of wrapping.
    constexpr double kLimit = 9223372036854775808.0;
    // Floor, not truncation: -0.5 becomes -1.
    const double t = std::floor(now());
    if (std::isnan(t)) return 0;
    if (t >= kLimit) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, because -2^63 itself fits; the range checks must precede the cast, which is
    // undefined outside the range.
    if (t < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(t);
}

void Clock::set(double epochSeconds) { fixedNow = epochSeconds; }
// Freezes a running clock too: after set(100), advance(2.5) leaves it at 102.5.
void Clock::advance(double s) { fixedNow = now() + s; }
void Clock::useSystemClock() { fixedNow.reset(); }
bool Clock::isSet() { return fixedNow.has_value(); }

std::tm Clock::utcTime(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::tm Clock::localTime(std::int64_t epochSeconds) {
    if (fixedOffset) {
        // Shifting the epoch makes the UTC fields read as local ones: epoch 0 with offset 3600
        // gives 01:00.
        std::tm out = utcTime(epochSeconds + *fixedOffset);
        out.tm_isdst = 0;
        out.tm_gmtoff = *fixedOffset;
        return out;
    }
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Clock::setUtcOffset(int s) { fixedOffset = s; }
void Clock::useSystemTimeZone() { fixedOffset.reset(); }

std::int64_t Clock::fromUtc(const std::tm& utc) {
    // timegm normalises the fields it is given, so it works on a copy.
    std::tm copy = utc;
    return static_cast<std::int64_t>(timegm(&copy));
}

}  // namespace engine
