#pragma once
#include "platform/actions/Action.h"

namespace engine {

// Waits; mostly the gap in a Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
};

}  // namespace engine
