#pragma once
#include <vector>

#include "platform/actions/ActionList.h"

namespace engine {

// Runs actions side by side, all started together; its duration is the longest of theirs. Each one is
// finished with update(1) once its own duration has passed, in list order within a frame.
class Spawn : public ActionList<Spawn, ActionInterval> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override { return create(cloneActions()); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<float> ends_;  // progress at which each action is done
    std::vector<bool> running_;
};

}  // namespace engine
