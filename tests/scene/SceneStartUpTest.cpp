#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameTest;

class SceneStartUpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sdk->init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
    }
    void storeAnimal(int id, int catalogueIndex, int area) {
        store().setIntegerForKey("KEY_INDEX_FOR_ID_" + std::to_string(id), catalogueIndex);
        store().setIntegerForKey("KEY_AREA_FOR_ID_" + std::to_string(id), area);
        store().setIntegerForKey("KEY_NEXT_ID", id + 1);
    }
    int now() const { return static_cast<int>(engine::Clock::seconds()); }
    bool unlocked(int code) const {
        return sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code));
    }
};

TEST_F(SceneStartUpTest, AFreshInstallShowsThePrologueAndWaitsWithTheLoop) {
    buildScene();
    ASSERT_TRUE(world->initDone);
    EXPECT_EQ(director->getRunningScene()->getChildByName("world"), world);
    EXPECT_EQ(manager()->getWorld(), world);
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "0");
    EXPECT_TRUE(world->fieldAnimals.empty());
    // The prologue counts as seen at once, so a game closed during it starts normally next time.
    EXPECT_TRUE(store().getBoolForKey("prologueDone", false));
    EXPECT_FALSE(world->isScheduled("gameUpdate"));
    EXPECT_TRUE(world->isScheduled("moveUpdate"));
    EXPECT_TRUE(world->isScheduled("updateQuest"));
    EXPECT_FALSE(world->tutorialActive);
    // Every long-lived number exists from the start, prices included.
    for (BigNum* number : {world->theLife, world->lifePerSecond, world->tapReward, world->absentReward,
                           world->treeUpgradePrice, world->nextAnimalPrice}) {
        ASSERT_NE(number, nullptr);
    }
    EXPECT_TRUE(logged("init done"));
}

TEST_F(SceneStartUpTest, ALaterStartLoadsTheLifeAndStartsTheLoop) {
    returningPlayer();
    store().setStringForKey("TheLife", "12.345");
    buildScene();
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "12.345");
    EXPECT_TRUE(world->isScheduled("gameUpdate"));
    EXPECT_FALSE(world->tutorialActive);
}

TEST_F(SceneStartUpTest, AnUnfinishedTutorialIsArmedAndTheFieldStandsByOrientation) {
    store().setBoolForKey("prologueDone", true);
    buildScene();
    EXPECT_TRUE(world->tutorialActive);
    EXPECT_TRUE(world->tutorialGoalMet);
    EXPECT_EQ(world->tutorialStep, -1);
    EXPECT_EQ(world->fieldView->getPosition(), engine::Vec2(kWidth / 2, 0));

    engine::Node* unfold = engine::ui::findByPath(world->mainLayout, "btnAppear");
    ASSERT_NE(unfold, nullptr);
    const struct {
        bool portrait;
        bool folded;
        float y;
    } cases[] = {{false, false, 0}, {false, true, 0}, {true, false, 584}, {true, true, 420}};
    for (const auto& c : cases) {
        manager()->isPortrait = c.portrait;
        unfold->setVisible(c.folded);
        EXPECT_EQ(world->fieldStartY(), c.y) << c.portrait << c.folded;
    }
}

TEST_F(SceneStartUpTest, FieldAnimalsComeBackInIdOrder) {
    returningPlayer();
    storeAnimal(0, 2, 0);
    storeAnimal(1, 5, -1);  // protected: not on the field
    storeAnimal(2, 7, 0);
    buildScene();
    ASSERT_EQ(world->fieldAnimals.size(), 2u);
    Character* first = world->fieldAnimals.at(0);
    Character* second = world->fieldAnimals.at(1);
    EXPECT_EQ(first->getName(), "animal_2");
    EXPECT_EQ(first->getTag(), 2);
    EXPECT_EQ(first->animalId, 0);
    EXPECT_EQ(second->getName(), "animal_7");
    EXPECT_EQ(second->animalId, 2);
    EXPECT_EQ(second->animalArea, 0);
    EXPECT_EQ(second->getParent(), world->fieldView->getInnerContainer());
    EXPECT_EQ(world->selectedNode, second);
    // Each stands in one of its first walk areas.
    for (Character* animal : {first, second}) {
        const engine::Vec2 p = animal->getPosition();
        EXPECT_TRUE(animal->walkArea[0].containsPoint(p) || animal->walkArea[3].containsPoint(p)) << p.x << "," << p.y;
    }
}

TEST_F(SceneStartUpTest, ACorruptIdCountDoesNotHangTheStartUp) {
    returningPlayer();
    // Every id up to the cap was put away but two; past the cap nothing is read.
    for (int id = 0; id < HelloWorldScene::MAX_RESTORED_ANIMAL_IDS; ++id) {
        store().setIntegerForKey("KEY_AREA_FOR_ID_" + std::to_string(id), -1);
    }
    store().setIntegerForKey("KEY_AREA_FOR_ID_3", 0);
    store().setIntegerForKey("KEY_AREA_FOR_ID_" + std::to_string(HelloWorldScene::MAX_RESTORED_ANIMAL_IDS - 1), 0);
    store().setIntegerForKey("KEY_NEXT_ID", 2'000'000'000);
    buildScene();
    EXPECT_TRUE(world->initDone);
    EXPECT_EQ(world->fieldAnimals.size(), 2u);
    EXPECT_TRUE(logged("only the first"));
}

TEST_F(SceneStartUpTest, ProtectionAndRainComeBackOnlyWhileTheyLast) {
    const struct {
        int odinFromNow;
        int rainFromNow;
        bool protection;
        bool rain;
    } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {3600, 900, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.odinFromNow) + " " + std::to_string(c.rainFromNow));
        reinstall();
        returningPlayer();
        store().setIntegerForKey("odin_end_time", now() + c.odinFromNow);
        store().setIntegerForKey("raining_end_time", now() + c.rainFromNow);
        buildScene();
        EXPECT_EQ(world->protectionIcon != nullptr, c.protection);
        EXPECT_EQ(world->protectionTimeLabel != nullptr, c.protection);
        EXPECT_EQ(world->isRaining, c.rain);
        EXPECT_EQ(world->rainIcon != nullptr, c.rain);
        EXPECT_EQ(world->isScheduled("raining"), c.rain);
        if (c.protection) {
            EXPECT_EQ(world->protectionIcon->getParent(), world);
            EXPECT_EQ(world->protectionIcon->getPosition(),
                      world->captureButton->getPosition() + engine::Vec2(0, -80));
        }
        if (c.rain) {
            EXPECT_EQ(world->rainIcon->getPosition(), world->captureButton->getPosition() + engine::Vec2(0, -190));
            EXPECT_EQ(world->rainTimeLabel->getString(), GameManager::getTimeLeftInString(c.rainFromNow));
        }
    }
}

TEST_F(SceneStartUpTest, AttendanceCountsOnePerEpochDay) {
    returningPlayer();
    store().setIntegerForKey("achievement_current_100", 1);
    store().setIntegerForKey("achievement_current_101", 5);
    buildScene();
    const int today = now() / 86400;
    EXPECT_EQ(store().getIntegerForKey("attend_day", 0), today);
    EXPECT_EQ(store().getIntegerForKey("achievement_current_100", 0), 2);
    EXPECT_FALSE(unlocked(100));  // 2 days is short of 3

    world->countAttendance();  // the same day again
    EXPECT_EQ(store().getIntegerForKey("achievement_current_100", 0), 2);

    engine::Clock::advance(86400);
    world->countAttendance();
    EXPECT_EQ(store().getIntegerForKey("achievement_current_100", 0), 3);
    EXPECT_EQ(store().getIntegerForKey("achievement_current_101", 0), 7);
    EXPECT_EQ(store().getIntegerForKey("achievement_current_103", 0), 2);
    EXPECT_TRUE(unlocked(100));
    EXPECT_TRUE(unlocked(101));
    EXPECT_FALSE(unlocked(102));
}

TEST_F(SceneStartUpTest, TheLabelPoolIsMadeButNotShown) {
    buildScene();
    ASSERT_EQ(world->labelPool.size(), 10u);
    EXPECT_EQ(world->labelPoolSize, 10);
    EXPECT_EQ(world->labelPoolCursor, 0);
    for (engine::Label* label : world->labelPool) EXPECT_EQ(label->getParent(), nullptr);
}

TEST_F(SceneStartUpTest, TheQuestTapCountComesFromTheStore) {
    const struct {
        int progress;
        bool done;
    } cases[] = {{0, false}, {999, false}, {1000, true}};
    for (const auto& c : cases) {
        reinstall();
        store().setIntegerForKey("quest progress 3", c.progress);
        buildScene();
        EXPECT_EQ(world->tapQuestCount, c.progress);
        EXPECT_EQ(world->tapQuestDone, c.done) << c.progress;
    }
}

TEST_F(SceneStartUpTest, ThePresentTimerFiresOnceAfterAMinute) {
    buildScene();
    EXPECT_TRUE(world->isScheduled("onPresentUpdate"));
    stepSeconds(59.5f);
    EXPECT_TRUE(world->isScheduled("onPresentUpdate"));
    stepSeconds(1);
    EXPECT_FALSE(world->isScheduled("onPresentUpdate"));
    EXPECT_TRUE(world->isScheduled("updateQuest"));
}

TEST_F(SceneStartUpTest, AMessageFromTheJavaSideShowsATenthOfASecondLater) {
    buildScene();
    manager()->alertToUser("saved to the cloud");
    auto showing = [&] {
        int count = 0;
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == "saved to the cloud") ++count;
        }
        return count;
    };
    step(5);
    EXPECT_EQ(showing(), 0);
    step(2);
    EXPECT_EQ(showing(), 1);
}

}  // namespace
