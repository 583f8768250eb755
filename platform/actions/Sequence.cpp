/*
 * Turns the parts' durations into the begin fractions that SerialAction works through.
 */
#include "platform/actions/Sequence.h"

namespace engine {

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!initWithActions(actions)) return false;
    std::vector<float> ends{0};
    for (FiniteTimeAction* action : actions) ends.push_back(ends.back() + action->getDuration());
    if (!initWithDuration(ends.back())) return false;
    begins_.clear();
    // Holds one entry more than there are parts: durations 1 and 3 give 0, 0.25 and 1.
    for (float end : ends) begins_.push_back(duration_ > 0 ? end / duration_ : 0);
    return true;
}

}  // namespace engine
