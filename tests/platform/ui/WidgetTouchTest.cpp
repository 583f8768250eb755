/*
 * Drives synthetic touches through the event dispatcher at widgets placed in a scene and checks
 * which handlers run, and in what order. The `button()` helper hooks a new button to the shared
 * `journal`, where a line such as "b began" joins the widget's name to the phase. `tap()`,
 * `drag()` or direct dispatch calls then send the touches, and the tests compare the journal with
 * an exact sequence. Because the journal only grows, a test that sends several gestures clears it
 * in between, unless the earlier one was expected to leave it empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/EventTouch.h"
#include "platform/runtime/Touch.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class WidgetTouch : public engine::ui::test::UiTest {
protected:
    // Recording starts here, so a test that wants its own listeners on the button sets them after
    // this call.
    Button* button(Node* parent, const Vec2& origin, const Size& size, const std::string& name) {
        Button* b = place(Button::create(), parent, origin, size, name);
        record(b);
        return b;
    }
};

}  // namespace

TEST_F(WidgetTouch, ATapIsAClickAndReportsItsPhasesAndWorldPositions) {
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    scene->addChild(holder);
    // The holder's offset adds to the button's, so in world space it covers x 110 to 150 and y 60
    // to 80. The three touches below lie inside that; the later tap at x 105 is inside the
    // holder's offset but 5 short of the button.
    Button* b = button(holder, Vec2(10, 10), Size(40, 20), "b");

    events().dispatchTouchBegan(1, Vec2(115, 65));
    events().dispatchTouchMoved(1, Vec2(120, 66));
    events().dispatchTouchEnded(1, Vec2(125, 67));
    EXPECT_THAT(journal, ElementsAre("b began", "b moved", "b ended", "b click"));
    EXPECT_EQ(b->getTouchBeganPosition(), Vec2(115, 65));
    EXPECT_EQ(b->getTouchMovePosition(), Vec2(120, 66));
    EXPECT_EQ(b->getTouchEndPosition(), Vec2(125, 67));
    EXPECT_FALSE(b->isHighlighted());

    // Outside the bounds nothing begins.
    journal.clear();
    tap(Vec2(105, 65));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(WidgetTouch, LeavingTheWidgetBeforeLiftingCancelsTheClick) {
    button(scene, Vec2(0, 0), Size(40, 40), "b");
    // One move step, ending at x 200, far past the button's right edge at 40, so the lift is
    // reported as canceled and no click follows.
    drag(Vec2(20, 20), Vec2(200, 20), 1);
    EXPECT_THAT(journal, ElementsAre("b began", "b moved", "b canceled"));

    // Coming back over it before lifting clicks again.
    journal.clear();
    events().dispatchTouchBegan(1, Vec2(20, 20));
    events().dispatchTouchMoved(1, Vec2(200, 20));
    events().dispatchTouchMoved(1, Vec2(30, 20));
    // What counts is where the finger is at the lift: the excursion to x 200 leaves no trace
    // beyond an extra "b moved".
    events().dispatchTouchEnded(1, Vec2(30, 20));
    EXPECT_THAT(journal, ElementsAre("b began", "b moved", "b moved", "b ended", "b click"));
}

TEST_F(WidgetTouch, WhoTakesATouch) {
    struct Case {
        const char* what;
        std::function<void(Widget* widget, Node* parent)> setUp;
        bool takes;
    };
    // Opacity has no say in hit testing, even when it cascades from the parent, while visibility,
    // the enabled and touch flags and a zero scale do.
    const Case cases[] = {
        {"plain", [](Widget*, Node*) {}, true},
        {"opacity 0", [](Widget* w, Node*) { w->setOpacity(0); }, true},
        {"parent at opacity 0, cascading", [](Widget*, Node* p) { p->setCascadeOpacityEnabled(true); p->setOpacity(0); },
         true},
        {"invisible", [](Widget* w, Node*) { w->setVisible(false); }, false},
        {"invisible parent", [](Widget*, Node* p) { p->setVisible(false); }, false},
        {"disabled", [](Widget* w, Node*) { w->setEnabled(false); }, false},
        {"touch disabled", [](Widget* w, Node*) { w->setTouchEnabled(false); }, false},
        {"scaled to nothing", [](Widget* w, Node*) { w->setScale(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        scene->addChild(parent);
        Button* b = button(parent, Vec2(0, 0), Size(50, 50), "b");
        c.setUp(b, parent);
        journal.clear();
        tap(Vec2(25, 25));
        // Only whether anything was heard matters here; the sequence of phases is left to the
        // other tests.
        EXPECT_EQ(!journal.empty(), c.takes);
        // The next case puts its button on the same spot, so one left behind could answer the tap
        // in its place.
        parent->removeFromParent();
    }
}

TEST_F(WidgetTouch, ADisabledAncestorWidgetDisablesItsChildren) {
    Layout* panel = place(Layout::create(), scene, Vec2(0, 0), Size(100, 100), "panel");
    button(panel, Vec2(0, 0), Size(50, 50), "b");
    panel->setEnabled(false);
    tap(Vec2(25, 25));
    EXPECT_THAT(journal, IsEmpty());
    // The button's own flag was never touched, so enabling the panel alone must bring it back.
    panel->setEnabled(true);
    tap(Vec2(25, 25));
    EXPECT_THAT(journal, ElementsAre("b began", "b ended", "b click"));
}

TEST_F(WidgetTouch, APressIsJudgedByTheEnabledStateAtItsRelease) {
    Layout* panel = place(Layout::create(), scene, Vec2(0, 0), Size(100, 100), "panel");
    Button* b = button(panel, Vec2(0, 0), Size(50, 50), "b");
    // The lambdas capture by reference and act between press and release, so the button and panel
    // have to exist before this table.
    const struct {
        const char* what;
        std::function<void()> whileDown;
        bool clicks;
    } cases[] = {
        {"disabled and enabled again", [&] { b->setEnabled(false); b->setEnabled(true); }, true},
        {"disabled", [&] { b->setEnabled(false); }, false},
        {"its panel disabled", [&] { panel->setEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        events().dispatchTouchBegan(1, Vec2(25, 25));
        c.whileDown();
        events().dispatchTouchEnded(1, Vec2(25, 25));
        if (c.clicks) {
            EXPECT_THAT(journal, ElementsAre("b began", "b ended", "b click"));
        } else {
            EXPECT_THAT(journal, ElementsAre("b began", "b canceled"));
        }
        EXPECT_FALSE(b->isHighlighted());
        // Both widgets are shared by the cases, so whatever a case disabled is restored before the
        // next press.
        b->setEnabled(true);
        panel->setEnabled(true);
    }
}

TEST_F(WidgetTouch, AFullScreenButtonAboveSwallowsUnlessToldNotTo) {
    button(scene, Vec2(0, 0), Size(50, 50), "under");
    // Added after "under" to the same parent, so it lies on top and hears the touch first.
    Button* block = button(scene, Vec2(0, 0), Size(1000, 1000), "block");
    tap(Vec2(25, 25));
    EXPECT_THAT(journal, ElementsAre("block began", "block ended", "block click"));

    journal.clear();
    block->setSwallowTouches(false);
    tap(Vec2(25, 25));
    // Each phase visits the upper button first, and a button's click comes straight after its own
    // "ended", before the lower one hears the lift.
    EXPECT_THAT(journal, ElementsAre("block began", "under began", "block ended", "block click", "under ended",
                                     "under click"));
}

TEST_F(WidgetTouch, AClippingPanelLimitsWhereItsChildrenTakeTouches) {
    Layout* panel = place(Layout::create(), scene, Vec2(0, 0), Size(100, 100), "panel");
    // Spans x 80 to 130 while the panel ends at 100. The tap at 120 hits only the overhanging
    // part, which clipping cuts off; the one at 90 lies within both.
    button(panel, Vec2(80, 0), Size(50, 50), "b");
    tap(Vec2(120, 25));
    EXPECT_THAT(journal, ElementsAre("b began", "b ended", "b click"));

    journal.clear();
    panel->setClippingEnabled(true);
    tap(Vec2(120, 25));
    EXPECT_THAT(journal, IsEmpty());
    tap(Vec2(90, 25));
    EXPECT_THAT(journal, ElementsAre("b began", "b ended", "b click"));
}

TEST_F(WidgetTouch, OnlyTouchEnabledWidgetsListenAndImagesAreNotByDefault) {
    ImageView* image = place(ImageView::create(), scene, Vec2(0, 0), Size(50, 50), "image");
    record(image);
    tap(Vec2(25, 25));
    EXPECT_THAT(journal, IsEmpty());
    // The handlers were attached while touch was off; turning it on is enough for them to be
    // heard.
    image->setTouchEnabled(true);
    tap(Vec2(25, 25));
    EXPECT_THAT(journal, ElementsAre("image began", "image ended", "image click"));
}

TEST_F(WidgetTouch, AClickHandlerMayRemoveItsOwnPopup) {
    // The popup is held by the scene only; removing it from its own button's handlers frees it once the
    // dispatcher lets go. Under AddressSanitizer any later use of it fails the test.
    Node* popup = Node::create();
    scene->addChild(popup, 10);
    Button* close = button(popup, Vec2(0, 0), Size(50, 50), "close");
    // The journal expects no "close began", so this listener and the click listener below take the
    // place of those set by `button()`. It runs for the press and the lift, which gives two
    // "touch" entries before "click".
    close->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        journal.push_back("touch");
        if (type == Widget::TouchEventType::ENDED) popup->removeFromParent();
    });
    close->addClickEventListener([&](Ref* sender) {
        journal.push_back("click");
        EXPECT_EQ(sender, close);
        // The sender is still alive here, though already off the screen.
        EXPECT_EQ(static_cast<Widget*>(sender)->getParent(), nullptr);
        // The parent is already null at this point, so a second removal has to be harmless.
        static_cast<Widget*>(sender)->removeFromParent();
    });
    // Must precede the tap: while the pool still holds its references, removing the popup would
    // not free it and a late use would go unnoticed.
    stepFrames(1);  // the autorelease pool drops the creation references
    tap(Vec2(25, 25));
    stepFrames(2);
    EXPECT_THAT(journal, ElementsAre("touch", "touch", "click"));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTouch, AWidgetPutBackAfterACleanRemovalStillTakesTouches) {
    // The smart pointer keeps the button alive between its removal and its return, when the scene
    // no longer holds it.
    RefPtr<Button> b = button(scene, Vec2(0, 0), Size(50, 50), "b");
    b->removeFromParent();  // with clean-up: the listener goes
    scene->addChild(b.get());
    tap(Vec2(25, 25));
    EXPECT_THAT(journal, ElementsAre("b began", "b ended", "b click"));
}

TEST_F(WidgetTouch, HandlersReadTheTouchesOfTheEventBeingDispatched) {
    ImageView* photo = place(ImageView::create(), scene, Vec2(0, 0), Size(500, 500), "photo");
    photo->setTouchEnabled(true);
    std::vector<size_t> reportSizes, downCounts;
    photo->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::MOVED) return;
        // A failed ASSERT leaves only this lambda, not the test; the size checks after the
        // dispatch then fail as well, since nothing was pushed.
        ASSERT_NE(photo->getCurrentTouchEvent(), nullptr);
        ASSERT_NE(photo->getCurrentTouch(), nullptr);
        reportSizes.push_back(photo->getCurrentTouchEvent()->getTouches().size());
        downCounts.push_back(Widget::getTouchesDown().size());
    });
    using Code = EventTouch::EventCode;
    events().dispatchTouches(Code::BEGAN, {{1, Vec2(100, 100)}, {2, Vec2(300, 300)}});
    events().dispatchTouches(Code::MOVED, {{1, Vec2(90, 90)}, {2, Vec2(310, 310)}});
    // Each finger is heard, and each sees the whole report.
    EXPECT_THAT(reportSizes, ElementsAre(2u, 2u));
    EXPECT_THAT(downCounts, ElementsAre(2u, 2u));
    // The current event is set only during dispatch, so handlers must not expect to read it later.
    EXPECT_EQ(photo->getCurrentTouchEvent(), nullptr);
    events().dispatchTouches(Code::ENDED, {{1, Vec2(90, 90)}, {2, Vec2(310, 310)}});
}
