#include <gtest/gtest.h>

#include <string>

#include "foundation/BigNum.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/scene/Label.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/economy/EconomySceneSupport.h"

namespace {

using engine::Vec2;

class FieldTapsTest : public economytest::EconomySceneTest {
protected:
    static constexpr Vec2 kFieldPoint{400, 400};

    void SetUp() override {
        EconomySceneTest::SetUp();
        buildWatchedScene();
        world->mainLayout->setVisible(false);  // the lists and buttons over the field are not under test
        step();
    }
    void press() { director->getEventDispatcher()->dispatchTouchBegan(0, kFieldPoint); }
    void release() { director->getEventDispatcher()->dispatchTouchEnded(0, kFieldPoint); }
    // A field animal placed so that its bounding box starts at `origin`.
    Character* animalWithBoxAt(const Vec2& origin) {
        Character* animal = Character::create();
        animal->setPosition(origin + (animal->getPosition() - animal->getBoundingBox().origin));
        world->fieldAnimals.pushBack(animal);
        return animal;
    }
    // The present with its hit square's centre ("sptRect") at `centre`.
    void presentCentredAt(const Vec2& centre) {
        Character* present = Character::create();
        engine::Node* rect = engine::Node::create();
        rect->setName("sptRect");
        rect->setPosition(Vec2(10, 20));
        present->addChild(rect);
        present->setPosition(centre - rect->getPosition());
        world->addChild(present);
        world->presentCharacter = present;
    }
};

TEST_F(FieldTapsTest, TenPressesWithinOneFramePayOnceButEachCountsAndSparkles) {
    const size_t sparkles = world->mainTreeBatch->getChildrenCount();
    for (int i = 0; i < 10; ++i) {
        press();
        release();
    }
    EXPECT_TRUE(world->tapPending);
    world->payPendingTap();  // the main loop's tap step of this frame
    world->payPendingTap();  // and of the next, with no press in between
    EXPECT_FALSE(world->tapPending);
    EXPECT_EQ(life(), "10");

    EXPECT_EQ(world->tapQuestCount, 10);
    for (int code : {90, 91, 92, 93}) EXPECT_EQ(storedInt(scenekeys::achievementCurrent(code)), 10) << code;
    EXPECT_EQ(world->mainTreeBatch->getChildrenCount(), sparkles + 10 * HelloWorldScene::TAP_SPARKLE_COUNT);

    // One floating label in the field shows the payout.
    int payoutLabels = 0;
    for (engine::Node* child : world->fieldView->getInnerContainer()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        payoutLabels += label && label->getString() == "10" ? 1 : 0;
    }
    EXPECT_EQ(payoutLabels, 1);

    // The sparkles are gone within a second.
    stepSeconds(1);
    EXPECT_EQ(world->mainTreeBatch->getChildrenCount(), sparkles);
}

TEST_F(FieldTapsTest, TheLifePerTapMultipliesInItsOrder) {
    const struct {
        int level;
        int bonus;
        bool rain;
        bool buff;
        const char* reward;
        const char* shown;
    } cases[] = {
        {0, 0, false, false, "10", "10"},      {990, 0, false, false, "1,000", "1.000k"},
        {0, 0, true, false, "20", "20"},       {0, 2, false, false, "40", "40"},
        {0, 0, false, true, "30", "30"},       {-5, 0, false, false, "10", "10"},  // a corrupt level reads as 0
        {10, 1, true, true, "240", "240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " bonus " + std::to_string(c.bonus));
        store().setIntegerForKey(scenekeys::kTreeLevel, c.level);
        store().setIntegerForKey(scenekeys::kTreeBonusLevel, c.bonus);
        world->isRaining = c.rain;
        world->buffTimeLeft = c.buff ? 10.0f : 0;
        world->updateTapReward();
        EXPECT_EQ(withCommas(*world->tapReward), c.reward);
        EXPECT_EQ(world->tapReward->getExpression(), c.shown);
    }
    // Between refreshes the reward keeps its value, even when the buff has run out.
    world->buffTimeLeft = 0;
    EXPECT_EQ(withCommas(*world->tapReward), "240");
}

TEST_F(FieldTapsTest, TheTapQuestStoresItsGoalOnceAndStopsCounting) {
    press();
    EXPECT_EQ(storedInt("quest progress 3"), 0);  // counted in memory only
    // While the quest window is open every counted tap reaches the store.
    engine::Node* questWindow = engine::Node::create();
    world->addChild(questWindow);
    world->dailyQuestPopup = questWindow;
    // Today's quests: the window's refresh would start a new day's quests otherwise.
    store().setIntegerForKey(scenekeys::kLastPlayDay, static_cast<int>(kStartTime / 86400));
    press();
    EXPECT_EQ(storedInt("quest progress 3"), 2);
    world->dailyQuestPopup = nullptr;
    questWindow->removeFromParent();

    world->tapQuestCount = 998;
    press();
    EXPECT_EQ(world->tapQuestCount, 999);
    EXPECT_FALSE(world->tapQuestDone);
    EXPECT_EQ(storedInt("quest progress 3"), 2);
    press();
    EXPECT_TRUE(world->tapQuestDone);
    EXPECT_EQ(storedInt("quest progress 3"), 1000);
    press();
    EXPECT_EQ(world->tapQuestCount, 1000);
}

TEST_F(FieldTapsTest, TapAchievementsUnlockPastTheirThresholds) {
    store().setIntegerForKey(scenekeys::achievementCurrent(90), 9998);
    store().setIntegerForKey(scenekeys::achievementCurrent(91), 99999);
    press();
    EXPECT_FALSE(unlocked(90));  // 9999 is not past 9999
    EXPECT_TRUE(unlocked(91));
    press();
    EXPECT_TRUE(unlocked(90));
    EXPECT_FALSE(unlocked(92));
}

TEST_F(FieldTapsTest, ACaptureModeReleasePicksEveryAnimalWhoseSquareHoldsThePoint) {
    press();
    const Vec2 p = world->fieldTapPoint();
    Character* corner = animalWithBoxAt(p + Vec2(100, 100));  // the square's far corner is p
    Character* overlapping = animalWithBoxAt(p + Vec2(-50, 30));
    animalWithBoxAt(p + Vec2(100.5f, 0));  // just outside
    world->captureMode = true;
    release();
    ASSERT_EQ(watched->pickedAnimals.size(), 2u);
    EXPECT_EQ(watched->pickedAnimals[0], corner);
    EXPECT_EQ(watched->pickedAnimals[1], overlapping);

    watched->pickedAnimals.clear();
    world->captureMode = false;
    press();
    release();
    EXPECT_TRUE(watched->pickedAnimals.empty());
}

TEST_F(FieldTapsTest, ADraggedReleasePicksNoAnimalButStillOpensThePresent) {
    world->captureMode = true;
    press();
    const Vec2 p = world->fieldTapPoint();
    animalWithBoxAt(p);
    presentCentredAt(p + Vec2(46, 0));  // p on the square's left edge
    // The field is dragged 50 before the release; the point stays where the press began.
    const Vec2 inner = world->fieldView->getInnerContainerPosition();
    world->fieldView->setInnerContainerPosition(inner + Vec2(-30, -40));
    director->getEventDispatcher()->dispatchTouchEnded(0, kFieldPoint);
    EXPECT_TRUE(watched->pickedAnimals.empty());
    EXPECT_EQ(watched->count("present"), 1);

    world->fieldView->setInnerContainerPosition(inner);
    press();
    presentCentredAt(world->fieldTapPoint() + Vec2(46.5f, 0));  // just outside
    release();
    EXPECT_EQ(watched->count("present"), 1);
}

TEST_F(FieldTapsTest, SparklesSpreadOverTheTargetAndAnEmptyTargetStillWorks) {
    engine::Node* grandparent = engine::Node::create();
    engine::Node* parent = engine::Node::create();
    engine::Node* empty = engine::Node::create();  // no width, no height
    world->addChild(grandparent);
    grandparent->addChild(parent);
    parent->addChild(empty);
    empty->setPosition(Vec2(300, 200));
    world->showParticle(empty, 3);
    ASSERT_EQ(grandparent->getChildrenCount(), 4u);
    for (engine::Node* sparkle : grandparent->getChildren()) {
        if (sparkle != parent) {
            EXPECT_EQ(sparkle->getPosition(), Vec2(300, 200));
        }
    }

    engine::Node* lifeParent = world->lifeLabel->getParent()->getParent();
    const size_t before = lifeParent->getChildrenCount();
    world->showLifeEffect();
    EXPECT_EQ(lifeParent->getChildrenCount(), before + HelloWorldScene::LIFE_EFFECT_SPARKLE_COUNT);
}

}  // namespace
