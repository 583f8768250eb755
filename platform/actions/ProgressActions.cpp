/*
 * Animates a ProgressTimer's percentage by interpolating between from_ and to_ in one shared
 * update. The two actions differ in when from_ is set: ProgressTo reads it from the timer at each
 * start, ProgressFromTo gets it once in init.
 */
#include "platform/actions/ProgressActions.h"

#include <cmath>

#include "platform/scene/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAndInit<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    if (!initWithDuration(duration)) return false;
    to_ = percentage;
    return true;
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

void ProgressTo::update(float t) {
    // With t = 1 lerp gives exactly to_, with no rounding left over.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(std::lerp(from_, to_, t));
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAndInit<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    if (!ProgressTo::init(duration, toPercentage)) return false;
    from_ = fromPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

// Goes past ProgressTo's version, which would overwrite from_ with the timer's percentage; clone()
// would then pass on that value too.
void ProgressFromTo::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

}  // namespace engine
