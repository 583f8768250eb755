#pragma once
#include <vector>

#include "platform/runtime/Event.h"

namespace engine {

class Touch;

// One phase of one or more fingers, as one report from the host.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), code_(code), touches_(std::move(touches)) {}

    EventCode getEventCode() const { return code_; }
    // Every touch of this report, in the order the host gave them (swallowed ones included).
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

}  // namespace engine
