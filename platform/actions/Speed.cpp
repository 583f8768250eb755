/*
 * Forwards the action life cycle to a retained inner action, whose elapsed time is scaled by the
 * speed.
 */
#include "platform/actions/Speed.h"

#include <algorithm>

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) { return createAndInit<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
    // Negating `>=` also refuses NaN, which a plain `speed < 0` test would let through.
    if (!action || !(speed >= 0)) return false;
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed* Speed::clone() const { return create(cloneAs(inner_.get()), speed_); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::setSpeed(float speed) { speed_ = std::max(0.0f, speed); }

}  // namespace engine
