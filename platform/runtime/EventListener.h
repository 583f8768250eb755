#pragma once
#include "platform/base/Ref.h"

namespace engine {

class Node;

// Something that wants events of one kind. The dispatcher retains it while it is registered. A listener is either
// bound to a node (scene-graph priority: it follows the node's running state and draw order) or has a fixed
// priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD };

    bool init() { return true; }

    Type getType() const { return type_; }
    // A disabled listener stays registered but is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused while its node is out of the running scene or paused itself.
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // The node a scene-graph listener is bound to; null for fixed-priority listeners.
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

    // False when no callback is set, so that registering it would do nothing.
    virtual bool hasCallbacks() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;  // not retained: a node removes its listeners when it is cleaned up or destroyed
    int fixedPriority_ = 0;
};

}  // namespace engine
