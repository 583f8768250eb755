#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/scene/Node.h"

namespace engine {
class Event;
class EventTouch;
class Touch;
}  // namespace engine

namespace engine::ui {

// Where an image widget takes its picture from: an image file, or a frame of a loaded sprite-frame list.
enum class TextureResType { LOCAL, PLIST };

// The base of every UI widget: a node that can take touches, tell a click from a drag and copy itself.
//
// A touch-enabled widget listens at scene-graph priority, so it hears touches only while it runs, front-most
// first. A touch begins on it when the point lies inside its content rectangle (world space; opacity does not
// matter), it and every ancestor are visible, it and every ancestor widget are enabled, and every clipping
// ancestor contains the point. It swallows the touch unless told otherwise.
// A click is a touch that begins on the widget and ends over it, not cancelled by an enclosing scroll view (a
// drag there beyond the scroll view's threshold cancels it).
//
// Content size: a widget that adapts to its renderer (images, buttons and texts do by default) keeps the
// renderer's size and only remembers a size set on it; in custom-size mode (`ignoreContentAdaptWithSize(false)`)
// the size set is the size drawn.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;

    // -- touches
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // One of each; binding again replaces. Cloning copies the callbacks bound at that moment.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    // World positions of the latest touch on this widget.
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }
    // While one of this widget's touch handlers runs: the finger and the event being dispatched (its
    // getTouches() holds every finger of the report); null otherwise.
    Touch* getCurrentTouch() const { return currentTouch_; }
    const EventTouch* getCurrentTouchEvent() const { return currentEvent_; }
    // Every finger down now, in the order they went down (pinch gestures).
    static std::vector<Touch*> getTouchesDown();

    // Inside the content rectangle, whatever the opacity. A widget scaled to nothing is hit nowhere.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;
    // Whether a touch at this point may begin on the widget (the rules above, before any handler runs).
    bool acceptsTouchAt(const Vec2& worldPoint) const;

    // -- state; a disabled widget takes no touches and shows its disabled look
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Not bright = the disabled look.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // Pressed: a touch is down on the widget and has not left it.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // A drag took the current touch over (an enclosing scroll view): no pressed look and no click until the
    // finger lifts.
    void cancelPress();

    // -- size
    void setContentSize(const Size& size) override;
    // true: the content size follows the renderer (texture, text); false: custom size. Refused (kept false)
    // while a scale-9 drawing needs the custom size.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // The size last set, kept while the widget adapts to its renderer.
    const Size& getCustomSize() const { return customSize_; }
    // The natural size of what the widget draws (texture, measured text); the custom size for plain widgets.
    virtual Size getVirtualRendererSize() const { return customSize_; }

    // -- copies
    // A deep copy: names, tags, geometry, look, the per-kind properties, the callbacks bound so far, and the
    // children (widgets, sprites, labels, plain nodes).
    Widget* clone() const;

    Widget();  // use create()

protected:
    // -- for subclasses
    virtual Widget* createCloneInstance() const;
    // Copies what a kind adds (textures, texts, ranges…); the base properties are already set.
    virtual void copySpecialProperties(const Widget* /*model*/) {}
    virtual void copyClonedWidgetChildren(const Widget* model);
    virtual void onSizeChanged() {}
    // The renderer's natural size changed: an adapting widget takes it.
    void updateContentSizeToRenderer();
    // Scale-9 drawing is sized by the custom size: locking turns adaptation off, unlocking restores the mode
    // from before.
    void setCustomSizeLocked(bool locked);

    // The point in node space; nothing when the widget is scaled to nothing.
    std::optional<Vec2> worldToLocal(const Vec2& worldPoint) const;

    // The listener's handlers. Overrides call the base and add their behaviour.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch on a descendant widget, offered to each ancestor widget, nearest first, before the descendant's
    // own callbacks run. Returning true stops the offer (scroll views take it).
    virtual bool interceptTouchEvent(TouchEventType /*type*/, Widget* /*sender*/, Touch* /*touch*/) { return false; }
    // Calls the touch callback with `type`.
    void dispatchTouchCallback(TouchEventType type);
    // A click: the ENDED touch callback, then the click callback.
    virtual void releaseUpEvent();

    void onEnter() override;

private:
    class CurrentTouchScope;

    void copyProperties(const Widget* model);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void registerTouchListener();
    void applyIgnoreSize(bool ignore);

    RefPtr<EventListenerTouchOneByOne> touchListener_;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressCancelled_ = false;
    bool ignoreSize_ = false;
    bool sizeLocked_ = false;
    bool ignoreSizeBeforeLock_ = false;
    Size customSize_;

    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
    Touch* currentTouch_ = nullptr;
    const EventTouch* currentEvent_ = nullptr;
};

}  // namespace engine::ui
