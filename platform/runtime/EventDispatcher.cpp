/*
 * Routes touch and key reports to registered listeners. Registration keeps one list in order of
 * arrival; each dispatch takes from it a sorted snapshot of one listener type and calls handlers
 * from that, checking every listener's state again just before its call. Touches are kept between
 * reports, from began until ended or cancelled, and carry the listeners that claimed them and
 * whether they were swallowed. Those two marks, set while began is dispatched, decide who hears
 * the later phases.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventListenerKeyboard.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
using Code = EventTouch::EventCode;

// Asked right before each call, not when the snapshot is taken, because an earlier handler of the
// same event may have removed, disabled or paused the listener.
bool isCallable(const EventListener& listener) {
    return listener.isRegistered() && listener.isEnabled() && !listener.isPaused();
}

// Compares objects, not ids, since an id is used again by later touches.
bool contains(const std::vector<RefPtr<Touch>>& touches, const Touch* touch) {
    return std::any_of(touches.begin(), touches.end(), [&](const RefPtr<Touch>& t) { return t.get() == touch; });
}
}  // namespace

// The callback is a copy: a handler may replace or clear its own callback while it runs.
template <class Callback, class... Args>
auto EventDispatcher::call(EventListener& listener, Event& event, Callback callback, Args&&... args) {
    // The handler may remove its node, its listener or the whole screen. The event's listener list holds the
    // listener; the node is held here until the handler returns.
    RefPtr<Node> keepNode(listener.node_);
    // One event object serves all listeners of a dispatch, so the target is set anew for each call
    // and becomes null for fixed-priority ones.
    event.currentTarget_ = listener.node_;
    return callback(std::forward<Args>(args)...);
}

// ---------------------------------------------------------------- registration

bool EventDispatcher::canRegister(const EventListener* listener, const char* caller) const {
    if (!listener) {
        log("EventDispatcher::%s: null listener ignored", caller);
        return false;
    }
    // A listener has room for one node and one priority. A second registration would overwrite the
    // first and put the listener in the list twice.
    if (listener->registered_) {
        log("EventDispatcher::%s: listener is already registered; ignored", caller);
        return false;
    }
    // Callbacks have to be set before registering. A one-by-one listener needs onTouchBegan, even
    // if its other handlers are set, as it can claim no finger without it.
    if (!listener->hasCallbacks()) {
        log("EventDispatcher::%s: listener has no callback; ignored", caller);
        return false;
    }
    return true;
}

// Callers set node_, fixedPriority_ and paused_ first; the list entry then retains the listener.
void EventDispatcher::registerListener(EventListener* listener) {
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher::addEventListenerWithSceneGraphPriority: null node; ignored");
        return;
    }
    if (!canRegister(listener, "addEventListenerWithSceneGraphPriority")) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // Registered before its node runs, a listener waits for the node to enter.
    listener->paused_ = !node->isRunning();
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Let through, a 0 would land in the group after the scene graph, because orderedListeners
    // only tests for less than 0.
    if (priority == 0) {
        log("EventDispatcher::addEventListenerWithFixedPriority: priority 0 is the scene graph's; ignored");
        return;
    }
    if (!canRegister(listener, "addEventListenerWithFixedPriority")) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    registerListener(listener);
}

// Changes state only; the entry stays in listeners_ until removeListenersIf erases it.
void EventDispatcher::unregister(EventListener& listener) {
    listener.registered_ = false;
    listener.node_ = nullptr;
    // Claims on fingers still down go as well. Otherwise a listener that is removed and registered
    // again would go on hearing a finger it claimed in its earlier registration.
    for (auto& touch : touchesDown_) std::erase(touch->claimants_, &listener);
}

template <class Pred>
void EventDispatcher::removeListenersIf(Pred pred) {
    // Held until the list is consistent again: a listener's last release may destroy nodes (through what its
    // callbacks hold), and their destructors call back in here.
    Listeners removed;
    for (auto& listener : listeners_) {
        if (!pred(*listener)) continue;
        unregister(*listener);
        removed.push_back(listener);
    }
    // Goes by the flag rather than by pred: unregister has already cleared node_, so a test for
    // the target would no longer match.
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    removeListenersIf([&](const EventListener& l) { return &l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target) {
    // A null target would match every fixed-priority listener, as their node_ is null.
    if (!target) return;
    removeListenersIf([&](const EventListener& l) { return l.node_ == target; });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersIf([](const EventListener&) { return true; });
}

// Only the flag changes. The listener keeps its place in the list and its claims, so once resumed
// it hears the rest of a finger it had claimed that is still down.
void EventDispatcher::pauseEventListenersForTarget(Node* target) {
    for (auto& listener : listeners_)
        if (listener->node_ == target) listener->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* target) {
    for (auto& listener : listeners_)
        if (listener->node_ == target) listener->paused_ = false;
}

// ---------------------------------------------------------------- order

EventDispatcher::Listeners EventDispatcher::orderedListeners(EventListener::Type type) const {
    // Builds three groups and joins them at the end. Fixed priorities 3, -1, 1 and -5 give -5, -1,
    // then the scene graph, then 1, 3. Disabled and paused listeners are included, since
    // isCallable sorts them out at call time.
    std::vector<EventListener*> before, graph, after;
    for (const auto& listener : listeners_) {
        if (listener->type_ != type) continue;
        if (listener->node_)
            graph.push_back(listener.get());
        else
            (listener->fixedPriority_ < 0 ? before : after).push_back(listener.get());
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    // The stable sort keeps registration order among equal priorities.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    // The scene is walked only when some scene-graph listener of this type exists.
    if (!graph.empty()) {
        // A node's place in the draw order of the running scene; nodes outside it have none and hear nothing.
        std::unordered_map<const Node*, size_t> drawIndex;
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            size_t next = 0;
            scene->visitInDrawOrder([&](Node* node) { drawIndex.emplace(node, next++); }, false);
        }
        // Has to come before the sort, whose at() throws for a node without an index. With no
        // running scene the map is empty and the whole group goes.
        std::erase_if(graph, [&](const EventListener* l) { return !drawIndex.contains(l->node_); });
        // Later drawn means further in front, so higher indices come first: with a root at 0, a
        // panel at 1 and a button at 2, the button's listener is called before the panel's.
        // Listeners on one node compare equal and keep registration order.
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            return drawIndex.at(a->node_) > drawIndex.at(b->node_);
        });
    }

    // The snapshot retains its listeners, so one removed by a handler still exists when the loop
    // reaches it and isCallable turns it down.
    Listeners ordered;
    ordered.reserve(before.size() + graph.size() + after.size());
    for (const auto* part : {&before, &graph, &after})
        for (EventListener* listener : *part) ordered.emplace_back(listener);
    return ordered;
}

// ---------------------------------------------------------------- touches

Touch* EventDispatcher::findTouchDown(int id) const {
    auto it = std::find_if(touchesDown_.begin(), touchesDown_.end(),
                           [&](const RefPtr<Touch>& t) { return t->getId() == id; });
    return it == touchesDown_.end() ? nullptr : it->get();
}

// The result is a copy that retains nothing: it does not follow later changes, and a touch may be
// gone once it has ended.
std::vector<Touch*> EventDispatcher::getTouchesDown() const {
    std::vector<Touch*> down;
    down.reserve(touchesDown_.size());
    for (const auto& touch : touchesDown_) down.push_back(touch.get());
    return down;
}

void EventDispatcher::dispatchTouches(Code code, const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> touches;  // this report's, alive until it is dispatched
    // An id given twice in one report counts once, with its first point.
    auto reported = [&](int id) {
        return std::any_of(touches.begin(), touches.end(), [&](const RefPtr<Touch>& t) { return t->getId() == id; });
    };
    if (code == Code::BEGAN) {
        // A finger reported down while still down means its lift was lost: end the stale touch first.
        std::vector<TouchPoint> stale;
        // The cancel is reported at the finger's last known location. If finger 3 is down at (10,
        // 20) and begins again at (50, 60), listeners get a cancel at (10, 20) and then a new
        // touch at (50, 60).
        for (const auto& point : points)
            if (Touch* touch = findTouchDown(point.id)) stale.push_back({point.id, touch->getLocation()});
        // Recurses one level only, as a cancel never takes this branch. It runs before the new
        // touches are made, so the old touch with the same id has left touchesDown_ by then.
        if (!stale.empty()) dispatchTouches(Code::CANCELLED, stale);
        for (const auto& point : points) {
            if (reported(point.id)) continue;
            touches.emplace_back(Touch::create(point.id, point.location));
            // The same object is kept for later reports, which is how claims made during began are
            // found again.
            touchesDown_.push_back(touches.back());
        }
    } else {
        for (const auto& point : points) {
            Touch* touch = findTouchDown(point.id);
            if (!touch || reported(point.id)) continue;
            // Ends and cancels move the touch too, so their handlers see the final location.
            touch->moveTo(point.location);
            touches.emplace_back(touch);
        }
        // The references in `touches` keep the removed fingers alive for their last handlers.
        if (code != Code::MOVED)
            std::erase_if(touchesDown_, [&](const RefPtr<Touch>& t) { return contains(touches, t.get()); });
    }
    if (touches.empty()) return;

    // Both lists are taken before any handler runs, so a listener added by a handler waits for the next report.
    const Listeners oneByOne = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    const Listeners allAtOnce = orderedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE);
    // The event holds plain pointers; `touches` outlives it and keeps them valid.
    std::vector<Touch*> reportTouches;
    for (const auto& touch : touches) reportTouches.push_back(touch.get());
    EventTouch event(code, std::move(reportTouches));
    // Must run first: it sets the swallowed marks that dispatchAllAtOnce reads.
    dispatchOneByOne(event, touches, oneByOne);
    dispatchAllAtOnce(event, touches, allAtOnce);
}

void EventDispatcher::dispatchOneByOne(EventTouch& event, const std::vector<RefPtr<Touch>>& touches,
                                       const Listeners& listeners) {
    const Code code = event.getEventCode();
    // Each finger passes through all the listeners before the next finger starts.
    for (const auto& touch : touches) {
        for (const auto& entry : listeners) {
            if (!isCallable(*entry)) continue;
            auto& listener = static_cast<EventListenerTouchOneByOne&>(*entry);
            if (code == Code::BEGAN) {
                // The callback may have been cleared since registration. A false result leaves the
                // finger unclaimed and offers it to the next listener.
                if (!listener.onTouchBegan || !call(listener, event, listener.onTouchBegan, touch.get(), &event))
                    continue;
                // A handler that removed its own listener still consumed the touch, but claims nothing more.
                if (listener.registered_) touch->claimants_.push_back(&listener);
                // Listeners further down never see this began, so they cannot claim the finger or
                // hear its later phases. If A claims without swallowing, B claims and swallows,
                // and C comes last, moves go to A and B.
                if (listener.isSwallowTouches()) {
                    touch->swallowed_ = true;
                    break;
                }
            } else if (touch->isClaimedBy(&listener)) {
                const auto& handler = code == Code::MOVED   ? listener.onTouchMoved
                                      : code == Code::ENDED ? listener.onTouchEnded
                                                            : listener.onTouchCancelled;
                if (handler) call(listener, event, handler, touch.get(), &event);
            }
        }
    }
}

void EventDispatcher::dispatchAllAtOnce(EventTouch& event, const std::vector<RefPtr<Touch>>& touches,
                                        const Listeners& listeners) {
    // The swallowed mark stays on the touch, so a finger swallowed at began is left out of its
    // moves and end as well. With two fingers and one swallowed, handlers get one touch here,
    // while the event still lists both.
    std::vector<Touch*> open;
    for (const auto& touch : touches)
        if (!touch->swallowed_) open.push_back(touch.get());
    if (open.empty()) return;
    const Code code = event.getEventCode();
    for (const auto& entry : listeners) {
        if (!isCallable(*entry)) continue;
        auto& listener = static_cast<EventListenerTouchAllAtOnce&>(*entry);
        // Nothing is claimed here, so a listener added while a finger is down hears its next move
        // without having had its began.
        const auto& handler = code == Code::BEGAN   ? listener.onTouchesBegan
                              : code == Code::MOVED ? listener.onTouchesMoved
                              : code == Code::ENDED ? listener.onTouchesEnded
                                                    : listener.onTouchesCancelled;
        if (handler) call(listener, event, handler, open, &event);
    }
}

// ---------------------------------------------------------------- keys

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode keyCode, bool pressed) {
    // Keys are neither claimed nor swallowed: each one reaches every callable listener that has
    // the matching handler, and a release is delivered whether or not its press was.
    EventKeyboard event(keyCode, pressed);
    for (const auto& entry : orderedListeners(EventListener::Type::KEYBOARD)) {
        if (!isCallable(*entry)) continue;
        auto& listener = static_cast<EventListenerKeyboard&>(*entry);
        const auto& handler = pressed ? listener.onKeyPressed : listener.onKeyReleased;
        if (handler) call(listener, event, handler, keyCode, &event);
    }
}

}  // namespace engine
