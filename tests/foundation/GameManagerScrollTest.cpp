/*
 * Drives the game manager's scrolling calls on a real scroll view and reads where its inner
 * container ends up. Scrolling moves the container the opposite way, so positions run from 0 down
 * to -600 in x and from 0 down to -900 in y. Tests set the starting position where they depend on
 * it, request a scroll, then step frames until the move should be over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/GameManager.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/EngineFixture.h"

using namespace engine;

namespace {

// A power of two adds up without rounding error in float.
constexpr float kStep = 1.0f / 32;

// A 200×300 view over an 800×1200 inner container, which starts with its top on the view's top: (0, -900).
class Scrolling : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = ui::ScrollView::create();
        view->setContentSize(Size(200, 300));
        // Both directions are allowed, so x and y can change in one move.
        view->setDirection(ui::ScrollView::Direction::BOTH);
        view->setInnerContainerSize(Size(800, 1200));
        scene->addChild(view);
        inner = view->getInnerContainer();
    }
    void expectAt(const Vec2& expected) const {
        EXPECT_NEAR(inner->getPositionX(), expected.x, 1e-3);
        EXPECT_NEAR(inner->getPositionY(), expected.y, 1e-3);
    }

    ui::ScrollView* view = nullptr;
    Node* inner = nullptr;
};

struct ScrollCase {
    Vec2 point, offset, end;
};

// The target is the view's middle (100, 150) minus point and offset, then clamped. In the first
// case that is (100 - 500, 150 - 600) = (-400, -450). In the third (-690, 140) becomes (-600, 0),
// and in the fourth (100, -1040) becomes (0, -900).
TEST_F(Scrolling, ScrollToItemBringsThePointToTheMiddleWithinTheContentsEdges) {
    const ScrollCase cases[] = {
        {{500, 600}, {0, 0}, {-400, -450}},
        {{450, 650}, {50, -50}, {-400, -450}},  // the offset adds to the point
        {{790, 10}, {0, 0}, {-600, 0}},          // near the far corner: only as far as the edges
        {{0, 1190}, {0, 0}, {0, -900}},          // near the start: clamped the other way
    };
    for (const ScrollCase& c : cases) {
        // Restores the start, since the cases share one view.
        view->setInnerContainerPosition(Vec2(0, -900));
        GameManager::scrollToItem(view, c.point, c.offset);
        stepFrames(40, kStep);  // the longest move here is 600 × 0.1 / 300 = 0.2 s
        expectAt(c.end);
    }
}

TEST_F(Scrolling, TheDurationFollowsTheHorizontalDistanceEasedOut) {
    view->setInnerContainerPosition(Vec2(0, -900));
    GameManager::scrollToItem(view, Vec2(400, 600), Vec2::ZERO);  // target (-300, -450): 0.1 s
    stepFrames(1, 0.05f);
    // At half the time the ease-out has covered sqrt(0.5), about 0.707 of the way, so x is near
    // -212 and y near -582.
    const float progress = std::sqrt(0.5f);
    expectAt(Vec2(-300 * progress, -900 + 450 * progress));
    stepFrames(1, 0.05f);
    expectAt(Vec2(-300, -450));
}

// The time comes from the horizontal distance alone, so with none the 150 units in y are covered
// in a single frame.
TEST_F(Scrolling, AnUnchangedXMovesAtOnceWhateverTheVerticalDistance) {
    view->setInnerContainerPosition(Vec2(0, -900));
    GameManager::scrollToItem(view, Vec2(100, 900), Vec2::ZERO);  // target (0, -750)
    stepFrames(1, kStep);
    expectAt(Vec2(0, -750));
}

// The node's position serves as the point: (100 - 300, 150 - 300) = (-200, -150).
TEST_F(Scrolling, TheNodeFormScrollsToTheNodesPosition) {
    Node* item = Node::create();
    item->setPosition(300, 300);
    view->addChild(item);
    GameManager::scrollToItem(view, item);
    stepFrames(40, kStep);
    expectAt(Vec2(-200, -150));
}

// A page is the view's width of 200, and the requests build on one another: 0 to -200, then five
// pages would reach -1200 but stop at -600, back to -400, and three pages back stop at 0.
TEST_F(Scrolling, ScrollTheLayerPagesHorizontallyWithinTheEdges) {
    struct Page {
        bool towardsStart;
        int pages;
        float endX;
    };
    const Page pages[] = {{false, 1, -200}, {false, 5, -600}, {true, 1, -400}, {true, 3, 0}};
    view->setInnerContainerPosition(Vec2(0, -900));
    for (const Page& p : pages) {
        GameManager::scrollTheLayer(view, p.towardsStart, true, p.pages);
        // Half of the 0.3 s move; the check that follows would fail if the container had jumped.
        stepFrames(1, 0.15f);
        EXPECT_NE(inner->getPositionX(), p.endX);  // still on its way
        stepFrames(1, 0.15f);
        expectAt(Vec2(p.endX, -900));
    }
}

// A request that is not horizontal starts no action, so neither axis moves.
TEST_F(Scrolling, AVerticalPageRequestChangesNothing) {
    view->setInnerContainerPosition(Vec2(-200, -900));
    GameManager::scrollTheLayer(view, false, false, 1);
    EXPECT_EQ(inner->getNumberOfRunningActions(), 0u);
    stepFrames(20, kStep);
    expectAt(Vec2(-200, -900));
}

}  // namespace
