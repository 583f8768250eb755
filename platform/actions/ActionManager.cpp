/*
 * Runs actions from a flat list that stays in the order of adding. Stopping an action only marks
 * its entry dead; compact later erases the dead entries and releases their actions. While update
 * walks the list compact does nothing, so indexes stay valid even when a step adds or removes
 * actions. `live_` counts the entries not yet dead.
 */
#include "platform/actions/ActionManager.h"

#include <algorithm>

#include "platform/actions/Action.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const Entry& e : entries_) {
        // Dead entries are passed over, so a stopped action can be run again before its old entry
        // is erased; each entry holds its own reference.
        if (e.action == action && !e.dead) {
            log("ActionManager: an action can run only once at a time; ignored");
            return;
        }
    }
    // Pausing applies to the whole target, including actions it already runs. Passing false does
    // not resume a paused target.
    if (paused) paused_.insert(target);
    action->retain();
    entries_.push_back({action, target, frame_, false});
    ++live_;
    action->startWithTarget(target);
}

void ActionManager::kill(Entry& entry) {
    // The guard keeps stop to one call per run and `live_` correct when an entry is killed twice.
    if (entry.dead) return;
    entry.dead = true;
    --live_;
    needsCompact_ = true;
    entry.action->stop();
}

void ActionManager::compact() {
    if (!needsCompact_ || updating_) return;
    std::vector<Action*> released;
    auto end = std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        if (e.dead) released.push_back(e.action);
        return e.dead;
    });
    entries_.erase(end, entries_.end());
    needsCompact_ = false;
    // Releasing may destroy actions that hold the last reference to nodes: do it after the list is sound.
    for (Action* a : released) a->release();
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : entries_)
        if (e.action == action && !e.dead) kill(e);
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    // Untagged actions all carry INVALID_TAG, so a search for it would match actions nobody named.
    if (tag == Action::INVALID_TAG) return;
    for (Entry& e : entries_) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            kill(e);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (tag == Action::INVALID_TAG) return;
    for (Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) kill(e);
    compact();
}

// Entries keep the target as a plain pointer, so this must run before a node is destroyed.
void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Entry& e : entries_)
        if (!e.dead && e.target == target) kill(e);
    // A later node at the same address would otherwise start out paused.
    paused_.erase(target);
    compact();
}

void ActionManager::removeAllActions() {
    for (Entry& e : entries_) kill(e);
    paused_.clear();
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return !e.dead && e.target == target; }));
}

void ActionManager::pauseTarget(const Node* target) { paused_.insert(target); }
void ActionManager::resumeTarget(const Node* target) { paused_.erase(target); }

void ActionManager::update(float dt) {
    ++frame_;
    updating_ = true;
    // Taken before the loop, so actions that a step adds wait for the next frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Index, not reference: stepping may run actions, which appends and can move the vector.
        if (entries_[i].dead || entries_[i].addedFrame >= frame_ || paused_.count(entries_[i].target)) continue;
        Action* action = entries_[i].action;
        // The step may stop this action or remove its node (a callback, RemoveSelf): keep both alive.
        RefPtr<Action> keepAction(action);
        RefPtr<Node> keepTarget(entries_[i].target);
        action->step(dt);
        // Looked up again by index because the step may have killed the entry or moved the list.
        if (!entries_[i].dead && action->isDone()) kill(entries_[i]);
    }
    updating_ = false;
    compact();
}

}  // namespace engine
