#include "platform/runtime/EventDispatcher.h"

namespace engine {

void EventDispatcher::pauseEventListenersForTarget(Node*) {}
void EventDispatcher::resumeEventListenersForTarget(Node*) {}
void EventDispatcher::removeEventListenersForTarget(Node*) {}

}  // namespace engine
