/*
 * Maps overall progress onto a row of parts, of which only the one at current_ is running.
 */
#include "platform/actions/SerialAction.h"

namespace engine {

void SerialAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    if (partCount() > 0) partAt(0)->startWithTarget(target);
}

void SerialAction::stop() {
    if (current_ < partCount()) partAt(current_)->stop();
    ActionInterval::stop();
}

void SerialAction::update(float t) {
    const unsigned run = currentRun();
    while (current_ < partCount()) {
        FiniteTimeAction* part = partAt(current_);
        float begin = partBegin(current_), end = partBegin(current_ + 1);
        if (t < end) {
            // For a part from 0.25 to 0.75, t = 0.5 gives 0.5. The check avoids dividing by an
            // empty span.
            if (end > begin) part->update((t - begin) / (end - begin));
            return;
        }
        part->update(1);
        if (interrupted(run)) return;  // the part stopped this (or ran it afresh)
        // Must precede the next start, since in Repeat both parts are the same object.
        part->stop();
        if (++current_ < partCount()) partAt(current_)->startWithTarget(target_);
    }
}

}  // namespace engine
