/*
 * Turns a node by setting its rotation from progress t. RotateTo fixes a signed turn at start and
 * from then on ignores what others do to the rotation, whereas RotateBy reads it back on each
 * update.
 */
#include "platform/actions/RotateActions.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) { return createAndInit<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    if (!initWithDuration(duration)) return false;
    end_ = degrees;
    return true;
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The difference brought into [-180, 180): 350 -> 10 turns by +20, not by -340.
    turn_ = std::fmod(end_ - start_, 360.0f);
    // fmod keeps the sign of the difference and stays within (-360, 360), so one correction is
    // enough: 10 -> 350 gives 340, then -20. An exact half turn becomes -180.
    if (turn_ >= 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

// The sum can be whole turns away from end_: 350 -> 10 reaches 370, so the last update sets 10
// itself.
void RotateTo::update(float t) { target_->setRotation(t == 1 ? end_ : start_ + turn_ * t); }

RotateBy* RotateBy::create(float duration, float degrees) { return createAndInit<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    if (!initWithDuration(duration)) return false;
    degrees_ = degrees;
    return true;
}

RotateBy* RotateBy::clone() const { return create(duration_, degrees_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rotation_.start(target->getRotation());
}

// The angle is not reduced, so 720 makes two full turns.
void RotateBy::update(float t) { target_->setRotation(rotation_.next(target_->getRotation(), degrees_ * t)); }

}  // namespace engine
