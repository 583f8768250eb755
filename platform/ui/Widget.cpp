/*
 * Carries touches from the event dispatcher to a widget's callbacks, and looks after its state
 * flags, content size and copies. A touch has to pass acceptsTouchAt() to begin; from then on each
 * phase is offered to the ancestor widgets before the widget's own callback hears of it. The
 * highlighted flag doubles as the memory of whether the press still counts, so an ancestor that
 * calls cancelPress() during its offer also prevents the click. Each change of content size goes
 * through Node::setContentSize() and is followed by onSizeChanged(), where subclasses adjust
 * themselves.
 */
#include "platform/ui/Widget.h"

#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/runtime/Touch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NodeCopy.h"

namespace engine::ui {
namespace {
EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

// Marks the touch and event a handler may read, for the length of one listener call.
class Widget::CurrentTouchScope {
public:
    // The previous pair is kept for the destructor, so a nested handler call on the same widget
    // gives the outer call its touch back. An event that is not an EventTouch is recorded as null.
    CurrentTouchScope(Widget& widget, Touch* touch, Event* event)
        : widget_(widget), oldTouch_(widget.currentTouch_), oldEvent_(widget.currentEvent_) {
        widget_.currentTouch_ = touch;
        widget_.currentEvent_ = dynamic_cast<const EventTouch*>(event);
    }
    ~CurrentTouchScope() {
        widget_.currentTouch_ = oldTouch_;
        widget_.currentEvent_ = oldEvent_;
    }
    // A copy would put the old values back a second time, possibly in the middle of a handler.
    CurrentTouchScope(const CurrentTouchScope&) = delete;
    CurrentTouchScope& operator=(const CurrentTouchScope&) = delete;

private:
    Widget& widget_;
    Touch* oldTouch_;
    const EventTouch* oldEvent_;
};

Widget::Widget() = default;

Widget* Widget::create() { return createAndInit<Widget>(); }

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// ---------------------------------------------------------------- touches

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        // Made on first use and kept when touches are switched off, so enabling again only has to
        // register it.
        if (!touchListener_) {
            touchListener_ = EventListenerTouchOneByOne::create();
            touchListener_->setSwallowTouches(swallowTouches_);
            // The dispatcher keeps this widget alive while a handler runs, so `this` stays valid throughout.
            auto handler = [this](auto method) {
                // The handlers are virtual, and a call through a member pointer still reaches a
                // subclass's override.
                return [this, method](Touch* touch, Event* event) {
                    CurrentTouchScope scope(*this, touch, event);
                    return (this->*method)(touch, event);
                };
            };
            touchListener_->onTouchBegan = handler(&Widget::onTouchBegan);
            touchListener_->onTouchMoved = handler(&Widget::onTouchMoved);
            touchListener_->onTouchEnded = handler(&Widget::onTouchEnded);
            touchListener_->onTouchCancelled = handler(&Widget::onTouchCancelled);
        }
        registerTouchListener();
    } else {
        events().removeEventListener(touchListener_.get());
        // Ends a press under way, so the widget is not left looking pressed without a listener.
        setHighlighted(false);
    }
}

void Widget::registerTouchListener() {
    // Both setTouchEnabled() and onEnter() come here, so the check prevents a double registration.
    if (touchListener_ && !touchListener_->isRegistered())
        events().addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void Widget::onEnter() {
    Node::onEnter();
    // A clean-up (removal with clean-up) drops the listener for good; a widget put back still takes touches.
    if (touchEnabled_) registerTouchListener();
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

std::vector<Touch*> Widget::getTouchesDown() { return events().getTouchesDown(); }

std::optional<Vec2> Widget::worldToLocal(const Vec2& worldPoint) const {
    AffineTransform t = getNodeToWorldTransform();
    // A scale of 0 on either axis makes the determinant 0, and such a transform has no inverse.
    if (t.a * t.d - t.b * t.c == 0) return std::nullopt;
    return t.inverse().apply(worldPoint);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    auto local = worldToLocal(worldPoint);
    const Size& size = getContentSize();
    return local && Rect(0, 0, size.width, size.height).containsPoint(*local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* p = getParent(); p; p = p->getParent()) {
        // Ancestors that are not layouts, or do not clip, place no limit on the point.
        const auto* layout = dynamic_cast<const Layout*>(p);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (const Node* p = getParent(); p; p = p->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(p);
        if (widget && !widget->isEnabled()) return false;
    }
    return true;
}

bool Widget::acceptsTouchAt(const Vec2& point) const {
    // The flags are tested first; hitTest() has to compute and invert a transform.
    return isVisible() && isEnabled() && isAncestorsVisible() && isAncestorsEnabled() && hitTest(point) &&
           isClippingParentContainsPoint(point);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touch->getLocation();
    if (!acceptsTouchAt(point)) return false;
    touchBeganPosition_ = point;
    touchMovePosition_ = point;
    // The only place that lifts a cancelled press. It comes before the offer to the ancestors, so
    // a cancelPress() made during that offer stays in force.
    pressCancelled_ = false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    dispatchTouchCallback(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMovePosition_ = touch->getLocation();
    // Sliding off the widget removes the highlight and sliding back restores it, unless the press
    // was cancelled. Done before the ancestors are asked, so that a cancelPress() from one of them
    // has the last word.
    setHighlighted(!pressCancelled_ && hitTest(touchMovePosition_));
    propagateTouchEvent(TouchEventType::MOVED, touch);
    dispatchTouchCallback(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    // Must precede the click decision: an ancestor can still cancel the press at the moment of
    // release.
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // Judged at the release: a refresh that disables the widget and enables it again while the finger is down
    // (the skill check does, once a second) must not lose the press.
    bool clicked = highlighted_ && isEnabled() && isAncestorsEnabled();
    // The decision is already held in `clicked`, since this clears the flag it was based on.
    setHighlighted(false);
    if (clicked)
        releaseUpEvent();
    else
        dispatchTouchCallback(TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    setHighlighted(false);
    dispatchTouchCallback(TouchEventType::CANCELED);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* widget = dynamic_cast<Widget*>(p);
        if (widget && widget->interceptTouchEvent(type, this, touch)) return;
    }
}

// Callbacks run from copies: a handler may bind new ones, or remove this widget (the dispatcher keeps it alive).
void Widget::dispatchTouchCallback(TouchEventType type) {
    if (!touchCallback_) return;
    TouchCallback callback = touchCallback_;
    callback(this, type);
}

void Widget::releaseUpEvent() {
    dispatchTouchCallback(TouchEventType::ENDED);
    // Looked at only after the ENDED callback, so a click handler that callback binds or replaces
    // already applies to this click.
    if (!clickCallback_) return;
    ClickCallback callback = clickCallback_;
    callback(this);
}

// ---------------------------------------------------------------- state

void Widget::setEnabled(bool enabled) {
    // Overwrites an earlier setBright(): after setBright(false), setEnabled(true) makes the widget
    // bright again.
    enabled_ = enabled;
    bright_ = enabled;
}

void Widget::setBright(bool bright) { bright_ = bright; }

void Widget::cancelPress() {
    pressCancelled_ = true;
    setHighlighted(false);
}

void Widget::setHighlighted(bool highlighted) { highlighted_ = highlighted; }

// ---------------------------------------------------------------- size

void Widget::setContentSize(const Size& size) {
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (sizeLocked_) {
        // Already custom; the choice applies once the lock goes.
        ignoreSizeBeforeLock_ = ignore;
        return;
    }
    applyIgnoreSize(ignore);
}

void Widget::applyIgnoreSize(bool ignore) {
    ignoreSize_ = ignore;
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::setCustomSizeLocked(bool locked) {
    // Locking twice must not save the mode again, or the false set by the first lock would replace
    // the mode to be restored.
    if (locked == sizeLocked_) return;
    if (locked) {
        ignoreSizeBeforeLock_ = ignoreSize_;
        applyIgnoreSize(false);
    } else {
        // Calls applyIgnoreSize() directly, because ignoreContentAdaptWithSize() would merely note
        // the choice while sizeLocked_ is still set.
        applyIgnoreSize(ignoreSizeBeforeLock_);
    }
    sizeLocked_ = locked;
}

void Widget::updateContentSizeToRenderer() {
    if (!ignoreSize_) return;
    Node::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

// ---------------------------------------------------------------- copies

Widget* Widget::createCloneInstance() const { return Widget::create(); }

Widget* Widget::clone() const {
    // The virtual call yields an object of the subclass's kind, which the steps below then fill.
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(const Widget* model) {
    copyNodeProperties(*this, *model);
    ignoreSize_ = model->ignoreSize_;
    sizeLocked_ = model->sizeLocked_;
    ignoreSizeBeforeLock_ = model->ignoreSizeBeforeLock_;
    customSize_ = model->customSize_;
    // Takes the model's present size instead of asking the copy's renderer, whose content arrives
    // only with copySpecialProperties() at the end.
    Node::setContentSize(model->getContentSize());
    onSizeChanged();
    // These two go through their setters because the copy needs a listener of its own; sharing the
    // model's would send touches to the model.
    setSwallowTouches(model->swallowTouches_);
    setTouchEnabled(model->touchEnabled_);
    // Assigned directly, since setEnabled() would tie the two together and lose an enabled
    // widget's disabled look.
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    touchCallback_ = model->touchCallback_;
    clickCallback_ = model->clickCallback_;
    copySpecialProperties(model);
}

void Widget::copyClonedWidgetChildren(const Widget* model) { cloneChildrenInto(*this, *model); }

}  // namespace engine::ui
