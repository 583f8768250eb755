/*
 * Maps an entry's played time into its animation: loops wrap around, one-shots stop at the
 * duration.
 */
#include "platform/media/SkeletonTrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SkeletonTrackEntry::getAnimationTime() const {
    double duration = animation_->duration;
    if (!loop_) return static_cast<float>(std::min(trackTime_, duration));
    // fmod by a zero duration would give NaN; 7.5 s into a 2 s loop gives 1.5.
    return duration > 0 ? static_cast<float>(std::fmod(trackTime_, duration)) : 0;
}

}  // namespace engine
