#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps running actions once a frame, in the order they were run. Actions run during frame F (or between
// F and F+1) are first stepped in frame F+1. A paused target's actions keep their state and do not advance.
class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);  // the first with the tag
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    // Null once the action has finished or was stopped.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const { return live_; }

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const { return paused_.count(target) != 0; }

    void update(float dt);

private:
    struct Entry {
        Action* action;  // retained
        Node* target;
        std::uint64_t addedFrame;
        bool dead;
    };
    void kill(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    std::unordered_set<const Node*> paused_;
    std::uint64_t frame_ = 0;
    size_t live_ = 0;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
