/*
 * Runs several actions side by side on one node, lasting as long as the longest. Each action's end
 * is kept as a fraction of that duration, and running_ marks those not yet finished, so that
 * update skips the finished ones and stop() doesn't stop them twice.
 */
#include "platform/actions/Spawn.h"

#include <algorithm>

namespace engine {

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!initWithActions(actions)) return false;
    float longest = 0;
    for (FiniteTimeAction* action : actions) longest = std::max(longest, action->getDuration());
    if (!initWithDuration(longest)) return false;
    ends_.clear();
    // Durations 1 and 4 give 0.25 and 1, so at t = 0.125 the first action is halfway.
    for (FiniteTimeAction* action : actions) ends_.push_back(duration_ > 0 ? action->getDuration() / duration_ : 0);
    running_.assign(actions.size(), false);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_.assign(actions_.size(), true);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (running_[i]) actions_[i]->stop();
    running_.assign(actions_.size(), false);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const unsigned run = currentRun();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        if (t < ends_[i]) {
            // An end of 0 gets here only with a negative t, as an ease that dips below 0 can give.
            if (ends_[i] > 0) action->update(t / ends_[i]);
            if (interrupted(run)) return;
        } else {
            action->update(1);
            // After a restart from inside the action, running_ describes the new run and must not
            // be changed here.
            if (interrupted(run)) return;
            running_[i] = false;
            action->stop();
        }
    }
}

}  // namespace engine
