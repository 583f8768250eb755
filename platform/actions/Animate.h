#pragma once
#include <cstddef>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/Ref.h"

namespace engine {

class Animation;
class SpriteFrame;

// Plays an animation on a sprite: over the animation's duration × loops, each frame is shown from its start
// time on (the first at once), every loop from the first frame again; the last frame stays at the end. With
// the animation's restore flag the sprite gets its frame from before back when the action ends or is stopped.
// A target that is not a Sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null for a null animation. The duration is fixed here, from the animation as it is now.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animate* clone() const override;  // shares the animation
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }

    Animate();
    ~Animate() override;

private:
    RefPtr<Animation> animation_;
    float loopDuration_ = 0;
    std::vector<float> startTimes_;  // each frame's start within a loop, in seconds
    RefPtr<SpriteFrame> originalFrame_;
    size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    int currentFrame_ = -1;
};

}  // namespace engine
