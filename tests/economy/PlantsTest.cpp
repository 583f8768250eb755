// The plants in the running scene: stored state, prices and effects at stored levels, the life per second with
// animals, relics and rain, and what an unlock and an upgrade record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/RelicKeys.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/economy/PlantsTestSupport.h"
#include "tests/support/HerdRecords.h"
#include "tests/support/RecordedServices.h"

namespace {

using planttest::PlantSceneTest;

class PlantsTest : public PlantSceneTest {
protected:
    // Two animals of species 0 kept (one on the field, one protected) and one set free; each kept one
    // multiplies a plant's first effect by 1.5.
    void keepTwoAnimals() {
        world->csvAnimalLifePercent.at(0) = "150";
        const int areas[] = {AREA_FIELD, AREA_PROTECTED, 2};
        for (int area : areas) testsupport::addHerdRecord(0, area);
    }
    // Relics 0 and 1 add 12 % life per second, relic 2 nothing (its column is empty).
    void useRelicTable() {
        world->relicTable.clear();
        for (const char* lifeRate : {"12", "12", ""}) {
            HelloWorldScene::RelicRow row(HelloWorldScene::RELIC_COLUMN_COUNT, "");
            row[6] = lifeRate;
            world->relicTable.push_back(row);
        }
    }
    static void equip(int relic, bool on) { store().setBoolForKey(relickeys::inUse(relic), on); }

    std::string statusText() const {
        auto* label = engine::ui::findByPath<engine::ui::Text>(world->mainLayout, "pnlStatus/lblTime");
        return label ? label->getString() : "(none)";
    }
};

TEST_F(PlantsTest, PricesFollowTheStoredLevel) {
    buildScene();
    const struct {
        int plant, level, count;
        const char* price;
    } cases[] = {
        {0, 0, 1, "1,712"},  {1, 0, 1, "92,448"}, {0, 1, 1, "1,832"},
        {0, 0, 10, "3,147"}, {0, -5, 1, "1,712"},  // a corrupt negative level reads as 0
    };
    for (const auto& c : cases) {
        setPlant(c.plant, true, c.level);
        EXPECT_EQ(withCommas(world->getUpgradeSanhoPrice(c.plant, c.count)), c.price)
            << c.plant << " at " << c.level << " + " << c.count;
    }
    EXPECT_EQ(withCommas(HelloWorldScene::getUpgardeSanhoPriceForLevel(0, 1)), "1,712");
    EXPECT_EQ(withCommas(HelloWorldScene::getUpgradeSanhoFirstPrice(5)), "98,332,481,152,000,000");
    EXPECT_EQ(withCommas(HelloWorldScene::getSanhoFirstEffect(13)), "11,000,000,000,000,000,000,000,000");
}

TEST_F(PlantsTest, EffectsByLevelAndBonusFromTheStore) {
    buildScene();
    const struct {
        int plant, level, bonus;
        const char* effect;
    } cases[] = {{0, 0, 0, "100"},       {0, 1, 0, "110"}, {0, 10, 0, "200"}, {0, 25, 1, "700"},
                 {3, 10, 0, "1,720,000"}, {0, -3, -1, "100"}};
    for (const auto& c : cases) {
        setPlant(c.plant, true, c.level, c.bonus);
        EXPECT_EQ(withCommas(world->getSanhoEffect(c.plant)), c.effect) << c.plant << " " << c.level << " " << c.bonus;
    }
}

TEST_F(PlantsTest, ANewGameMakesNoLifePerSecond) {
    buildScene();
    EXPECT_FALSE(world->isSanhoUnlocked(0));
    EXPECT_EQ(lifePerSecond(), "0");
    EXPECT_EQ(statusText(), "0");
    EXPECT_EQ(world->getMaxAnimalPossessCount(), 7);
}

TEST_F(PlantsTest, OnlyTheUnbrokenRunFromPlantZeroCounts) {
    setPlant(0, true);
    setPlant(2, true);
    buildScene();
    EXPECT_EQ(lifePerSecond(), "100");  // from start-up
    setPlant(1, true);
    world->updateTotalSanhoEffect();
    EXPECT_EQ(lifePerSecond(), "27,400");
    EXPECT_EQ(statusText(), world->lifePerSecond->getExpression());
    EXPECT_TRUE(logged("update sanho: 27.40k"));
    // The possession limit counts every plant bought, not only the run.
    setPlant(1, false);
    EXPECT_EQ(world->getMaxAnimalPossessCount(), 21);
}

// Plant 0 at level 3 with two animals: 100 x 1.5 x 1.5 = 225, plus 3 tenths of it rounded once (23) = 294; the
// tenth taken before the animals would give 293. The relics multiply next and the rain last.
TEST_F(PlantsTest, LifePerSecondTakesAnimalsThenRelicsThenRain) {
    setPlant(0, true, 3);
    buildScene();
    keepTwoAnimals();
    useRelicTable();
    const struct {
        bool relic0, relic1, relic2, rain;
        const char* lifePerSecond;
    } cases[] = {
        {false, false, false, false, "294"},
        {false, false, true, false, "294"},  // an empty life column adds nothing
        {true, false, false, false, "329"},  // x 1.12
        {true, true, true, false, "365"},    // x 1.24
        {false, false, false, true, "588"},
        {true, false, false, true, "658"},  // 329 x 2; rain before the relics would give 659
    };
    for (const auto& c : cases) {
        equip(0, c.relic0);
        equip(1, c.relic1);
        equip(2, c.relic2);
        world->isRaining = c.rain;
        world->updateTotalSanhoEffect();
        EXPECT_EQ(lifePerSecond(), c.lifePerSecond) << c.relic0 << c.relic1 << c.relic2 << c.rain;
    }
}

class PlantUnlockTest : public PlantsTest {
protected:
    void SetUp() override {
        PlantsTest::SetUp();
        testsupport::recordTrackEvents(events);
        testsupport::startPluginSdk(*sdk);
        buildScene();
    }
    static int achievement(int code) {
        return store().getIntegerForKey(scenekeys::achievementCurrent(code), 0);
    }
    bool serviceUnlocked(int code) const {
        return sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code));
    }

    std::vector<engine::JavaArgs> events;
};

TEST_F(PlantUnlockTest, PlantZeroIsBoughtButRecordsNothing) {
    world->unlockSanho(0);
    EXPECT_TRUE(world->isSanhoUnlocked(0));
    EXPECT_EQ(world->getSanhoLevel(0), 0);
    EXPECT_TRUE(soundAskedFor(SOUND_CREATE_DECO));
    EXPECT_EQ(lifePerSecond(), "100");
    EXPECT_FALSE(store().hasKey(scenekeys::kLastPlantUnlocked));
    EXPECT_FALSE(store().hasKey(scenekeys::kPlantUnlockEventCount));
    EXPECT_FALSE(store().hasKey(scenekeys::achievementCurrent(110)));
    EXPECT_TRUE(events.empty());
}

TEST_F(PlantUnlockTest, PlantSixSetsAllThreeAchievementsAndUnlocksTheFirstOnTheService) {
    world->unlockSanho(6);
    for (int code : {110, 111, 112}) EXPECT_EQ(achievement(code), 6) << code;
    EXPECT_TRUE(serviceUnlocked(110));
    EXPECT_FALSE(serviceUnlocked(111));
    EXPECT_FALSE(serviceUnlocked(112));
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kLastPlantUnlocked, 0), 6);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kPlantUnlockEventCount, 0), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (engine::JavaArgs{"decoration", HelloWorldScene::getSanhoName(6), "", "", "unlock", 1}));
}

TEST_F(PlantUnlockTest, OnlyAPlantBeyondTheHighestRecordedCounts) {
    world->unlockSanho(5);
    world->unlockSanho(3);  // below the highest: bought, not recorded
    EXPECT_TRUE(world->isSanhoUnlocked(3));
    for (int code : {110, 111, 112}) EXPECT_EQ(achievement(code), 5) << code;
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kPlantUnlockEventCount, 0), 1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(serviceUnlocked(110));

    // Plants bought out of order skip the exact goal; reaching past it still unlocks the service's one.
    world->unlockSanho(9);
    EXPECT_TRUE(serviceUnlocked(110));
    EXPECT_TRUE(serviceUnlocked(111));
    EXPECT_FALSE(serviceUnlocked(112));
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kPlantUnlockEventCount, 0), 2);
}

TEST_F(PlantsTest, AnUpgradeRaisesTheLevelWithItsSoundAndNewLifePerSecond) {
    setPlant(0, true);
    buildScene();
    world->upgradeSanho(0, 10);
    EXPECT_EQ(world->getSanhoLevel(0), 10);
    EXPECT_TRUE(soundAskedFor(SOUND_BTN_UPGRADE));
    EXPECT_EQ(lifePerSecond(), "200");
    EXPECT_EQ(statusText(), "200");

    world->addSanhoBonusLevel(0);  // free, and nothing else
    EXPECT_EQ(world->getSanhoBonusLevel(0), 1);
    EXPECT_EQ(lifePerSecond(), "200");
}

TEST_F(PlantsTest, TheSecondsIncomeAddsTheLifePerSecondWithALabelOverTheLife) {
    setPlant(0, true, 10);
    buildScene();
    setLife(5);
    world->payLifePerSecond();
    EXPECT_EQ(life(), "205");
    engine::Label* shown = nullptr;
    for (engine::Node* child : world->lifeLabel->getParent()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == "+200") shown = label;
    }
    ASSERT_NE(shown, nullptr);
    // Above the middle of the life count; the status strip tops the landscape screen, so the label starts low
    // enough that its rise of 60 keeps it whole on screen.
    const engine::Vec2 start =
        world->lifeLabel->getPosition() + engine::Vec2(world->lifeLabel->getContentSize().width / 2, 30);
    EXPECT_EQ(shown->getPositionX(), start.x);
    EXPECT_LT(shown->getPositionY(), start.y);
    stepSeconds(1.4f);
    const float top = shown->getParent()->convertToWorldSpace(shown->getPosition()).y + shown->getContentSize().height / 2;
    EXPECT_NEAR(top, world->visibleSize.height - 60.0f / 1.5f * 0.1f, 1.0f);
    stepSeconds(0.2f);  // risen by 60, then back to the pool
    EXPECT_EQ(shown->getParent(), nullptr);
}

}  // namespace
