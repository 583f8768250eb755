#pragma once
#include <cstdint>
#include <optional>

namespace host {

// Drives engine::Clock, the game's only source of time, and says how much game time each frame holds.
// - Simulated (headless): it starts at the given epoch, or at the system time once, and then moves only by whole
//   frames of 1/60 s and by jumps, so a run with --clock is reproducible. The time is start + frames / 60, never a
//   running sum, so N seconds of frames advance it by exactly N. Every frame holds exactly 1/60 s.
// - Real (window): the system time, shifted so that it starts at the given epoch; jumps shift it further. A frame
//   holds the real time since the one before, at most kMaxFrameSeconds: after a stall (a dragged window, a slow
//   disk, a return from the background) the game takes one long step, not a burst of them.
class HostClock {
public:
    enum class Mode { SIMULATED, REAL };
    // Seconds since the epoch; the real mode reads it (tests pass their own).
    using TimeSource = double (*)();
    static double systemTime();

    static constexpr double kMaxFrameSeconds = 0.25;

    HostClock(Mode mode, std::optional<double> startEpoch, TimeSource source = systemTime);

    // One frame has passed: publishes the new time and answers the game time the frame holds.
    double tick();
    // The next frame's time counts from now (the end of the launch).
    void restartFrameTimer();
    // Moves the game clock by `seconds` (either sign); no frame time passes. Refused (false, the clock
    // unchanged) when the time would leave what 64-bit whole seconds hold.
    bool jump(double seconds);
    double now() const;
    // Sets engine::Clock to now().
    void publish() const;

private:
    Mode mode_;
    TimeSource source_;
    double base_ = 0;          // simulated: the time at frame 0; real: the shift from the system time
    std::int64_t frames_ = 0;  // simulated: frames since the start
    double lastFrameAt_ = 0;   // real: the source's reading at the last frame
};

}  // namespace host
