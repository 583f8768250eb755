#pragma once
#include "platform/actions/Action.h"

namespace engine {

// Runs an action faster (speed > 1) or slower; done when it is.
class Speed : public Action {
public:
    // Fails for a null action or a negative speed.
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    Speed* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { inner_->step(dt * speed_); }
    bool isDone() const override { return inner_->isDone(); }

    float getSpeed() const { return speed_; }
    void setSpeed(float speed);  // negative counts as 0
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

}  // namespace engine
