/*
 * Turns an action's progress into sprite frames. init works out when each frame starts within a
 * loop, and update finds the current loop, then moves `nextFrame_` past the frames whose start has
 * come. Within a loop the index only moves forward.
 */
#include "platform/actions/Animate.h"

#include <algorithm>

#include "platform/media/Animation.h"
#include "platform/media/SpriteFrame.h"
#include "platform/scene/Sprite.h"

namespace engine {

Animate::Animate() = default;
Animate::~Animate() = default;

Animate* Animate::create(Animation* animation) { return createAndInit<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    loopDuration_ = animation->getDuration();
    startTimes_.clear();
    float units = 0;
    for (const AnimationFrame* frame : animation->getFrames()) {
        // Delays of 1, 2 and 1 units at 0.1 s each give starts of 0, 0.1 and 0.3 s.
        startTimes_.push_back(units * animation->getDelayPerUnit());
        units += frame->getDelayUnits();
    }
    return initWithDuration(loopDuration_ * static_cast<float>(animation->getLoops()));
}

// The copy reads the timing afresh, so it follows changes made to the shared animation since this
// action was created.
Animate* Animate::clone() const { return create(animation_.get()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    nextFrame_ = 0;
    executedLoops_ = 0;
    currentFrame_ = -1;
    originalFrame_.reset();
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getSpriteFrame();
    }
}

void Animate::stop() {
    // During the node's own destruction it is no longer a Sprite here, and nothing is restored.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && originalFrame_) sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    // Comes last because it clears `target_`, which the restore above needs.
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.size() == 0) return;

    // Frame starts are compared as (time in the action) / duration, the way the step computes t, so a step
    // that lands exactly on a frame's start shows that frame.
    const unsigned loops = animation_->getLoops();
    auto reached = [&](unsigned loop, float start) {
        return duration_ <= 0 || (static_cast<float>(loop) * loopDuration_ + start) / duration_ <= t;
    };
    // A first guess, which the two loops below correct for rounding. With 3 loops t = 0.5 gives
    // 1.5, so loop 1; t = 1 gives 3, held to the last loop, 2.
    unsigned loop = duration_ <= 0 ? loops - 1 : std::min(loops - 1, static_cast<unsigned>(std::max(0.0f, t * loops)));
    while (loop > 0 && !reached(loop, 0)) --loop;
    while (loop + 1 < loops && reached(loop + 1, 0)) ++loop;
    if (loop != executedLoops_) {
        executedLoops_ = loop;
        nextFrame_ = 0;
    }

    bool advanced = false;
    // A long step may pass several frames, and only the last one is put on the sprite. With 3
    // loops of 0.4 s and starts 0, 0.1 and 0.3, t = 0.5 is 0.2 s into loop 1 and shows frame 1.
    while (nextFrame_ < frames.size() && reached(loop, startTimes_[nextFrame_])) {
        currentFrame_ = static_cast<int>(nextFrame_++);
        advanced = true;
    }
    if (advanced) sprite->setSpriteFrame(frames.at(static_cast<size_t>(currentFrame_))->getSpriteFrame());
}

}  // namespace engine
