/*
 * Builds animations as lists of frames, each with a length in delay units, and keeps their timing
 * values in range. The addSpriteFrame variants narrow down step by step, from file to texture to
 * sprite frame, until addFrame appends the result. Seconds appear only when the units are
 * multiplied by the delay per unit, so changing that one value rescales the whole animation.
 */
#include "platform/media/Animation.h"

#include <algorithm>

#include "platform/media/SpriteFrame.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    return createAndInit<AnimationFrame>(frame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits) {
    if (!frame) return false;
    frame_ = frame;
    // With 0.0f as the first argument, std::max also turns NaN into 0, because the comparison with
    // NaN is false.
    delayUnits_ = std::max(0.0f, delayUnits);
    return true;
}

Animation* Animation::create() { return createAndInit<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

// For a null frame, create gives null and addFrame drops it, so no check is needed here.
void Animation::addSpriteFrame(SpriteFrame* frame) { addFrame(AnimationFrame::create(frame, 1)); }

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture* texture = TextureCache::getInstance().addImage(filename);
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Animation::addFrame(AnimationFrame* frame) {
    if (frame) frames_.pushBack(frame);
}

void Animation::setDelayPerUnit(float seconds) { delayPerUnit_ = std::max(0.0f, seconds); }

float Animation::getTotalDelayUnits() const {
    // Frames of 1 and 2 units add up to 3; at 0.1 seconds per unit, getDuration gives 0.3 seconds.
    float units = 0;
    for (const AnimationFrame* frame : frames_) units += frame->getDelayUnits();
    return units;
}

void Animation::setLoops(unsigned loops) { loops_ = std::max(1u, loops); }

}  // namespace engine
