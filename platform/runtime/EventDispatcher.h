#pragma once
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/runtime/EventKeyboard.h"
#include "platform/runtime/EventListener.h"
#include "platform/runtime/EventTouch.h"
#include "platform/runtime/Touch.h"

namespace engine {

class Node;

// Delivers touches and keys to listeners. The order for one event:
//   fixed priority < 0 (lowest first), then scene-graph listeners front-most first (reverse draw order of the
//   running scene), then fixed priority > 0 (lowest first); equal places keep registration order.
// A scene-graph listener is heard only while its node is in the running scene and not paused. The list is taken
// when an event starts: a listener added meanwhile waits for the next event, a removed one is not called again.
// The listener and its node are kept alive until each handler returns, whatever the handler removes.
class EventDispatcher {
public:
    struct TouchPoint {
        int id;
        Vec2 location;  // world (design) units
    };

    // -- registration; the dispatcher retains the listener until it is removed
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is the scene graph's place; a fixed listener needs a negative or positive one.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target);
    void removeAllEventListeners();

    // Listeners of a node follow its running state: paused while it is out of the running scene.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);

    // -- input, from the host or tests; points in world (design) units
    void dispatchTouchBegan(int id, const Vec2& point) { dispatchTouches(EventTouch::EventCode::BEGAN, {{id, point}}); }
    void dispatchTouchMoved(int id, const Vec2& point) { dispatchTouches(EventTouch::EventCode::MOVED, {{id, point}}); }
    void dispatchTouchEnded(int id, const Vec2& point) { dispatchTouches(EventTouch::EventCode::ENDED, {{id, point}}); }
    void dispatchTouchCancelled(int id, const Vec2& point) {
        dispatchTouches(EventTouch::EventCode::CANCELLED, {{id, point}});
    }
    // One report of several fingers. A finger that is not down has nothing to move, end or cancel and is skipped;
    // a finger reported down while it is still down first ends as cancelled.
    void dispatchTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& points);
    void dispatchKey(EventKeyboard::KeyCode keyCode, bool pressed);

    // The fingers down now, in the order they went down. A finger leaves this list before its end is dispatched.
    std::vector<Touch*> getTouchesDown() const;

private:
    using Listeners = std::vector<RefPtr<EventListener>>;

    bool canRegister(const EventListener* listener, const char* caller) const;
    void registerListener(EventListener* listener);
    void unregister(EventListener& listener);
    template <class Pred>
    void removeListenersIf(Pred pred);
    Listeners orderedListeners(EventListener::Type type) const;
    Touch* findTouchDown(int id) const;
    void dispatchOneByOne(EventTouch& event, const std::vector<RefPtr<Touch>>& touches, const Listeners& listeners);
    void dispatchAllAtOnce(EventTouch& event, const std::vector<RefPtr<Touch>>& touches, const Listeners& listeners);
    template <class Callback, class... Args>
    static auto call(EventListener& listener, Event& event, Callback callback, Args&&... args);

    Listeners listeners_;  // registration order
    std::vector<RefPtr<Touch>> touchesDown_;
};

}  // namespace engine
