#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

class Action;
class ActionManager;
class Canvas;
class Scheduler;

// A node of the scene tree. Children are drawn in order of local z, ties by insertion order.
// A node's scheduled callbacks and actions advance only while it is part of the running scene.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // -- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    // Sorted by local z, then insertion order.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    // Direct children only.
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <class T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    // No-ops when no such child exists.
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Changing z moves the child behind its new z-peers (it counts as inserted last).
    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren() const;

    // -- identity
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object);  // retained
    // Where this node sits in its parent when a layout pass runs (the ui layout loader puts its
    // placement rules here); retained.
    Ref* getLayoutComponent() const { return layoutComponent_; }
    void setLayoutComponent(Ref* component);

    // -- geometry (design units, y up)
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& p);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // Scenes and layers sit with their origin at the position, whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float sx) { scaleX_ = sx; }
    virtual void setScaleY(float sy) { scaleY_ = sy; }
    // The x scale when both agree (callers that need both use the axis getters).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    int getLocalZOrder() const { return localZOrder_; }
    virtual void setLocalZOrder(int z);
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // -- transforms
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // -- look
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return realOpacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Called by the parent when its displayed value changes.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // -- running state
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, callbacks and listeners of this node and its subtree.
    virtual void cleanup();
    // Pauses/resumes this node's callbacks, actions and listeners (not its children's).
    void pause();
    void resume();

    // -- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // -- scheduling; a callback is known by its key on this node, and scheduling a key again updates it
    using Callback = std::function<void(float)>;
    void schedule(Callback callback, const std::string& key);  // every frame
    void schedule(Callback callback, float interval, const std::string& key);
    void schedule(Callback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // -- drawing
    // Draws this subtree (when visible): children with z < 0, the node itself, the rest.
    // Clipping nodes override it to push their clip around the walk.
    virtual void visit(Canvas& canvas, const AffineTransform& parentTransform);
    // Draws the node alone; `transform` is its node-to-world transform. Plain nodes draw nothing.
    virtual void draw(Canvas& /*canvas*/, const AffineTransform& /*transform*/) {}

    // -- drawing order walk (the event dispatcher uses it)
    // Visits this subtree in draw order (back to front), skipping invisible subtrees when asked.
    void visitInDrawOrder(const std::function<void(Node*)>& visitor, bool skipInvisible = true);

    Node();  // use create(); public so that createAndInit can build subclasses

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    size_t indexOfChild(const Node* child) const;
    void applyCascadeTo(Node* child) const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool reorderDirty_ = false;

    std::string name_;
    int tag_ = INVALID_TAG;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
    Ref* layoutComponent_ = nullptr;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchorPointForPosition_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    bool visible_ = true;
    std::uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
};

}  // namespace engine
