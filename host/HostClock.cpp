#include "host/HostClock.h"

#include <chrono>

#include "host/Numbers.h"
#include "platform/runtime/Clock.h"

namespace host {
namespace {
double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

HostClock::HostClock(Mode mode, std::optional<double> startEpoch) : mode_(mode) {
    if (mode_ == Mode::SIMULATED) base_ = startEpoch ? *startEpoch : systemNow();
    else base_ = startEpoch ? *startEpoch - systemNow() : 0;
}

void HostClock::tick() {
    ++frames_;
    publish();
}

bool HostClock::jump(double seconds) {
    if (!isClockTime(now() + seconds)) return false;
    base_ += seconds;
    publish();
    return true;
}

double HostClock::now() const {
    if (mode_ == Mode::SIMULATED) return base_ + static_cast<double>(frames_) / kFramesPerSecond;
    return systemNow() + base_;
}

void HostClock::publish() const { engine::Clock::set(now()); }

}  // namespace host
