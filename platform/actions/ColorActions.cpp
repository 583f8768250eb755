/*
 * Blends a node's opacity or colour from its value at the start to a fixed goal. The start value
 * is read in startWithTarget, not at creation, so an action picks up from whatever the node shows
 * when it is run.
 */
#include "platform/actions/ColorActions.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace engine {
namespace {
// Rounded to the nearest step; kept in range when an ease overshoots.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    float value = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    // Without the clamp, fading from 0 to 255 at t = 1.2 would give 306, which wraps to 50 as a
    // byte.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return createAndInit<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, std::uint8_t opacity) {
    if (!initWithDuration(duration)) return false;
    to_ = opacity;
    return true;
}

// Only the duration and goal are copied; the clone reads its own start value when it is run.
FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(lerpByte(from_, to_, t)); }

FadeIn* FadeIn::create(float duration) { return createAndInit<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) { return createAndInit<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(duration_); }

TintTo* TintTo::create(float duration, const Color3B& color) { return createAndInit<TintTo>(duration, color); }

TintTo* TintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue) {
    return create(duration, Color3B(red, green, blue));
}

bool TintTo::init(float duration, const Color3B& color) {
    if (!initWithDuration(duration)) return false;
    to_ = color;
    return true;
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    // Each channel blends on its own: halfway from (255, 0, 0) to (0, 0, 255) is (128, 0, 128), as
    // 127.5 rounds up.
    target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

}  // namespace engine
