#pragma once
#include <cstdint>
#include <optional>

namespace host {

// Drives engine::Clock, the game's only source of time.
// - Simulated (headless): it starts at the given epoch, or at the system time once, and then moves only by whole
//   frames of 1/60 s and by jumps, so a run with --clock is reproducible. The time is start + frames / 60, never a
//   running sum, so N seconds of frames advance it by exactly N.
// - Real (window): the system time, shifted so that it starts at the given epoch; jumps shift it further.
class HostClock {
public:
    enum class Mode { SIMULATED, REAL };

    HostClock(Mode mode, std::optional<double> startEpoch);

    // One frame of game time has passed.
    void tick();
    // Moves the game clock by `seconds` (either sign). Refused (false, the clock unchanged) when the time
    // would leave what 64-bit whole seconds hold.
    bool jump(double seconds);
    double now() const;
    // Sets engine::Clock to now().
    void publish() const;

private:
    Mode mode_;
    double base_ = 0;         // simulated: the time at frame 0; real: the shift from the system time
    std::int64_t frames_ = 0;  // simulated: frames since the start
};

}  // namespace host
