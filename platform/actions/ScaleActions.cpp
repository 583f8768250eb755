/*
 * Scales a node by interpolating each axis from its value at start to an end value. ScaleBy
 * inherits update and only works out the end values at start, as they depend on the node's scale
 * at that moment. Both write absolute scales, so two running at once on a node don't add up: the
 * later update wins.
 */
#include "platform/actions/ScaleActions.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAndInit<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    if (!initWithDuration(duration)) return false;
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScaleX(std::lerp(startX_, endX_, t));
    target_->setScaleY(std::lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAndInit<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    if (!initWithDuration(duration)) return false;
    factorX_ = factorX;
    factorY_ = factorY;
    return true;
}

// Passes on the factors, not endX_ and endY_, which belong to one run on one node.
ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

void ScaleBy::startWithTarget(Node* target) {
    // Has to come first, as it reads the start scale that the ends are computed from. A node at 2
    // with factor 1.5 ends at 3; running the action again takes it to 4.5.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace engine
