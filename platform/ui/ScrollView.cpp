/*
 * Scrolls by moving one child, inner_, inside a clipped view; the content lives in that child.
 * Touches arrive by two routes, the view's own handlers and interceptTouchEvent for touches on
 * child widgets, and both feed pressLogic, moveLogic and releaseLogic, which follow one finger at
 * a time. scrollBy moves the container during a drag, and a release past the edge sets up a
 * spring-back that update plays frame by frame. positionBounds gives the limits shared by
 * dragging, springing back and the scroll bars.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/scene/DrawHelpers.h"
#include "platform/ui/NodeCopy.h"

namespace engine::ui {
namespace {
// Past the bounds a drag moves the content at this rate.
constexpr float kOverscrollResistance = 0.5f;
constexpr Color4B kScrollBarColor{128, 128, 128, 160};
constexpr float kScrollBarMargin = 2;
constexpr float kScrollBarMinLength = 10;
}  // namespace

ScrollView* ScrollView::create() { return createAndInit<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    inner_->setName("innerContainer");
    // The qualified call is needed: this class's own addChild would try to add inner_ to itself.
    Layout::addChild(inner_.get(), 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter() {
    Layout::onEnter();
    // A clean-up drops scheduled work; the early-move timer and the spring-back need the frames again.
    scheduleUpdate();
}

// ---------------------------------------------------------------- inner container

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    inner_->setContentSize(inner);
    const Vec2 anchor = inner_->getAnchorPoint();
    // Puts the left edge at 0 and the top edges together. With a view 100 high, an inner height of
    // 300 and anchor 0, y is -200, and -200 + 300 meets the view's top. A resize therefore drops
    // the current scroll offset.
    inner_->setPosition(Vec2(anchor.x * inner.width, view.height - (1 - anchor.y) * inner.height));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

// Not clamped, so code can place the container outside the bounds.
void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // inner_ is null until init has made it, and a size change may come earlier. The stored inner
    // size was already raised to fit the view, so it does not shrink back: a view that grows from
    // 100 to 200 and returns to 100 leaves an inner height of at least 200.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// The origin of the result is the lowest allowed position and its size the travel on each axis.
// For a view of 100 by 100, an inner size of 100 by 300 and anchor 0, y runs from -200 to 0 and x
// stays at 0.
Rect ScrollView::positionBounds() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    const Vec2 anchorOffset(inner_->getAnchorPoint().x * inner.width, inner_->getAnchorPoint().y * inner.height);
    // The inner container's left edge may run from view.width - inner.width to 0 and its bottom likewise. Code
    // may also shrink it below the view directly: it then stays on the left and on the top.
    const float minLeft = std::min(0.0f, view.width - inner.width);
    // An inner height of 60 in a view of 100 gives 40 for both limits, so the travel is 0 and the
    // top edges stay together.
    const float minBottom = view.height - inner.height;
    const float maxBottom = std::max(0.0f, minBottom);
    return Rect(minLeft + anchorOffset.x, minBottom + anchorOffset.y, -minLeft, maxBottom - minBottom);
}

// std::clamp needs its low limit not above the high one; positionBounds ensures that by never
// giving a negative travel.
Vec2 ScrollView::clampToBounds(const Vec2& position) const {
    const Rect bounds = positionBounds();
    return Vec2(std::clamp(position.x, bounds.getMinX(), bounds.getMaxX()),
                std::clamp(position.y, bounds.getMinY(), bounds.getMaxY()));
}

void ScrollView::scrollBy(Vec2 delta) {
    if (direction_ == Direction::VERTICAL) delta.x = 0;
    if (direction_ == Direction::HORIZONTAL) delta.y = 0;
    const Vec2 from = inner_->getPosition();
    Vec2 to = from + delta;
    const Vec2 clamped = clampToBounds(to);
    if (bounceEnabled_) {
        // The whole step is slowed when its end lies outside, including any part still inside.
        // With a limit of 0, a step of 20 from -5 would reach 15, so the container moves by 10 and
        // stops at 5.
        if (clamped.x != to.x) to.x = from.x + delta.x * kOverscrollResistance;
        if (clamped.y != to.y) to.y = from.y + delta.y * kOverscrollResistance;
    } else {
        to = clamped;
    }
    inner_->setPosition(to);
}

// ---------------------------------------------------------------- children go to the inner container

void ScrollView::addChild(Node* child) { addChild(child, child ? child->getLocalZOrder() : 0); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }
// Empties the inner container but leaves it attached to the view.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// ---------------------------------------------------------------- dragging

bool ScrollView::follows(const Touch* touch, bool fromChild) const {
    // The route must match as well as the finger. Otherwise a touch that came through both a child
    // and the view would have its movement counted twice.
    return scrollTouch_.get() == touch && scrollFromChild_ == fromChild;
}

void ScrollView::pressLogic(Touch* touch, bool fromChild) {
    // A finger already scrolling keeps the scroll; one that is gone (its end never reached us) does not.
    if (scrollTouch_) {
        // scrollTouch_ holds a reference, so the old touch's address cannot be reused by a new one
        // while the two are compared.
        auto down = Widget::getTouchesDown();
        if (std::find(down.begin(), down.end(), scrollTouch_.get()) != down.end()) return;
    }
    scrollTouch_ = touch;
    scrollFromChild_ = fromChild;
    // A new press stops a running spring-back where it is and restarts the early-move timer.
    dragging_ = false;
    bouncing_ = false;
    sinceTouch_ = 0;
}

void ScrollView::moveLogic(Touch* touch, bool fromChild) {
    if (!follows(touch, fromChild) || direction_ == Direction::NONE) return;
    dragging_ = true;
    scrollBy(touch->getDelta());
}

void ScrollView::releaseLogic(Touch* touch, bool fromChild) {
    if (!follows(touch, fromChild)) return;
    scrollTouch_.reset();
    // Kept before the flag is cleared, because the spring-back test below still needs it.
    const bool dragged = dragging_;
    dragging_ = false;
    sinceTouch_ = 0;
    // Only a drag past the edge springs back: code may park the inner container anywhere.
    const Vec2 position = inner_->getPosition();
    const Vec2 target = clampToBounds(position);
    if (bounceEnabled_ && dragged && target != position) {
        bouncing_ = true;
        bounceElapsed_ = 0;
        bounceFrom_ = position;
        bounceTo_ = target;
    }
}

// Movement across the scroll direction does not count. In a vertical view a move of (30, 4)
// measures 4, under the default threshold of 10, so the child keeps its press. With both
// directions a move of (6, 8) measures 10.
float ScrollView::dragDistance(const Vec2& from, const Vec2& to) const {
    switch (direction_) {
        case Direction::VERTICAL: return std::fabs(to.y - from.y);
        case Direction::HORIZONTAL: return std::fabs(to.x - from.x);
        default: return from.distance(to);
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A refused touch returns before pressLogic and so leaves the scroll state alone.
    if (!acceptsTouchAt(touch->getLocation())) return false;
    pressLogic(touch, false);
    return Layout::onTouchBegan(touch, event);
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    // Early moves are dropped before Layout's handler too, not just for scrolling. Releases have
    // no such test and always reach releaseLogic.
    if (movesIgnored()) return;
    moveLogic(touch, false);
    Layout::onTouchMoved(touch, event);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    releaseLogic(touch, false);
    Layout::onTouchEnded(touch, event);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    releaseLogic(touch, false);
    Layout::onTouchCancelled(touch, event);
}

bool ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // This is the one case that returns false; a move that is ignored further down still returns
    // true.
    if (!isTouchEnabled() || !isEnabled()) return false;
    switch (type) {
        case TouchEventType::BEGAN:
            pressLogic(touch, true);
            break;
        case TouchEventType::MOVED:
            if (movesIgnored() || !follows(touch, true) || direction_ == Direction::NONE) break;
            if (!dragging_) {
                // The distance is measured from where the press began, and it must exceed the
                // threshold: exactly 10 does not start a scroll at the default.
                if (dragDistance(sender->getTouchBeganPosition(), touch->getLocation()) <= cancelOffset_) break;
                sender->cancelPress();
            }
            // moveLogic sets dragging_, so the threshold test and cancelPress are passed over on
            // later moves. Movement made below the threshold is not caught up; the scroll starts
            // with this move's delta.
            moveLogic(touch, true);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            releaseLogic(touch, true);
            break;
    }
    return true;
}

void ScrollView::update(float dt) {
    // Counted before the return below, since the early-move window needs the time even when
    // nothing springs back.
    sinceTouch_ += dt;
    if (!bouncing_) return;
    bounceElapsed_ += dt;
    // The cap makes a long frame land exactly on the target instead of beyond it. Halfway, at 0.15
    // of 0.3 seconds, eased is 1 - 0.5 * 0.5 = 0.75, so the motion starts fast and slows down.
    const float t = std::min(1.0f, bounceElapsed_ / BOUNCE_BACK_TIME);
    const float eased = 1 - (1 - t) * (1 - t);
    inner_->setPosition(bounceFrom_ + (bounceTo_ - bounceFrom_) * eased);
    if (t >= 1) bouncing_ = false;
}

// ---------------------------------------------------------------- drawing

void ScrollView::visit(Canvas& canvas, const AffineTransform& parentTransform) {
    Layout::visit(canvas, parentTransform);
    // The bars are drawn here after the content, outside Layout's own visit, so visibility has to
    // be tested again.
    if (isVisible() && scrollBarEnabled_ && isScrolling())
        drawScrollBars(canvas, parentTransform.concat(getNodeToParentTransform()));
}

void ScrollView::drawScrollBars(Canvas& canvas, const AffineTransform& transform) const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    const Rect bounds = positionBounds();
    // The clamped position keeps the bars inside the view while the content is dragged past its
    // edge.
    const Vec2 position = clampToBounds(inner_->getPosition());
    const Color4B color = modulate(kScrollBarColor, *this);
    auto draw = [&](const Rect& bar) {
        drawQuad(canvas, transform, bar, Rect(0, 0, 1, 1), color, nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    };
    // Each bar's length shows how much of the content is in view; its place, which part.
    if (direction_ != Direction::HORIZONTAL && bounds.size.height > 0) {
        // A view of 100 over a content of 400 gives a length of 25; over 2000 it would be 5 and is
        // raised to 10. The travel test above means the content is taller than the view, so
        // neither division is by zero.
        const float length = std::max(kScrollBarMinLength, view.height * view.height / inner.height);
        // The inner container at its lowest shows the top of the content.
        const float y = (bounds.getMaxY() - position.y) / bounds.size.height * (view.height - length);
        draw(Rect(view.width - SCROLL_BAR_WIDTH - kScrollBarMargin, y, SCROLL_BAR_WIDTH, length));
    }
    if (direction_ != Direction::VERTICAL && bounds.size.width > 0) {
        const float length = std::max(kScrollBarMinLength, view.width * view.width / inner.width);
        // At the highest x the content's left part shows and the bar starts at 0; at the lowest x
        // it ends at the view's right edge.
        const float x = (bounds.getMaxX() - position.x) / bounds.size.width * (view.width - length);
        draw(Rect(x, kScrollBarMargin, length, SCROLL_BAR_WIDTH));
    }
}

// ---------------------------------------------------------------- copies

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    // Settings are copied but not the touch or spring-back state, so a copy made during a scroll
    // starts at rest.
    direction_ = view->direction_;
    bounceEnabled_ = view->bounceEnabled_;
    scrollBarEnabled_ = view->scrollBarEnabled_;
    ignoreEarlyMoves_ = view->ignoreEarlyMoves_;
    cancelOffset_ = view->cancelOffset_;
    copyNodeProperties(*inner_, *view->inner_);
    // copyNodeProperties leaves the size out. It is set directly because setInnerContainerSize
    // would move the container back to the top and lose the position just copied.
    inner_->setContentSize(view->inner_->getContentSize());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    // Copies from one inner container to the other. The clone already has its own from init, so
    // copying the view's direct children would add a second one.
    if (const auto* view = dynamic_cast<const ScrollView*>(model)) cloneChildrenInto(*inner_, *view->inner_);
}

}  // namespace engine::ui
