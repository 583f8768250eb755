#pragma once
#include "platform/actions/Action.h"
#include "platform/actions/SerialAction.h"

namespace engine {

// Runs an action `times` times (at least once) back to back; its duration is times × the action's. Each
// round starts the action afresh, from the node's state at that moment.
class Repeat : public SerialAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    size_t partCount() const override { return times_; }
    FiniteTimeAction* partAt(size_t /*index*/) const override { return inner_.get(); }
    float partBegin(size_t index) const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
};

// Runs an action again and again; never done. Time left over when a round ends goes into the next round,
// up to MAX_ROUNDS_PER_STEP rounds in one step (a long stall drops the rest). An action of duration 0 runs
// once a step.
class RepeatForever : public Action {
public:
    static constexpr int MAX_ROUNDS_PER_STEP = 100;

    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
