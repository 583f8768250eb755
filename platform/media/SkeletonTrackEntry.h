#pragma once
#include <string>

#include "platform/base/Ref.h"
#include "platform/media/SkeletonData.h"

namespace engine {

class SkeletonAnimation;

// One animation playing (or queued) on a track of a SkeletonAnimation. The node owns it; a pointer handed out
// stays valid until the end of the frame in which the entry leaves its track.
class SkeletonTrackEntry : public Ref {
public:
    const SkeletonAnimationData& getAnimation() const { return *animation_; }
    const std::string& getAnimationName() const { return animation_->name; }
    // The animation's duration: one loop, in animation seconds (not divided by the time scale).
    float getAnimationEnd() const { return animation_->duration; }
    int getTrackIndex() const { return trackIndex_; }
    bool getLoop() const { return loop_; }
    float getDelay() const { return delay_; }
    // Animation seconds played since the entry started (the time scale applied).
    float getTrackTime() const { return static_cast<float>(trackTime_); }
    // Where the pose is taken: within one loop; a finished one-shot stays at its end.
    float getAnimationTime() const;
    // A one-shot that reached its end, or a loop that completed at least once.
    bool isComplete() const { return completedLoops_ > 0; }

private:
    friend class SkeletonAnimation;
    SkeletonTrackEntry(const SkeletonAnimationData* animation, int trackIndex, bool loop, float delay)
        : animation_(animation), trackIndex_(trackIndex), loop_(loop), delay_(delay), wait_(delay) {}

    const SkeletonAnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float delay_;
    double trackTime_ = 0;  // double: a loop that runs for hours keeps its precision
    long completedLoops_ = 0;
    // Queued entries: seconds still to wait once armed (the entry before completed a loop); an entry that
    // starts on an empty track waits its delay before it is applied.
    float wait_;
    bool armed_ = false;
};

}  // namespace engine
