#pragma once

namespace engine {

class Node;

// What the dispatcher hands to listeners. Events live on the dispatcher's stack for one dispatch.
class Event {
public:
    enum class Type { TOUCH, KEYBOARD };

    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    Type getType() const { return type_; }
    // The node of the scene-graph listener being called; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return currentTarget_; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
