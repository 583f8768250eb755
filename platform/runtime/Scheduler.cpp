/*
 * Runs timers identified by target and key. timers_ owns them and gives the calling order, while
 * index_ finds the live ones. Each frame update passes the timers that are due a look to tick,
 * which works out the runs owed, and fire makes one run and tells whether the timer may go on. A
 * killed timer is only marked during an update and removed after it.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    // Pausing is per target, so this halts its other timers too. Passing false does not resume a
    // paused target.
    if (paused) paused_.insert(target);
    Timer* timer;
    auto it = index_.find({target, key});
    if (it != index_.end()) {
        timer = it->second;
    } else {
        timers_.push_back(std::make_unique<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
        index_.emplace(std::make_pair(static_cast<const Ref*>(target), key), timer);
    }
    // An existing timer keeps its place but starts afresh.
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    timer->elapsed = 0;
    timer->timesExecuted = 0;
    // Scheduled during frame 6, a timer is skipped until update reaches frame 7.
    timer->addedFrame = frame_;
    timer->generation = nextGeneration_++;
}

void Scheduler::kill(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    // Leaves the index at once, so the key can be scheduled again while the dead timer awaits
    // removal.
    index_.erase({timer.target, timer.key});
    needsCompact_ = true;
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    auto it = index_.find({target, key});
    if (it == index_.end()) return;
    kill(*it->second);
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (auto& timer : timers_)
        if (timer->target == target) kill(*timer);
    // Otherwise a later target at the same address would start paused.
    paused_.erase(target);
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) kill(*timer);
    paused_.clear();
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return index_.count({target, key}) != 0;
}

void Scheduler::pauseTarget(const Ref* target) { paused_.insert(target); }
void Scheduler::resumeTarget(const Ref* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(const Ref* target) const { return paused_.count(target) != 0; }

void Scheduler::compact() {
    if (!needsCompact_) return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                  timers_.end());
    needsCompact_ = false;
}

void Scheduler::update(float dt) {
    ++frame_;
    updating_ = true;
    // Timers added during this pass land after `count` and wait for the next frame anyway.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // Callbacks may grow timers_ and move its storage; the Timer itself stays put behind its
        // unique_ptr.
        Timer& timer = *timers_[i];
        if (timer.dead || timer.addedFrame >= frame_ || paused_.count(timer.target)) continue;
        tick(timer, dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::tick(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (timer.useDelay) {
        if (timer.elapsed < timer.delay) return;
        // Time beyond the delay counts towards the interval: delay 0.5, interval 0.2 and dt 0.75
        // give one run for the delay and one for the interval, leaving about 0.05.
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        if (!fire(timer, timer.delay)) return;
        // Dropping the remainder avoids a second run in this frame.
        if (timer.interval <= 0) {
            timer.elapsed = 0;
            return;
        }
    }
    if (timer.interval <= 0) {
        float elapsed = timer.elapsed;
        timer.elapsed = 0;
        fire(timer, elapsed);
        return;
    }
    for (int runs = 0; timer.elapsed >= timer.interval; ++runs) {
        // After a long frame the remaining backlog is dropped.
        if (runs == MAX_CATCH_UP) {
            timer.elapsed = 0;
            return;
        }
        timer.elapsed -= timer.interval;
        if (!fire(timer, timer.interval)) return;
    }
}

bool Scheduler::fire(Timer& timer, float dt) {
    // The previous run may have dropped the last reference to the target, unscheduling it.
    if (timer.dead) return false;
    std::uint64_t generation = timer.generation;
    ++timer.timesExecuted;
    // The callback may release its own target (a node removing itself): keep it alive until it returns.
    RefPtr<Ref> keep(timer.target);
    Callback callback = timer.callback;  // it may re-schedule itself, replacing timer.callback
    callback(dt);
    if (timer.dead) return false;
    if (timer.generation != generation) return false;  // re-scheduled from inside: starts afresh next frame
    // repeat counts the runs after the first: 2 gives three runs, 0 gives one.
    if (timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat) {
        kill(timer);
        return false;
    }
    return true;
}

}  // namespace engine
