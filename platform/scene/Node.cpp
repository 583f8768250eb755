/*
 * Keeps a tree of retained children in step with the parent's running state, draw order and
 * displayed look. The addChild overloads funnel into insertChild and removals into detachChild, so
 * ownership, parent link, cascade and onEnter/onExit are handled in one place each. Sorting is
 * lazy: changes set a dirty flag, and getChildren sorts before handing out the list that both draw
 * walks depend on. Callbacks, actions and listeners live in the Director's managers under the
 * node's address, and are paused and resumed as the node leaves and enters the running scene.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/actions/ActionManager.h"
#include "platform/base/Log.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"

namespace engine {
namespace {
// Shared by all nodes and only counts up, so two siblings never tie in sortAllChildren, where
// std::sort alone would not keep equal elements in order.
std::uint64_t nextOrderOfArrival = 1;
// The leading control byte keeps this key apart from a plain "update" key that a caller may
// schedule on the same node.
const char* const kUpdateKey = "\x01update";

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

Node::Node() : orderOfArrival_(nextOrderOfArrival++) {}

Node* Node::create() { return createAndInit<Node>(); }

Node::~Node() {
    // A node going away takes its pending work with it; its children forget it.
    if (Director::exists()) {
        // The managers file work under this address, so an entry left behind would outlive the
        // node it refers to.
        scheduler().unscheduleAllForTarget(this);
        actions().removeAllActionsFromTarget(this);
        events().removeEventListenersForTarget(this);
    }
    for (Node* child : children_) {
        // A child held elsewhere survives the release, so its parent pointer is cleared first.
        // Neither onExit nor cleanup is called on this path.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
    if (layoutComponent_) layoutComponent_->release();
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    // A child has one parent at a time: to move it, remove it first. A refused add leaves the tree
    // as it was.
    if (child->parent_) {
        log("Node::addChild: child '%s' already has a parent; ignored", child->name_.c_str());
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set only when the add will be accepted, so a refused child keeps its old tag.
    if (child && !child->parent_) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) child->name_ = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->localZOrder_ = localZOrder;
    // A fresh number on each insertion puts the child after its z-peers, even if it was created
    // before them.
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->parent_ = this;
    children_.push_back(child);
    reorderDirty_ = true;
    // Runs before onEnter so that the child enters with its final displayed opacity and colour.
    applyCascadeTo(child);
    // Comes last because onEnter may run subclass code that needs the child fully linked. Under a
    // parent that is not running, the child waits for the parent's own onEnter.
    if (running_) child->onEnter();
}

// Returns the live list, not a copy: adding or removing children while iterating over it
// invalidates the iteration.
const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return children_;
}

void Node::sortAllChildren() const {
    if (!reorderDirty_) return;
    // Children with z 1, 0, 1 and arrivals 5, 6, 7 come out as arrivals 6, 5, 7.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG is what untagged nodes carry, so searching for it would match an arbitrary one
    // of them. With duplicate tags, the first child in draw order wins.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : getChildren())
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : getChildren())
        if (child->name_ == name) return child;
    return nullptr;
}

// Gives children_.size() when the child is absent, which removeChild takes as "not mine" and
// ignores.
size_t Node::indexOfChild(const Node* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? children_.size() : static_cast<size_t>(it - children_.begin());
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    size_t index = indexOfChild(child);
    if (index < children_.size()) detachChild(child, index, cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // onExit and cleanup run while parent_ is still set, so overrides can still reach the parent.
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    // 255 and white are the neutral factors: the child drops what it inherited and shows its own
    // opacity and colour again.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    // Last, because this may be the final reference and destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // An exiting child may remove siblings itself: take the last one each time.
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // Renewed even when z is unchanged, so reordering to the same z still moves the child in front
    // of its peers.
    child->orderOfArrival_ = nextOrderOfArrival++;
    reorderDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // Goes through the parent so that its list is marked for sorting. Without a parent the
        // value is just stored, and addChild(child) picks it up later.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::setUserObject(Ref* object) {
    // Retaining before releasing keeps the object alive when the same one is set again.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

void Node::setLayoutComponent(Ref* component) {
    if (component) component->retain();
    if (layoutComponent_) layoutComponent_->release();
    layoutComponent_ = component;
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& position) { position_ = position; }

// Converted once, against the parent's size at this moment; a later resize does not move the node.
// In a 200 by 100 parent, (0.5, 0.25) becomes (100, 25); without a parent the result is (0, 0).
void Node::setNormalizedPosition(const Vec2& p) {
    Size parentSize = parent_ ? parent_->contentSize_ : Size::ZERO;
    setPosition(Vec2(p.x * parentSize.width, p.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

// The rightmost factor acts first: shift the anchor to the origin, scale, rotate, then move to the
// position. For size 100 by 50, anchor (0.5, 0.5), scale 2 and position (10, 20), the local corner
// (100, 50) goes to (50, 25), (100, 50) and finally (110, 70).
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchorPoints = getAnchorPointInPoints();
    Vec2 origin = position_;
    // Cancels the anchor shift in the move only, so scaling and rotation still turn about the
    // anchor.
    if (ignoreAnchorPointForPosition_) origin += anchorPoints;
    AffineTransform t = AffineTransform::translation(origin.x, origin.y);
    if (rotation_ != 0) t = t.concat(AffineTransform::rotation(rotation_));
    if (scaleX_ != 1 || scaleY_ != 1) t = t.concat(AffineTransform::scaling(scaleX_, scaleY_));
    if (!anchorPoints.isZero()) t = t.concat(AffineTransform::translation(-anchorPoints.x, -anchorPoints.y));
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is put on the left, so it acts after the levels below it.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---------------------------------------------------------------- look

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = opacity;
    // A parent that does not cascade counts as fully opaque.
    std::uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int and rounded down: 128 under a parent at 128 gives 16384 / 255
    // = 64. The node's own value stays untouched, so the result can be recomputed when the parent
    // changes.
    displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<unsigned char>(realColor_.r * parentColor.r / 255),
                              static_cast<unsigned char>(realColor_.g * parentColor.g / 255),
                              static_cast<unsigned char>(realColor_.b * parentColor.b / 255));
    // The walk stops at a node that does not cascade; its descendants keep what they show.
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    // Switching off pushes 255 down, otherwise the children would stay dimmed by the last
    // inherited value.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

void Node::applyCascadeTo(Node* child) const {
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
}

// ---------------------------------------------------------------- running state

void Node::onEnter() {
    // Set before the children are walked, so a child added during the walk is entered by
    // insertChild, although the copy below lacks it.
    running_ = true;
    resume();
    // A child's onEnter may change the list (a node adding or removing siblings): walk a copy.
    RefPtr<Node> keep(this);
    std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
    // Skips children removed since the copy was made, and those already entered through
    // insertChild.
    for (auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added during the walk is not entered.
    running_ = false;
    pause();
    RefPtr<Node> keep(this);
    std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
    for (auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Discards work instead of pausing it. A child removed without cleanup keeps its paused actions
// and callbacks, and they continue when it is added to a running parent again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    events().removeEventListenersForTarget(this);
    for (Node* child : std::vector<Node*>(children_)) child->cleanup();
}

void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    events().pauseEventListenersForTarget(this);
}

// onEnter calls this, so a manual pause() does not last beyond the node's next entry.
void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    events().resumeEventListenersForTarget(this);
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Added paused when the node is not running; resume() in onEnter then starts it.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---------------------------------------------------------------- scheduling

void Node::schedule(Callback callback, const std::string& key) { schedule(std::move(callback), 0, key); }

void Node::schedule(Callback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(Callback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    // The other schedule overloads end up here. As with actions, a callback on a node that is not
    // running starts paused.
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(Callback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    // The callback holds a bare this, which the destructor's unscheduling keeps from being called
    // afterwards. The call is virtual, so a subclass's update runs.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

// ---------------------------------------------------------------- drawing

void Node::visit(Canvas& canvas, const AffineTransform& parentTransform) {
    if (!visible_) return;
    AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    const auto& children = getChildren();
    size_t i = 0;
    // The list is sorted by z, so one index serves both loops: children at z -1, 0 and 2 draw as
    // -1, the node, 0, 2.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(canvas, transform);
    draw(canvas, transform);
    for (; i < children.size(); ++i) children[i]->visit(canvas, transform);
}

// ---------------------------------------------------------------- walk

void Node::visitInDrawOrder(const std::function<void(Node*)>& visitor, bool skipInvisible) {
    if (skipInvisible && !visible_) return;
    const auto& children = getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        children[i]->visitInDrawOrder(visitor, skipInvisible);
    visitor(this);
    for (; i < children.size(); ++i) children[i]->visitInDrawOrder(visitor, skipInvisible);
}

}  // namespace engine
