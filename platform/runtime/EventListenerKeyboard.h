#pragma once
#include <functional>

#include "platform/runtime/EventKeyboard.h"
#include "platform/runtime/EventListener.h"

namespace engine {

// Gets every key that goes down or up while it is available.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    bool hasCallbacks() const override { return onKeyPressed || onKeyReleased; }

    using Callback = std::function<void(EventKeyboard::KeyCode, Event*)>;
    Callback onKeyPressed;
    Callback onKeyReleased;

    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}  // use create()
};

}  // namespace engine
