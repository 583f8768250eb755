/*
 * Feeds engine::Clock from one offset, base_, that both modes share: frames are counted up from it
 * when simulated, and source readings are shifted by it when real. tick() and jump() publish after
 * they change the state. The constructor publishes nothing, so engine::Clock shows the start time
 * once tick(), jump() or publish() has run.
 */
#include "host/HostClock.h"

#include <algorithm>
#include <chrono>

#include "host/Numbers.h"
#include "platform/runtime/Clock.h"

namespace host {

double HostClock::systemTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

HostClock::HostClock(Mode mode, std::optional<double> startEpoch, TimeSource source) : mode_(mode), source_(source) {
    const double system = source_();
    if (mode_ == Mode::SIMULATED) base_ = startEpoch ? *startEpoch : system;
    else base_ = startEpoch ? *startEpoch - system : 0;
    lastFrameAt_ = system;
}

double HostClock::tick() {
    if (mode_ == Mode::SIMULATED) {
        ++frames_;
        publish();
        return kFrameSeconds;
    }
    const double reading = source_();
    // A system clock set back gives a frame of no time, never a negative one.
    const double elapsed = std::clamp(reading - lastFrameAt_, 0.0, kMaxFrameSeconds);
    // Keeps the unclamped reading: after a 2 s stall the frame holds 0.25 s and the rest is
    // dropped, not carried over.
    lastFrameAt_ = reading;
    engine::Clock::set(reading + base_);
    return elapsed;
}

void HostClock::restartFrameTimer() {
    if (mode_ == Mode::REAL) lastFrameAt_ = source_();
}

bool HostClock::jump(double seconds) {
    if (!isClockTime(now() + seconds)) return false;
    base_ += seconds;
    publish();
    return true;
}

double HostClock::now() const {
    if (mode_ == Mode::SIMULATED) return base_ + static_cast<double>(frames_) / kFramesPerSecond;
    return source_() + base_;
}

void HostClock::publish() const { engine::Clock::set(now()); }

}  // namespace host
