/*
 * Builds key listeners, which need a callback set before they can be registered.
 */
#include "platform/runtime/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() { return createAndInit<EventListenerKeyboard>(); }

}  // namespace engine
