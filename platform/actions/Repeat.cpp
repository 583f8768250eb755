/*
 * Runs one inner action over and over. Repeat only describes its rounds as equal parts and leaves
 * the running to SerialAction, whereas RepeatForever drives the inner action itself through step
 * and restarts it whenever it is done.
 */
#include "platform/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createAndInit<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) return false;
    if (!initWithDuration(action->getDuration() * static_cast<float>(times))) return false;
    inner_ = action;
    times_ = times;
    return true;
}

Repeat* Repeat::clone() const { return create(cloneAs(inner_.get()), times_); }

float Repeat::partBegin(size_t index) const {
    if (duration_ <= 0) return 0;
    // The last boundary is exactly 1, not a rounded quotient that might land above it and leave
    // the last round unfinished at update(1). With 3 rounds of 2 s, the round at index 1 begins at
    // 2 / 6.
    return index >= times_ ? 1.0f : inner_->getDuration() * static_cast<float>(index) / duration_;
}

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAndInit<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const { return create(cloneAs(inner_.get())); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    // Taken before stepping, because the inner action may stop or restart this one, and the loop
    // must then leave it alone.
    const unsigned run = currentRun();
    inner_->step(dt);
    for (int rounds = 1; !interrupted(run) && inner_->isDone(); ++rounds) {
        // Read before the restart begins a new round: 1.25 s elapsed in a 1 s action leaves 0.25 s
        // to carry over.
        float left = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (rounds >= MAX_ROUNDS_PER_STEP || inner_->getDuration() <= 0 || left <= 0) return;
        inner_->step(left);
    }
}

}  // namespace engine
