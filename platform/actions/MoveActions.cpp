/*
 * Moves a node by setting its position from progress t. MoveTo interpolates between two fixed
 * points and so overrides what others do to the position meanwhile, while MoveBy passes an offset
 * through a RelativeValue that carries such changes along. JumpBy replaces only the offset and
 * inherits the start and update of MoveBy.
 */
#include "platform/actions/MoveActions.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAndInit<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    if (!initWithDuration(duration)) return false;
    end_ = position;
    return true;
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // lerp is exact at t = 1 and still extrapolates for an overshooting ease.
    target_->setPosition(std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAndInit<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    if (!initWithDuration(duration)) return false;
    delta_ = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    position_.start(target->getPosition());
}

// The position is read back each time so that next() sees what others changed: if the last x set
// was 10 and the node is now at 13, the start shifts by 3.
void MoveBy::update(float t) { target_->setPosition(position_.next(target_->getPosition(), offsetAt(t))); }

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAndInit<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    // Zero jumps is allowed: f then stays 0 and the node moves in a straight line.
    if (jumps < 0 || !MoveBy::init(duration, delta)) return false;
    height_ = height;
    jumps_ = jumps;
    return true;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

Vec2 JumpBy::offsetAt(float t) const {
    // Within each hop, f runs 0..1 and the arc 4f(1-f) peaks at 1 halfway.
    float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With height 50, 2 jumps and t = 0.25, f is 0.5 and the arc adds the full 50. At t = 1 f is
    // 0, so the offset is exactly delta_.
    return {delta_.x * t, height_ * 4 * f * (1 - f) + delta_.y * t};
}

}  // namespace engine
