#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// One frame of game time: the host always steps the game at 60 frames a second.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
// The longest span a run or a script wait may ask for (about 31 years), so frame counts stay exact.
inline constexpr double kMaxSeconds = 1e9;

// The game clock holds whole seconds in 64 bits: a time is usable when it is finite and in [-2^63, 2^63).
bool isClockTime(double epochSeconds);

// A finite decimal number, the whole text and nothing else (an optional leading '+' or '-'); C locale.
std::optional<double> parseNumber(std::string_view text);
// A span of time: a number from 0 to kMaxSeconds.
std::optional<double> parseSeconds(std::string_view text);
// A whole number from 1 to `max`.
std::optional<int> parsePositiveInt(std::string_view text, int max);

// The frames that make up a span of game time, to the nearest frame.
std::int64_t framesFor(double seconds);

}  // namespace host
