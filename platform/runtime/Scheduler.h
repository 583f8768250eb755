#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Ref.h"

namespace engine {

// Timed callbacks bound to a target and a key.
// - Work scheduled during frame F (or between F and F+1) is first considered in frame F+1 and counts that
//   frame's dt, so a zero-delay callback runs on a later frame, never inside the code that scheduled it.
// - Scheduling a key that is already scheduled on the target replaces its timing (no second copy).
// - A paused target's timers keep their elapsed time and do not advance.
class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();
    // A frame whose dt would fire an interval timer more often than this drops the excess (a long stall).
    static constexpr int MAX_CATCH_UP = 100;
    using Callback = std::function<void(float)>;

    // interval 0 = every frame; repeat = extra runs after the first (REPEAT_FOREVER for no end);
    // delay = time before the first run (then every interval).
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    // A no-op when nothing is scheduled under the key.
    void unschedule(const std::string& key, const Ref* target);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void update(float dt);
    std::uint64_t getFrame() const { return frame_; }
    size_t getTimerCount() const { return index_.size(); }

private:
    struct Timer {
        Ref* target;
        std::string key;
        Callback callback;
        float interval = 0, delay = 0, elapsed = 0;
        unsigned repeat = 0, timesExecuted = 0;
        bool useDelay = false;
        bool dead = false;
        std::uint64_t addedFrame = 0;
        std::uint64_t generation = 0;  // bumped when re-scheduled, so a run in progress leaves it be
    };
    struct KeyHash {
        size_t operator()(const std::pair<const Ref*, std::string>& k) const {
            return std::hash<const void*>()(k.first) ^ (std::hash<std::string>()(k.second) << 1);
        }
    };

    void tick(Timer& timer, float dt);
    bool fire(Timer& timer, float dt);  // false when the timer is finished or gone
    void kill(Timer& timer);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;  // in order of scheduling
    std::unordered_map<std::pair<const Ref*, std::string>, Timer*, KeyHash> index_;
    std::unordered_set<const Ref*> paused_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextGeneration_ = 1;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
