#pragma once
#include "platform/base/Ref.h"

namespace engine {

class Node;

// An action changes its target over time. The action manager steps every running action once a frame with
// the frame's dt, starting with the first frame after it was run; an action of duration 0 completes on that
// first step.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes or is stopped.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies the state at progress t in [0, 1].
    virtual void update(float /*t*/) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a known length.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0;
};

// Runs over its duration; update(t) gets elapsed / duration, clamped to [0, 1].
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return stepped_ && elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0;
    bool stepped_ = false;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    bool done_ = false;
};

}  // namespace engine
