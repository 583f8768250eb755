#pragma once
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/RefVector.h"

namespace engine {

class SpriteFrame;
class Texture;

// One picture of an animation and how many delay units it stays.
class AnimationFrame : public Ref {
public:
    // Null when the frame is null; negative units count as 0.
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    bool init(SpriteFrame* frame, float delayUnits);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    float getDelayUnits() const { return delayUnits_; }

    AnimationFrame() = default;  // use create(); public so that createAndInit can build it

private:
    RefPtr<SpriteFrame> frame_;
    float delayUnits_ = 1;
};

// Frames shown in turn: each for its delay units × the delay per unit, the whole `loops` times. Run it on a
// sprite with the Animate action.
class Animation : public Ref {
public:
    static Animation* create();
    // Null entries are skipped; each frame lasts one unit.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);
    bool init() { return true; }
    Animation* clone() const;

    // One unit each; null frames are ignored.
    void addSpriteFrame(SpriteFrame* frame);
    // The whole image (a placeholder when missing).
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture* texture, const Rect& rect);
    void addFrame(AnimationFrame* frame);  // null is ignored
    const RefVector<AnimationFrame>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds);  // negative counts as 0
    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops);  // at least 1
    // When on, the sprite shows the frame it had before once the animation ends or is stopped.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    Animation() = default;  // use create(); public so that createAndInit can build it

private:
    RefVector<AnimationFrame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
