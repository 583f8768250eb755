/*
 * Turns text into numbers for the option and script parsers, answering nullopt instead of a
 * partial or out-of-range result, and holds the clock's range check and the rounding from seconds
 * to frames.
 */
#include "host/Numbers.h"

#include <charconv>
#include <cmath>

namespace host {

bool isClockTime(double epochSeconds) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // 2^63 is exact as a double but one past the largest 64-bit integer, hence the strict upper
    // bound; -2^63 itself fits.
    return std::isfinite(epochSeconds) && epochSeconds < kLimit && epochSeconds >= -kLimit;
}

std::optional<double> parseNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign of its own here, so "+-1" and "--1" stay refused.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character it can't use, so "12x" fails on `stop`; "inf" and
    // "nan" do parse and fail on isfinite.
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> parseSeconds(std::string_view text) {
    std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || *value > kMaxSeconds) return std::nullopt;
    return *value == 0 ? 0.0 : *value;  // no "-0"
}

std::optional<int> parsePositiveInt(std::string_view text, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no '+', so "+5" is refused; "-5" parses and falls to the lower bound.
    if (text.empty() || ec != std::errc() || stop != end || value < 1 || value > max) return std::nullopt;
    return value;
}

// 0.5 s gives 30 frames; 0.01 s is 0.6 of a frame and gives 1, while 0.008 s gives 0.
std::int64_t framesFor(double seconds) { return std::llround(seconds * kFramesPerSecond); }

}  // namespace host
