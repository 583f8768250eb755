#pragma once
#include "platform/actions/Action.h"
#include "platform/actions/RelativeValue.h"

namespace engine {

// Turns to an angle (degrees, clockwise) the shorter way round and ends exactly at that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0;
    float start_ = 0, turn_ = 0;
};

// Turns by an angle (degrees, clockwise). Concurrent RotateBys on one node add up.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float degrees_ = 0;
    RelativeValue<float> rotation_;
};

}  // namespace engine
