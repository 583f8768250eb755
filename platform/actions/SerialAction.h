#pragma once
#include <cstddef>

#include "platform/actions/Action.h"

namespace engine {

// An action made of parts that run one after another (Sequence, Repeat). A part is started when it is
// reached (the first one when this starts) and finished with update(1) before the next one starts, also
// when one update spans several parts, so instant parts fire in order.
class SerialAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    virtual size_t partCount() const = 0;
    virtual FiniteTimeAction* partAt(size_t index) const = 0;
    // Progress at which a part begins, rising; partBegin(partCount()) is 1. Computed as the step divides
    // elapsed time, so a frame that ends exactly where a part ends finishes that part in the same frame.
    virtual float partBegin(size_t index) const = 0;

private:
    size_t current_ = 0;  // the part started and not yet finished; partCount() when all are done
};

}  // namespace engine
