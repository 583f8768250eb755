#pragma once
#include <string>

#include "platform/base/Ref.h"
#include "platform/runtime/Touch.h"
#include "platform/ui/Layout.h"

namespace engine::ui {

// A clipped window onto a larger inner container (a Layout) that a drag moves.
// - Children go to the inner container: addChild, getChildByName/Tag, removeChild and removeAllChildren act on
//   it. The inner container is never smaller than the view; resizing either keeps its top on the view's top.
// - A drag on the view scrolls by the finger's movement along the direction, within the bounds (or past them
//   with resistance when bouncing, springing back on release). A drag that begins on a child widget scrolls
//   once it passes the threshold, and then cancels the child's press, so buttons inside fire only on taps.
// - The view's own touch callback hears touches that begin on it (its empty area included).
// - Optionally, moves are ignored until EARLY_MOVE_WINDOW seconds after a touch began (the timer restarts when
//   a touch begins or ends and advances with the frames), so a tap's jitter neither scrolls nor cancels.
// Touch-enabled, clipping, vertical, bouncing and with a scroll bar by default. Anchor (0, 0).
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    static constexpr float EARLY_MOVE_WINDOW = 0.1f;
    static constexpr float DEFAULT_CANCEL_OFFSET = 10;  // design units
    static constexpr float BOUNCE_BACK_TIME = 0.3f;
    static constexpr float SCROLL_BAR_WIDTH = 4;

    static ScrollView* create();
    bool init() override;

    Layout* getInnerContainer() const { return inner_.get(); }
    // Clamped to at least the view's size; the top stays on the view's top and the left edge on its left.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    // How far a drag that began on a child must go before it scrolls and cancels the child's press.
    void setChildFocusCancelOffset(float offset) { cancelOffset_ = offset; }
    float getChildFocusCancelOffset() const { return cancelOffset_; }
    void setIgnoreEarlyMoves(bool ignore) { ignoreEarlyMoves_ = ignore; }
    bool isIgnoreEarlyMoves() const { return ignoreEarlyMoves_; }
    // True while a finger drags the inner container or it springs back.
    bool isScrolling() const { return dragging_ || bouncing_; }

    // -- children live in the inner container
    using Node::getChildByName;
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void update(float dt) override;
    // Draws the scroll bars over the content while it scrolls.
    void visit(Canvas& canvas, const AffineTransform& parentTransform) override;

    ScrollView() = default;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void onSizeChanged() override;
    void onEnter() override;

    Widget* createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    bool movesIgnored() const { return ignoreEarlyMoves_ && sinceTouch_ < EARLY_MOVE_WINDOW; }
    // The scroll follows one finger, from the view itself or from a child.
    void pressLogic(Touch* touch, bool fromChild);
    void moveLogic(Touch* touch, bool fromChild);
    void releaseLogic(Touch* touch, bool fromChild);
    bool follows(const Touch* touch, bool fromChild) const;
    float dragDistance(const Vec2& from, const Vec2& to) const;
    void scrollBy(Vec2 delta);
    // Where the inner container may sit: its position's range on each axis.
    Rect positionBounds() const;
    Vec2 clampToBounds(const Vec2& position) const;
    void drawScrollBars(Canvas& canvas, const AffineTransform& transform) const;

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::VERTICAL;
    bool bounceEnabled_ = true;
    bool scrollBarEnabled_ = true;
    bool ignoreEarlyMoves_ = false;
    float cancelOffset_ = DEFAULT_CANCEL_OFFSET;

    RefPtr<Touch> scrollTouch_;
    bool scrollFromChild_ = false;
    bool dragging_ = false;
    float sinceTouch_ = 0;
    bool bouncing_ = false;
    float bounceElapsed_ = 0;
    Vec2 bounceFrom_, bounceTo_;
};

}  // namespace engine::ui
