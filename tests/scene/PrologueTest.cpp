/*
 * Plays the prologue of a first start: the timed fades, signing on the pad, the OK click and the
 * start of the game. Touches go through the event dispatcher at world positions and time passes
 * only through step, so a test decides what falls into the same frame. OK lets go of the prologue
 * at once, but the node is removed and the game started on a later frame. The last tests check the
 * menu's place when the game starts and the swipe that unfolds it.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/base/Ref.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/PointArray.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/scene/LoopTestSupport.h"

namespace {

using looptest::LoopTest;

class PrologueTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        buildWatchedScene();
        ASSERT_NE(world->prologueNode, nullptr);
        prologue = world->prologueNode;
        // The count starts at one frame already run, so runUntil takes one step fewer than it
        // would from zero.
        framesRun = 1;
    }
    engine::Node* part(const char* path) const { return engine::ui::findByPath(prologue.get(), path); }
    engine::ui::ScrollView* pad() const {
        return engine::ui::findByPath<engine::ui::ScrollView>(prologue.get(), "scrollView");
    }
    engine::DrawNode* ink() const { return engine::ui::findByPath<engine::DrawNode>(pad(), "drawNode"); }
    // Frames until the actions have run for `seconds` since the scene started.
    void runUntil(float seconds) {
        // The time is worked out from the frame count instead of being summed up, so rounding does
        // not build up. A time already reached runs no frame, which is why a test has to ask for
        // rising times.
        while (framesRun * kFrame < seconds) {
            step();
            ++framesRun;
        }
    }
    // Both points are world coordinates. No frame is stepped, so the ink and the OK button can be
    // checked right after the call.
    void stroke(const engine::Vec2& from, const engine::Vec2& to) {
        director->getEventDispatcher()->dispatchTouchBegan(0, from);
        director->getEventDispatcher()->dispatchTouchMoved(0, to);
        director->getEventDispatcher()->dispatchTouchEnded(0, to);
    }
    void clickOk() {
        const engine::Vec2 centre = worldCentre(part("btnOk"));
        director->getEventDispatcher()->dispatchTouchBegan(0, centre);
        director->getEventDispatcher()->dispatchTouchEnded(0, centre);
    }

    // Holds its own reference, so the node can still be searched and asked for its parent after
    // the scene has dropped it.
    engine::RefPtr<engine::Node> prologue;
    int framesRun = 0;
};

TEST_F(PrologueTest, AFirstStartShowsThePrologueAndCountsItAsSeenAtOnce) {
    // The flag is already stored while the prologue is still on screen, so it does not depend on
    // the OK button being reached.
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kPrologueDone, false));
    EXPECT_EQ(prologue->getParent(), world);
    EXPECT_EQ(prologue->getLocalZOrder(), HelloWorldScene::POPUP_Z_ORDER);
    EXPECT_FALSE(world->isScheduled("gameUpdate"));
    EXPECT_TRUE(world->isScheduled("moveUpdate"));
    auto* ok = engine::ui::findByPath<engine::ui::Button>(prologue.get(), "btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_EQ(ok->getTitleText(), GameManager::getText("ok"));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(part("lblPrologue1"))->getString(),
              GameManager::getText("prologue 2") + "\n\n" + GameManager::getText("prologue 3"));
    ASSERT_NE(ink(), nullptr);
    EXPECT_EQ(ink()->getLineWidth(), 10);
    EXPECT_FALSE(pad()->isScrollBarEnabled());
    ASSERT_NE(world->signaturePoints, nullptr);
    EXPECT_EQ(world->signaturePoints->count(), 0u);
}

TEST_F(PrologueTest, TheCoverSlidesThenTheStoryGivesWayToTheTitleAndThePad) {
    const float coverStart = 0;  // its place in the layout file
    runUntil(2.0f);
    // Halfway through the 4 s slide of 600 the cover has moved 300. It travels 150 a second, so
    // the tolerance of 3 allows for 0.02 s of frame overshoot.
    EXPECT_NEAR(part("btnCover")->getPositionY(), coverStart - 300, 3);
    runUntil(4.05f);
    EXPECT_FLOAT_EQ(part("btnCover")->getPositionY(), coverStart - 600);

    // The story fades out from 5.5 s to 6.0 s, the title in from 6.0 s to 6.5 s, the pad in from 6.5 s to 7.0 s.
    constexpr int kFading = -1;
    // The samples sit just before or after the edges of the fades, at least 0.02 s away, so that
    // the frame on which a time is reached cannot tip the result. kFading means strictly between 0
    // and 255, and -1 cannot be mistaken for a real opacity.
    const struct {
        float at;
        int story, title, pad;
    } timeline[] = {{5.45f, 255, 0, 0},
                    {5.75f, kFading, 0, 0},
                    {6.02f, 0, kFading, 0},
                    {6.48f, 0, kFading, 0},
                    {6.52f, 0, 255, kFading},
                    {7.02f, 0, 255, 255}};
    auto expectOpacity = [](const engine::Node* node, int expected) {
        if (expected == kFading) {
            EXPECT_GT(node->getOpacity(), 0) << node->getName();
            EXPECT_LT(node->getOpacity(), 255) << node->getName();
        } else {
            EXPECT_EQ(node->getOpacity(), expected) << node->getName();
        }
    };
    for (const auto& t : timeline) {
        runUntil(t.at);
        SCOPED_TRACE(t.at);
        expectOpacity(part("lblPrologue0"), t.story);
        expectOpacity(part("lblPrologue1"), t.story);
        expectOpacity(part("lblTitle"), t.title);
        expectOpacity(pad(), t.pad);
    }
}

TEST_F(PrologueTest, AStrokeOnThePadDrawsAndShowsTheOkButtonBeforeThePadHasFadedIn) {
    // Nothing has been stepped yet, so the pad is still fully transparent, and it must take
    // touches all the same.
    ASSERT_EQ(pad()->getOpacity(), 0);
    const engine::Vec2 centre = worldCentre(pad());
    stroke(centre, centre + engine::Vec2(40, 10));
    EXPECT_TRUE(part("btnOk")->isVisible());
    EXPECT_FALSE(ink()->getVertices().empty());
    // The last point is kept in world coordinates, just as the touch gave it, and not relative to
    // the pad.
    EXPECT_EQ(world->signatureLastPoint, centre + engine::Vec2(40, 10));
}

TEST_F(PrologueTest, OkStartsTheGameOnALaterFrameOnceHoweverOftenItIsClicked) {
    const engine::Vec2 centre = worldCentre(pad());
    stroke(centre, centre + engine::Vec2(40, 10));
    clickOk();
    // Clearing the pointer at once is what makes further clicks harmless: the node stays in the
    // scene until the next frame, so its button can still be hit.
    EXPECT_EQ(world->prologueNode, nullptr);
    EXPECT_EQ(world->skyBatch->getPosition(), engine::Vec2(0, 0));
    // A second click in the same frame, and a call after the prologue has let go, change nothing.
    clickOk();
    world->onOkPrologue();
    EXPECT_EQ(watched->count("start game"), 0);
    EXPECT_FALSE(world->isScheduled("gameUpdate"));

    step();
    EXPECT_EQ(prologue->getParent(), nullptr);
    EXPECT_EQ(watched->count("start game"), 1);
    EXPECT_TRUE(world->isScheduled("gameUpdate"));
    step(5);
    EXPECT_EQ(watched->count("start game"), 1);
}

TEST_F(PrologueTest, TheGameStartsAfterThePrologueAsALaterStartDoes) {
    const engine::Vec2 centre = worldCentre(pad());
    stroke(centre, centre + engine::Vec2(40, 10));
    clickOk();
    step();
    ASSERT_EQ(watched->count("start game"), 1);
    EXPECT_TRUE(manager()->layoutDirty);
    // Copied by value, because the scene is built anew below and the numbers of the first one must
    // outlive it.
    const bool active = world->tutorialActive, goalMet = world->tutorialGoalMet;
    const int tutorialStep = world->tutorialStep;
    const engine::Vec2 field = world->fieldView->getPosition();

    reinstall();
    store().setBoolForKey(scenekeys::kPrologueDone, true);
    buildWatchedScene();
    EXPECT_EQ(world->prologueNode, nullptr);
    // This start makes no counted "start game" call, so the two ways in are compared by the state
    // they leave behind.
    EXPECT_EQ(watched->count("start game"), 0);
    EXPECT_TRUE(world->isScheduled("gameUpdate"));
    EXPECT_EQ(world->tutorialActive, active);
    EXPECT_EQ(world->tutorialGoalMet, goalMet);
    EXPECT_EQ(world->tutorialStep, tutorialStep);
    EXPECT_EQ(world->fieldView->getPosition(), field);
    // Pins the shared values themselves; the comparisons above would also pass if both starts were
    // wrong in the same way.
    EXPECT_TRUE(active);
    EXPECT_EQ(tutorialStep, -1);
}

TEST_F(PrologueTest, TheGameStartsWithTheMenuColumnInPlace) {
    engine::Node* unfold = engine::ui::findByPath(world->mainLayout, "btnAppear");
    engine::Node* fold = engine::ui::findByPath(world->mainLayout, "btnHidden");
    ASSERT_TRUE(unfold && fold);
    // Read before the loop, since the portrait cases move the fold buttons to 250.
    const float landscapeFoldX = fold->getPositionX();
    // In portrait the sides swap and the screen is kHeight wide, so the field is centred on
    // kHeight / 2 and the tabs may reach up to kHeight. In landscape the tabs keep to the
    // rightmost 750.
    const struct {
        bool portrait, folded;
        engine::Vec2 field;
        float layoutY, foldX, tabsFrom, tabsTo;
    } cases[] = {
        {false, false, {kWidth / 2, 0}, 0, landscapeFoldX, kWidth - 750, kWidth},
        {false, true, {kWidth / 2, 0}, -420, landscapeFoldX, kWidth - 750, kWidth},
        {true, false, {kHeight / 2, 584}, 0, 250, 0, kHeight},
        {true, true, {kHeight / 2, 420}, -420, 250, 0, kHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.portrait) + std::to_string(c.folded));
        manager()->isPortrait = c.portrait;
        // The menu counts as folded when the unfold button is visible, so setting this is enough
        // for startGame to lower the layout by 420.
        unfold->setVisible(c.folded);
        world->startGame();
        EXPECT_EQ(world->fieldView->getPosition(), c.field);
        EXPECT_EQ(world->mainLayout->getPosition(), engine::Vec2(0, c.layoutY));
        EXPECT_EQ(unfold->getPositionX(), c.foldX);
        EXPECT_EQ(fold->getPositionX(), c.foldX);
        ASSERT_EQ(world->mainMenuButtons.size(), 7u);
        for (engine::ui::Button* tab : world->mainMenuButtons) {
            EXPECT_GE(tab->getPositionX(), c.tabsFrom);
            EXPECT_LE(tab->getPositionX(), c.tabsTo);
        }
    }
}

TEST_F(PrologueTest, AnUpwardSwipeOfMoreThanFiftyUnfoldsAFoldedMenuInLandscape) {
    // Nothing in the game binds the handler: a test widget stands in for the menu.
    auto* strip = engine::ui::Button::create();
    // Without this the button would take its size from its image, and it has none; the explicit
    // size below has to hold.
    strip->ignoreContentAdaptWithSize(false);
    strip->setContentSize(engine::Size(300, 300));
    strip->setPosition(engine::Vec2(200, 200));
    // The high z order puts the strip in front of the prologue, which would otherwise get the
    // touches.
    world->addChild(strip, 1000);
    strip->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { world->onMainMenuTouch(sender, type); });
    step();
    engine::Node* unfold = engine::ui::findByPath(world->mainLayout, "btnAppear");
    // The cases lie around each condition: 60 is enough, exactly 50 is not, a downward move does
    // nothing, and neither does a swipe on an unfolded menu or in portrait.
    const struct {
        bool portrait, folded;
        float rise;
        bool unfolds;
    } cases[] = {{false, true, 60, true},  {false, true, 50, false}, {false, true, -80, false},
                 {false, false, 80, false}, {true, true, 80, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.portrait) + std::to_string(c.folded) + " " + std::to_string(c.rise));
        manager()->isPortrait = c.portrait;
        unfold->setVisible(c.folded);
        watched->calls.clear();
        // Starting 90 below the centre leaves room for the rise: on a strip reaching from 50 to
        // 350, a swipe of 80 goes from 110 to 190.
        const engine::Vec2 start = worldCentre(strip) - engine::Vec2(0, 90);
        director->getEventDispatcher()->dispatchTouchBegan(0, start);
        director->getEventDispatcher()->dispatchTouchMoved(0, start + engine::Vec2(0, c.rise));
        director->getEventDispatcher()->dispatchTouchEnded(0, start + engine::Vec2(0, c.rise));
        EXPECT_EQ(watched->count("appear"), c.unfolds ? 1 : 0);
        // The start point is recorded in every case, also when the swipe unfolds nothing.
        EXPECT_EQ(world->menuTouchStart, start);
    }
}

}  // namespace
