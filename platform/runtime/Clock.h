#pragma once
#include <cstdint>
#include <ctime>

namespace engine {

// The device clock, a seam: the game reads time only through here, tests and the headless host set it.
// By default it follows the system clock; once set it stands still until advanced or set again.
class Clock {
public:
    // Seconds since the epoch, with a fraction.
    static double now();
    // Whole seconds since the epoch, rounded down; saturated at the 64-bit range (a NaN time reads as 0).
    static std::int64_t seconds();

    static void set(double epochSeconds);
    static void advance(double seconds);
    static void useSystemClock();
    static bool isSet();

    // Local calendar of the device. The zone's offset from UTC can be fixed (tests);
    // otherwise the system's local time zone is used.
    static std::tm localTime(std::int64_t epochSeconds);
    static std::tm utcTime(std::int64_t epochSeconds);
    static void setUtcOffset(int seconds);
    static void useSystemTimeZone();
    // The inverse of utcTime (a broken-down UTC time to epoch seconds).
    static std::int64_t fromUtc(const std::tm& utc);
};

}  // namespace engine
