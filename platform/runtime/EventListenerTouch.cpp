/*
 * Builds both kinds of touch listener; their callbacks must be set before registration.
 */
#include "platform/runtime/EventListenerTouch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return createAndInit<EventListenerTouchOneByOne>(); }
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createAndInit<EventListenerTouchAllAtOnce>();
}

}  // namespace engine
