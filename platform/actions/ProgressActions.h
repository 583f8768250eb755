#pragma once
#include "platform/actions/Action.h"

namespace engine {

// Drive a ProgressTimer's percentage; on any other node they only pass the time.

// From the timer's percentage at start to `percentage`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_ = 0, to_ = 0;
};

// From one percentage to another, whatever the timer showed.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace engine
