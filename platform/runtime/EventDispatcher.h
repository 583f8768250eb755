#pragma once

namespace engine {

class Node;

// Delivers touches and keys to listeners bound to nodes.
class EventDispatcher {
public:
    // Listeners of a node follow its running state: paused while it is out of the running scene.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);
    void removeEventListenersForTarget(Node* target);
};

}  // namespace engine
