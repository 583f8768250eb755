/*
 * A clone is built afresh from the duration alone, without the original's progress.
 */
#include "platform/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return createAndInit<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace engine
