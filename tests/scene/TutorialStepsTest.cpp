#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "animals/Character.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

// A player past the prologue who has not finished the tutorial.
class TutorialStepsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        store().setBoolForKey(scenekeys::kPrologueDone, true);
        manager()->setLanguageType(0);
    }
    std::string orderLabel() const {
        auto* label = engine::ui::findByPath<engine::ui::Text>(world->tutorialNode, "lblOrder");
        return label ? label->getString() : "<no order label>";
    }
    bool orderShows() const {
        const engine::Node* label = world->tutorialNode ? world->tutorialNode->getChildByName("lblOrder") : nullptr;
        return label && label->isVisible();
    }
    // Waits out the button's guard, then puts the explanation away as a player does.
    void dismiss() {
        stepSeconds(1.1f);
        ASSERT_TRUE(tap("world/tutorial/btnBack"));
    }
    static bool holdsFinger(engine::Node* button) { return button && button->getChildByName("imgFinger"); }
};

TEST_F(TutorialStepsTest, AFirstRunWalksFromTheTapsToTheClosingWords) {
    buildScene();
    stepSeconds(2.5f);  // past the first day's quest reset, which starts the tap count again
    const struct {
        int step;
        const char* description;
        std::function<std::string()> progress;  // the goal's line under the order, once shown
        std::function<void()> meetGoal;
        engine::Node* (HelloWorldScene::*fingerOn)() const;  // where this step points, or nothing
    } steps[] = {
        {HelloWorldScene::TUTORIAL_TAP, "tutorial 0",
         [&] { return std::to_string(world->tapQuestCount) + "/200"; },
         [&] {
             for (int i = 0; i < 200; ++i) tapAt(engine::Vec2(300, 250));  // the field, below the tree
         },
         nullptr},
        {HelloWorldScene::TUTORIAL_PLANT, "tutorial 1", [&] { return world->theLife->getExpression() + "/1.712k"; },
         [&] {
             world->theLife->resetNum();
             world->theLife->addNum(2, 1);  // 2,000: enough for the first plant
             ASSERT_TRUE(tap("world/mainLayout/svSkill/sanhoItem0/btnUpgrade"));
         },
         &HelloWorldScene::tutorialPlantButton},
        // The first normal draw; the goal sees the animal being made.
        {HelloWorldScene::TUTORIAL_ANIMAL, "tutorial 2", [&] { return world->theLife->getExpression() + "/5.0k"; },
         [&] {
             world->theLife->resetNum();
             world->theLife->addNum(5, 1);
             auto* draw = dynamic_cast<engine::ui::Widget*>(world->tutorialDrawButton());
             ASSERT_NE(draw, nullptr);
             ASSERT_TRUE(draw->acceptsTouchAt(worldCentre(draw)));
             tapAt(worldCentre(draw));
             EXPECT_TRUE(world->creatingAnimal);
         },
         &HelloWorldScene::tutorialDrawButton},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.description);
        ASSERT_EQ(world->tutorialStep, s.step);
        ASSERT_NE(world->tutorialNode, nullptr);
        EXPECT_FALSE(orderShows());
        EXPECT_EQ(engine::ui::findByPath<engine::ui::Text>(world->tutorialNode, "imgGrayBar/lblDescription")->getString(),
                  GameManager::getText(s.description));
        for (auto fingerOn : {&HelloWorldScene::tutorialPlantButton, &HelloWorldScene::tutorialDrawButton}) {
            engine::Node* button = (world->*fingerOn)();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(holdsFinger(button), fingerOn == s.fingerOn);
            if (fingerOn == s.fingerOn) {
                EXPECT_TRUE(button->getChildByName("imgFinger")->isVisible());
            }
        }

        dismiss();
        EXPECT_TRUE(orderShows());
        EXPECT_EQ(world->tutorialNode->getChildByName("btnBack"), nullptr);
        EXPECT_FALSE(world->tutorialNode->getChildByName("imgGrayBar")->isVisible());
        step();
        EXPECT_EQ(orderLabel(), GameManager::getText(HelloWorldScene::tutorialOrderKey(s.step)) + "\n" + s.progress());

        s.meetGoal();
        step(2);
    }

    // The animal goal ends the tutorial at once: stored, and the closing words shown.
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kTutorialDone, false));
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_END);
    ASSERT_NE(world->tutorialNode, nullptr);
    EXPECT_FALSE(holdsFinger(world->tutorialDrawButton()));
    EXPECT_EQ(world->visibleTab, HelloWorldScene::TAB_ANIMAL);  // opened by the animal step
    dismiss();
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);
}

TEST_F(TutorialStepsTest, TapsBeforeTheExplanationIsPutAwayCountButTheGoalWaitsForIt) {
    buildScene();
    stepSeconds(2.5f);  // past the first day's quest reset
    world->tapQuestCount = 250;
    step(90);
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_TAP);
    dismiss();
    step();
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_PLANT);

    // An animal already on the field meets the animal goal as soon as its explanation is put away.
    store().setBoolForKey(scenekeys::plantUnlocked(0), true);
    dismiss();
    step();
    ASSERT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_ANIMAL);
    world->fieldAnimals.pushBack(Character::create());
    step(30);
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_ANIMAL);
    dismiss();
    step();
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_END);
}

TEST_F(TutorialStepsTest, TheFrameThatStoresTheTutorialEndsThere) {
    buildScene();
    world->tutorialStep = HelloWorldScene::TUTORIAL_ANIMAL;
    world->tutorialGoalMet = true;
    const int flushes = store().getFlushCount();
    step();
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kTutorialDone, false));
    EXPECT_EQ(store().getFlushCount(), flushes + 1);
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_END);
    // The layout pass, later in the frame, did not run: the new panel still waits for it.
    EXPECT_TRUE(manager()->layoutDirty);
    step();
    EXPECT_FALSE(manager()->layoutDirty);

    // A step change that does not end the frame is laid out in the same frame.
    world->tutorialStep = HelloWorldScene::TUTORIAL_START;
    world->tutorialGoalMet = true;
    step();
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_TAP);
    EXPECT_FALSE(manager()->layoutDirty);
}

TEST_F(TutorialStepsTest, ClosingAPopupCutsTheTutorialShortAndTakesTheFingerAway) {
    buildScene();
    stepSeconds(2.5f);
    world->tapQuestCount = 200;
    dismiss();
    step();
    ASSERT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_PLANT);
    ASSERT_TRUE(holdsFinger(world->tutorialPlantButton()));

    world->closePopup();
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);
    EXPECT_FALSE(holdsFinger(world->tutorialPlantButton()));
    EXPECT_FALSE(store().getBoolForKey(scenekeys::kTutorialDone, false));
    // Nothing comes back in later frames.
    step(120);
    EXPECT_EQ(world->tutorialNode, nullptr);
}

TEST_F(TutorialStepsTest, AnExplanationThatTakesOverTakesTheFingerToo) {
    buildScene();
    stepSeconds(2.5f);
    world->tapQuestCount = 200;
    dismiss();
    step();
    ASSERT_TRUE(holdsFinger(world->tutorialPlantButton()));
    // Sharing explained for the first time, in the middle of the plant step.
    world->tutorialStep = HelloWorldScene::TUTORIAL_SHARE;
    world->removeAndCreateTutorialNode();
    EXPECT_FALSE(holdsFinger(world->tutorialPlantButton()));
    EXPECT_FALSE(holdsFinger(world->tutorialDrawButton()));
}

TEST_F(TutorialStepsTest, AFinishedTutorialIsNotArmedAgain) {
    store().setBoolForKey(scenekeys::kTutorialDone, true);
    buildScene();
    step(10);
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);
}

}  // namespace
