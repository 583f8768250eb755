#pragma once
#include <vector>

#include "platform/actions/ActionList.h"
#include "platform/actions/SerialAction.h"

namespace engine {

// Runs actions one after another; its duration is the sum of theirs (see SerialAction for the order).
class Sequence : public ActionList<Sequence, SerialAction> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override { return create(cloneActions()); }

protected:
    size_t partCount() const override { return actions_.size(); }
    FiniteTimeAction* partAt(size_t index) const override { return actions_[index].get(); }
    float partBegin(size_t index) const override { return begins_[index]; }

private:
    std::vector<float> begins_;
};

}  // namespace engine
