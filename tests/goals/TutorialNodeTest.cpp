/*
 * Checks the tutorial panel: how each step builds it, what its button does, and how the click
 * guard and the back key affect it. Tests either put up a step directly with startStep() or clear
 * the stored done flag before buildScene(), so that the first frame starts the tutorial. All of
 * them read the same scene state: tutorialNode, tutorialActive, tutorialStep and
 * tutorialClickGuard. The guard carries over from one step to the next, so the order of presses
 * and stepped time decides whether a press counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/base/Ref.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventKeyboard.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

class TutorialNodeTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        manager()->setLanguageType(0);
    }
    // A step's panel as the step's starter puts it up.
    void startStep(int step) {
        // The step is set before the panel is made, because the panel's texts depend on it. The
        // click guard is left alone, so a press afterwards counts only if the guard has run down
        // or been zeroed.
        world->tutorialActive = true;
        world->tutorialStep = step;
        world->removeAndCreateTutorialNode();
    }
    engine::Node* child(const std::string& path) const { return engine::ui::findByPath(world->tutorialNode, path); }
    // True while the explanation is up and the short order is still hidden. It needs a panel in
    // place, as both children are used directly.
    bool describing() const { return child("imgGrayBar")->isVisible() && !child("lblOrder")->isVisible(); }
    // Demands that the button is there to be tapped, not that it reacts: a guarded press passes
    // here and changes nothing.
    void pressButton() { ASSERT_TRUE(tap("world/tutorial/btnBack")); }
};

TEST_F(TutorialNodeTest, EachStepGetsAFreshPanelWithItsTextsAndAHiddenWigglingFinger) {
    buildScene();
    for (int n = HelloWorldScene::TUTORIAL_TAP; n <= HelloWorldScene::TUTORIAL_END; ++n) {
        SCOPED_TRACE(n);
        // Holding a reference keeps the old panel alive after its removal, so its parent can still
        // be read and the new panel cannot reuse its address. It is null on the first pass if no
        // panel was up.
        const engine::RefPtr<engine::Node> before(world->tutorialNode);
        // Cleared first, so that finding it true below proves that putting up the panel set it.
        manager()->layoutDirty = false;
        startStep(n);
        ASSERT_NE(world->tutorialNode, nullptr);
        EXPECT_NE(world->tutorialNode, before.get());
        if (before) {
            EXPECT_EQ(before->getParent(), nullptr);
        }
        EXPECT_EQ(world->tutorialNode->getParent(), world);
        EXPECT_EQ(world->tutorialNode->getLocalZOrder(), HelloWorldScene::POPUP_Z_ORDER);
        EXPECT_TRUE(manager()->layoutDirty);
        EXPECT_TRUE(describing());
        auto* order = engine::ui::findByPath<engine::ui::Text>(world->tutorialNode, "lblOrder");
        auto* description = engine::ui::findByPath<engine::ui::Text>(world->tutorialNode, "imgGrayBar/lblDescription");
        ASSERT_NE(order, nullptr);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(order->getString(), GameManager::getText("tutorial order " + std::to_string(n)));
        EXPECT_EQ(description->getString(), GameManager::getText("tutorial " + std::to_string(n)));
        engine::Node* finger = child("imgFinger");
        ASSERT_NE(finger, nullptr);
        EXPECT_FALSE(finger->isVisible());
        EXPECT_EQ(finger->getNumberOfRunningActions(), 1u);
        const float x = finger->getPositionX();
        // Eighteen frames at 60 a second make 0.3 s, in which the finger moves 10 to the right
        // even though it is hidden.
        step(18);  // 0.3 s: the first half of the wiggle
        EXPECT_NEAR(finger->getPositionX(), x + 10, 0.5f);
    }
}

// For the first four steps the button only swaps the explanation for the order and the tutorial
// goes on; for the share and end steps it removes the panel and ends the tutorial.
TEST_F(TutorialNodeTest, TheButtonPutsTheExplanationAwayOrEndsTheLastSteps) {
    buildScene();
    const struct {
        int step;
        bool ends;
    } cases[] = {
        {HelloWorldScene::TUTORIAL_TAP, false},    {HelloWorldScene::TUTORIAL_PLANT, false},
        {HelloWorldScene::TUTORIAL_ANIMAL, false}, {HelloWorldScene::TUTORIAL_ATTACK, false},
        {HelloWorldScene::TUTORIAL_SHARE, true},   {HelloWorldScene::TUTORIAL_END, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        startStep(c.step);
        // Without this the guard left from the launch would swallow the press.
        world->tutorialClickGuard = 0;
        pressButton();
        if (c.ends) {
            EXPECT_EQ(world->tutorialNode, nullptr);
            EXPECT_FALSE(world->tutorialActive);
            EXPECT_EQ(world->getChildByName("tutorial"), nullptr);
        } else {
            ASSERT_NE(world->tutorialNode, nullptr);
            EXPECT_TRUE(world->tutorialActive);
            EXPECT_FALSE(describing());
            EXPECT_EQ(child("btnBack"), nullptr);  // gone for good
        }
    }
}

TEST_F(TutorialNodeTest, TheButtonWaitsOutItsGuard) {
    store().setBoolForKey(scenekeys::kTutorialDone, false);
    buildScene();  // the first frame shows step 0 and sets the guard
    ASSERT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_TAP);
    stepSeconds(0.8f);
    // At 0.8 s the guard still holds and the press is ignored; 0.2 s later a full second has
    // passed and the same press works.
    pressButton();
    EXPECT_TRUE(describing());
    stepSeconds(0.2f);
    pressButton();
    EXPECT_FALSE(describing());
}

// Neither the share nor the attack explanation sets the guard anew. The first therefore waits out
// the value left from the launch, and the second, coming after that second has been spent, answers
// with no wait.
TEST_F(TutorialNodeTest, TheLaterExplanationsKeepTheGuardAsTheyFindIt) {
    buildScene();
    // Since the launch no step has run the guard down: the share explanation waits a second too.
    ASSERT_GT(world->tutorialClickGuard, 0.9f);
    startStep(HelloWorldScene::TUTORIAL_SHARE);
    pressButton();
    EXPECT_NE(world->tutorialNode, nullptr);
    stepSeconds(1);
    pressButton();
    EXPECT_EQ(world->tutorialNode, nullptr);

    // Now the guard is down, and the hunter's explanation answers at once.
    store().setIntegerForKey(scenekeys::kLastAttackCheckTime, HelloWorldScene::currentHour());
    world->showAttackReady();
    ASSERT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_ATTACK);
    pressButton();
    EXPECT_FALSE(describing());
}

TEST_F(TutorialNodeTest, ClosingAPopupOrAskingToLeaveEndsTheTutorialUnfinished) {
    store().setBoolForKey(scenekeys::kTutorialDone, false);
    buildScene();
    ASSERT_NE(world->tutorialNode, nullptr);
    // Keeps the panel alive past its removal, so that its missing parent can be checked below.
    const engine::RefPtr<engine::Node> panel(world->tutorialNode);
    director->getEventDispatcher()->dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
    ASSERT_NE(world->popupFirst, nullptr);  // the exit question
    // The tutorial is over for this run, yet it is not recorded as done.
    EXPECT_FALSE(store().getBoolForKey(scenekeys::kTutorialDone, false));
}

}  // namespace
