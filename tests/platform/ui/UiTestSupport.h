#pragma once
#include <string>
#include <vector>

#include "platform/media/FontCache.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/ui/Widget.h"
#include "tests/platform/media/MediaTestSupport.h"

namespace engine::ui::test {

// A running scene, a fresh resource root and empty caches, and a journal of widget callbacks; touches are
// injected through the dispatcher.
class UiTest : public mediatest::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        FontCache::destroyInstance();
    }
    void TearDown() override {
        FontCache::destroyInstance();
        MediaTest::TearDown();
    }

    // A flat PNG resource of that size.
    void writeImage(const std::string& name, int width, int height, Color4B color = Color4B::WHITE) {
        writePng(name, mediatest::flatImage(width, height, color));
    }

    static EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }

    void tap(const Vec2& p, int id = 1) {
        events().dispatchTouchBegan(id, p);
        events().dispatchTouchEnded(id, p);
    }
    // Down at `from`, moves in `steps` equal steps to `to`, up at `to`.
    void drag(const Vec2& from, const Vec2& to, int steps = 4, int id = 1) {
        events().dispatchTouchBegan(id, from);
        for (int i = 1; i <= steps; ++i) events().dispatchTouchMoved(id, from + (to - from) * (float(i) / steps));
        events().dispatchTouchEnded(id, to);
    }

    // A widget of `size` with its bottom-left corner at `origin` of its parent.
    template <class W>
    W* place(W* widget, Node* parent, const Vec2& origin, const Size& size, const std::string& name) {
        widget->ignoreContentAdaptWithSize(false);
        widget->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        widget->setPosition(origin);
        widget->setContentSize(size);
        widget->setName(name);
        parent->addChild(widget);
        return widget;
    }

    // Records "<name> click" and "<name> began/moved/ended/canceled".
    void record(Widget* widget) {
        std::string name = widget->getName();
        widget->addClickEventListener([this, name](Ref*) { journal.push_back(name + " click"); });
        widget->addTouchEventListener([this, name](Ref*, Widget::TouchEventType type) {
            static const char* const kNames[] = {"began", "moved", "ended", "canceled"};
            journal.push_back(name + " " + kNames[static_cast<int>(type)]);
        });
    }

    std::vector<std::string> journal;
};

}  // namespace engine::ui::test
