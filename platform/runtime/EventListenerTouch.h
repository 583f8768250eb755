#pragma once
#include <functional>
#include <vector>

#include "platform/runtime/EventListener.h"

namespace engine {

class Event;
class Touch;

// Gets each finger on its own. Returning true from onTouchBegan claims the finger: only claimants hear its
// moves, end or cancel. A claimant that swallows keeps the finger from every later listener for its whole life.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    bool hasCallbacks() const override { return static_cast<bool>(onTouchBegan); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}  // use create()

private:
    bool swallowTouches_ = false;
};

// Gets the fingers of each report together, after the one-by-one listeners: only those none of them swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    bool hasCallbacks() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;

    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}  // use create()
};

}  // namespace engine
