#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/actions/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A 200×300 vertical view at the origin over a 200×1000 inner container, with a button near the top.
class ScrollViewTouch : public engine::ui::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = place(ScrollView::create(), scene, Vec2(0, 0), Size(200, 300), "view");
        view->setInnerContainerSize(Size(200, 1000));
        item = place(Button::create(), view, Vec2(0, 900), Size(200, 100), "item");
        record(item);
    }

    ScrollView* view = nullptr;
    Button* item = nullptr;
};

}  // namespace

TEST_F(ScrollViewTouch, TheInnerContainerIsNeverSmallerThanTheViewAndKeepsItsTopOnTheViewsTop) {
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 1000));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));

    view->setInnerContainerSize(Size(100, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));

    view->setInnerContainerSize(Size(500, 400));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -100));

    // Growing the view grows the inner container with it, top aligned again.
    view->setContentSize(Size(600, 450));
    EXPECT_EQ(view->getInnerContainerSize(), Size(600, 450));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTouch, ChildrenLiveInTheInnerContainer) {
    Layout* inner = view->getInnerContainer();
    EXPECT_EQ(item->getParent(), inner);
    EXPECT_EQ(view->getChildByName("item"), item);
    EXPECT_EQ(view->getChildByName<Button*>("item"), item);

    Node* tagged = Node::create();
    view->addChild(tagged, 0, 7);
    EXPECT_EQ(tagged->getParent(), inner);
    EXPECT_EQ(view->getChildByTag(7), tagged);
    view->removeChildByTag(7);
    EXPECT_EQ(inner->getChildrenCount(), 1u);

    view->removeChild(item);
    EXPECT_EQ(view->getChildByName("item"), nullptr);
    view->addChild(Node::create());
    view->addChild(Node::create());
    view->removeAllChildren();
    EXPECT_EQ(inner->getChildrenCount(), 0u);
    // The inner container itself stays.
    EXPECT_EQ(view->getInnerContainer(), inner);
    EXPECT_EQ(inner->getParent(), view);
    inner->removeFromParent();
    EXPECT_EQ(inner->getParent(), view);
}

TEST_F(ScrollViewTouch, ATapOnAChildClicksAndADragScrollsInsteadOfClicking) {
    // The item sits at world y 200..300 (inner container at y -700).
    tap(Vec2(100, 250));
    EXPECT_THAT(journal, ElementsAre("item began", "item ended", "item click"));

    // A small wobble is still a tap.
    journal.clear();
    drag(Vec2(100, 250), Vec2(103, 255), 2);
    EXPECT_THAT(journal, ElementsAre("item began", "item moved", "item moved", "item ended", "item click"));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));

    // Dragging down past the threshold scrolls and cancels the press, even though the finger ends on the item.
    journal.clear();
    drag(Vec2(100, 210), Vec2(100, 290), 8);
    EXPECT_EQ(journal.back(), "item canceled");
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("item click")));
    EXPECT_GT(view->getInnerContainerPosition().y, -700);
    EXPECT_FALSE(item->isHighlighted());
}

TEST_F(ScrollViewTouch, DraggingStaysWithinTheBoundsWithoutBounce) {
    view->setBounceEnabled(false);
    // Up (content moves up, towards the bottom of the list) by far more than the list is long.
    drag(Vec2(100, 50), Vec2(100, 290), 4);
    drag(Vec2(100, 10), Vec2(100, 290), 4);
    drag(Vec2(100, 10), Vec2(100, 290), 4);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    drag(Vec2(100, 290), Vec2(100, 10), 4);
    drag(Vec2(100, 290), Vec2(100, 10), 4);
    drag(Vec2(100, 290), Vec2(100, 10), 4);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));
    // A vertical view ignores sideways moves.
    drag(Vec2(50, 100), Vec2(150, 100), 4);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));
}

TEST_F(ScrollViewTouch, PastTheEdgeItSpringsBackAfterTheFingerLifts) {
    drag(Vec2(100, 100), Vec2(100, 20), 4);  // down: the top edge leaves the view's top
    const float overscrolled = view->getInnerContainerPosition().y;
    EXPECT_LT(overscrolled, -700);
    EXPECT_GT(overscrolled, -780);  // resistance past the edge
    EXPECT_TRUE(view->isScrolling());
    stepFrames(30);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTouch, TheViewsOwnListenerHearsTouchesOnItsEmptyArea) {
    record(view);
    drag(Vec2(100, 100), Vec2(100, 120), 2);
    EXPECT_THAT(journal, ElementsAre("view began", "view moved", "view moved", "view ended", "view click"));
    EXPECT_EQ(view->getTouchBeganPosition(), Vec2(100, 100));
    // A touch on the child is the child's.
    journal.clear();
    tap(Vec2(100, 250));
    EXPECT_THAT(journal, ElementsAre("item began", "item ended", "item click"));
    // Unless the child lets it through: then both hear it, and the scroll follows the finger once.
    journal.clear();
    item->setSwallowTouches(false);
    const float before = view->getInnerContainerPosition().y;
    drag(Vec2(100, 230), Vec2(100, 270), 2);
    EXPECT_EQ(view->getInnerContainerPosition().y, before + 40);
}

TEST_F(ScrollViewTouch, EarlyMovesCanBeIgnoredForATenthOfASecond) {
    view->setIgnoreEarlyMoves(true);
    record(view);
    events().dispatchTouchBegan(1, Vec2(100, 100));
    events().dispatchTouchMoved(1, Vec2(100, 150));
    EXPECT_THAT(journal, ElementsAre("view began"));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));
    stepFrames(7);  // past 0.1 s
    events().dispatchTouchMoved(1, Vec2(100, 160));
    EXPECT_THAT(journal, ElementsAre("view began", "view moved"));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -690));
    events().dispatchTouchEnded(1, Vec2(100, 160));

    // The timer starts again with each touch, so a jittery tap on a child stays a click.
    journal.clear();
    events().dispatchTouchBegan(1, Vec2(100, 210));
    events().dispatchTouchMoved(1, Vec2(100, 280));
    events().dispatchTouchEnded(1, Vec2(100, 280));
    EXPECT_THAT(journal, ElementsAre("item began", "item moved", "item ended", "item click"));
}

TEST_F(ScrollViewTouch, TheInnerContainerCanBeMovedByActions) {
    view->getInnerContainer()->runAction(MoveTo::create(0.2f, Vec2(0, -650)));
    stepFrames(20);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -650));
    // Touches follow the moved content: the item now covers world y 250..350, clipped at 300.
    tap(Vec2(100, 310));
    EXPECT_THAT(journal, IsEmpty());
    tap(Vec2(100, 290));
    EXPECT_THAT(journal, ElementsAre("item began", "item ended", "item click"));
}

TEST_F(ScrollViewTouch, ChildrenOutsideTheClippedViewTakeNoTouches) {
    item->setPositionY(0);  // world y -700..-600, below the view
    tap(Vec2(100, -650));
    EXPECT_THAT(journal, IsEmpty());
    view->setClippingEnabled(false);
    tap(Vec2(100, -650));
    EXPECT_THAT(journal, ElementsAre("item began", "item ended", "item click"));
}

TEST_F(ScrollViewTouch, AHorizontalViewMeasuresTheDragAcross) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize(Size(1000, 300));
    item->setPosition(0, 0);  // world 0..200 × 0..100
    // Up and down is no drag for it: the tap stays a click and nothing moves.
    drag(Vec2(100, 20), Vec2(100, 80), 3);
    EXPECT_EQ(journal.back(), "item click");
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    journal.clear();
    drag(Vec2(150, 50), Vec2(90, 50), 3);
    EXPECT_EQ(journal.back(), "item canceled");
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-60, 0));
}
