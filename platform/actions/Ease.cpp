#include "platform/actions/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace easing {
namespace {
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
// How far the back curves swing past their ends (about 10 %); the in-out curve swings as far on each half.
constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootInOut = kOvershoot * 1.525f;

// Powers of a negative base are undefined: the power curves hold to [0, 1].
float unit(float t) { return std::clamp(t, 0.0f, 1.0f); }
float backInOf(float t, float s) { return t * t * ((s + 1) * t - s); }
}  // namespace

float powerIn(float t, float rate) { return std::pow(unit(t), rate); }
float powerOut(float t, float rate) { return std::pow(unit(t), 1 / rate); }

float powerInOut(float t, float rate) {
    float u = unit(t) * 2;
    return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
}

float sineIn(float t) { return 1 - std::cos(t * kHalfPi); }
float sineOut(float t) { return std::sin(t * kHalfPi); }
float sineInOut(float t) { return 0.5f * (1 - std::cos(t * 2 * kHalfPi)); }

float backIn(float t) { return backInOf(t, kOvershoot); }
float backOut(float t) { return 1 - backInOf(1 - t, kOvershoot); }

float backInOut(float t) {
    float u = t * 2;
    return u < 1 ? 0.5f * backInOf(u, kOvershootInOut) : 1 - 0.5f * backInOf(2 - u, kOvershootInOut);
}

}  // namespace easing

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action || !initWithDuration(action->getDuration())) return false;
    inner_ = action;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(t == 0 || t == 1 ? t : ease(t)); }

}  // namespace engine
