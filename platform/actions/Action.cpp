/*
 * Gives actions their shared life cycle: starting records the target and rewinds the clock, each
 * step turns elapsed time into progress for update, and stopping forgets the target.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0;
    stepped_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Without this flag an action of duration 0 would count as done before its first step, since 0
    // >= 0.
    stepped_ = true;
    update(duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1);
}

}  // namespace engine
