/*
 * Checks how the game manager keeps balances, options and achievement counts in the key-value
 * store, and when it commits them. The tests write through the manager and then read the raw keys,
 * which pins both the values and the spelling of the keys. Flush counts are compared as
 * differences around a call. The last tests cover quest progress kept by a world and the exit
 * path, where saving must come before the director ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/World.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Director.h"
#include "scene/SceneKeys.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/LogCapture.h"

using foundationtest::FoundationTest;
using foundationtest::StandInWorld;

namespace {

class GameManagerSettingsTest : public FoundationTest {
protected:
    // Closes the store (committing it) and opens the file again, as the next launch would.
    void relaunchStore() {
        // The old instance is closed before the file is opened again; opened first, the new one
        // could miss writes that were still pending.
        engine::KeyValueStore::closeInstance();
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(storePath));
    }
};

TEST_F(GameManagerSettingsTest, FreshStoreGivesTheDefaults) {
    EXPECT_EQ(manager()->getGem(), 30);
    EXPECT_EQ(manager()->getCoin(), 0);
    EXPECT_EQ(manager()->getPotionCount(), 3);
    EXPECT_TRUE(manager()->getNotificationOn());
    EXPECT_EQ(manager()->getAchievementGoalCount(0), 0);
    EXPECT_EQ(manager()->getAchievementCurrentCount(0), 0);
}

TEST_F(GameManagerSettingsTest, SettingsSurviveARelaunchUnderTheirKeys) {
    manager()->setGem(77);
    manager()->setCoin(250);
    manager()->setPotionCount(0);
    manager()->setNotificationOn(false);
    manager()->setAchievementGoal(4, 5000);
    manager()->setAchievement(4, 12);
    relaunchStore();
    EXPECT_EQ(store().getIntegerForKey("GemLeft"), 77);
    EXPECT_EQ(store().getIntegerForKey("CoinLeft"), 250);
    // Zero is a real value here, so the fallback of -1 tells a stored 0 from a missing key. The
    // PushAlarm check uses the opposite fallback for the same reason.
    EXPECT_EQ(store().getIntegerForKey("Potion_Count", -1), 0);
    EXPECT_FALSE(store().getBoolForKey("PushAlarm", true));
    EXPECT_EQ(store().getIntegerForKey("Achievement_goal4"), 5000);
    EXPECT_EQ(store().getIntegerForKey("Achievement_current4"), 12);
    EXPECT_EQ(manager()->getGem(), 77);
    EXPECT_EQ(manager()->getPotionCount(), 0);
    EXPECT_FALSE(manager()->getNotificationOn());
}

TEST_F(GameManagerSettingsTest, SpendingPastZeroIsStoredUnboundedAndFlushed) {
    const int flushes = store().getFlushCount();
    // 30 - 40 leaves -10: the balance is not held at zero, so a caller that must not overspend has
    // to compare it with the price first.
    manager()->addGem(-40);
    EXPECT_EQ(manager()->getGem(), -10);
    EXPECT_EQ(store().getFlushCount(), flushes + 1);
}

TEST_F(GameManagerSettingsTest, OnlyGemsAndCoinsFlush) {
    struct Case {
        const char* what;
        std::function<void()> write;
        int flushes;
    };
    // Gem and coin changes commit at once, while the other setters leave their writes pending for
    // a later flush or close. The reward row expects 1, not 2: the grant and the balance change it
    // makes share one commit.
    const std::vector<Case> cases = {
        {"setGem", [] { manager()->setGem(5); }, 1},
        {"addGem", [] { manager()->addGem(5); }, 1},
        {"rewardTapjoy", [] { manager()->rewardTapjoy(5); }, 1},
        {"setCoin", [] { manager()->setCoin(5); }, 1},
        {"addCoin", [] { manager()->addCoin(5); }, 1},
        {"setPotionCount", [] { manager()->setPotionCount(1); }, 0},
        {"setNotificationOn", [] { manager()->setNotificationOn(false); }, 0},
        {"setLoadedData", [] { manager()->setLoadedData("k", "3"); }, 0},
        {"initAchievement", [] { manager()->initAchievement(); }, 0},
        {"setAchievement", [] { manager()->setAchievement(0, 3); }, 0},
        {"setMusicVolumn", [] { manager()->setMusicVolumn(0.5f); }, 0},
        {"setSoundVolumn", [] { manager()->setSoundVolumn(0.5f); }, 0},
        {"initGameManager", [] { manager()->initGameManager(); }, 0},
    };
    for (const Case& c : cases) {
        const int before = store().getFlushCount();
        c.write();
        EXPECT_EQ(store().getFlushCount() - before, c.flushes) << c.what;
    }
}

TEST_F(GameManagerSettingsTest, BalancesSaturateInsteadOfWrapping) {
    // INT_MAX - 1 plus 5 does not fit in an int, and signed overflow is undefined, so the sum must
    // stop at the limit. The coin half checks the lower end.
    manager()->setGem(INT_MAX - 1);
    manager()->addGem(5);
    EXPECT_EQ(manager()->getGem(), INT_MAX);
    manager()->setCoin(INT_MIN + 1);
    manager()->addCoin(-5);
    EXPECT_EQ(manager()->getCoin(), INT_MIN);
}

TEST_F(GameManagerSettingsTest, OfferWallPaysOnlyPositiveGrants) {
    testsupport::LogCapture log;
    manager()->rewardTapjoy(7);
    EXPECT_EQ(manager()->getGem(), 37);
    const int flushes = store().getFlushCount();
    manager()->rewardTapjoy(0);
    manager()->rewardTapjoy(-100);
    EXPECT_EQ(manager()->getGem(), 37);
    EXPECT_EQ(store().getFlushCount(), flushes);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(GameManagerSettingsTest, GemsForCoinsRoundUp) {
    // A started hundred costs a whole gem: 150 coins give 2, and so do 200. The INT_MAX row gives
    // 21474837 and catches a formula that adds 99 before dividing, since that sum would overflow.
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {1, 1},   {99, 1},   {100, 1},     {150, 2},
                                                    {199, 2}, {200, 2}, {-150, 0}, {INT_MAX, 21474837}};
    for (const auto& [coins, gems] : cases) EXPECT_EQ(GameManager::getGemForCoin(coins), gems) << coins;
}

TEST_F(GameManagerSettingsTest, LoadedDataIsStoredAsBoolOrLeadingDigits) {
    manager()->setLoadedData("flag", "false");
    manager()->setLoadedData("on", "true");
    EXPECT_FALSE(store().getBoolForKey("flag", true));
    EXPECT_TRUE(store().getBoolForKey("on", false));
    // Leading blanks and a sign are accepted, and reading stops at the first other character.
    // "TRUE" is not taken as a boolean but as text without digits, hence 0. Too large a number
    // ends at INT_MAX.
    const std::vector<std::pair<std::string, int>> numbers = {
        {"12abc", 12}, {"  -7x", -7}, {"abc", 0}, {"", 0}, {"TRUE", 0}, {"99999999999", INT_MAX}};
    for (const auto& [text, value] : numbers) {
        manager()->setLoadedData("n", text);
        EXPECT_EQ(store().getIntegerForKey("n", -1), value) << text;
    }
}

TEST_F(GameManagerSettingsTest, EveryLaunchRewritesTheEightGoals) {
    // The -3 marks all ten ids, so a goal that initAchievement leaves alone still shows it
    // afterwards: ids 7 and 8. The others are overwritten although a value was already stored.
    for (int id = 0; id < 10; ++id) store().setIntegerForKey("Achievement_goal" + std::to_string(id), -3);
    manager()->initAchievement();
    const int expected[10] = {20, 1, 1, 10000, 5000, 20, 10, -3, -3, 1};
    for (int id = 0; id < 10; ++id) EXPECT_EQ(manager()->getAchievementGoalCount(id), expected[id]) << id;
}

TEST_F(GameManagerSettingsTest, AchievementReportsOnlyTheCrossing) {
    manager()->setAchievementGoal(0, 20);
    // With a goal of 20, 5 stays below, and 25 crosses it and is stored as 20, because the count
    // is capped at the goal. The later 30 starts from a count already at the goal, so it returns
    // false.
    EXPECT_FALSE(manager()->setAchievement(0, 5));
    EXPECT_EQ(manager()->getAchievementCurrentCount(0), 5);
    EXPECT_TRUE(manager()->setAchievement(0, 25));
    EXPECT_EQ(manager()->getAchievementCurrentCount(0), 20);
    EXPECT_FALSE(manager()->setAchievement(0, 30));
    // An id with no goal is complete from the start, so no call crosses it.
    EXPECT_FALSE(manager()->setAchievement(7, 0));
    EXPECT_FALSE(manager()->setAchievement(7, 4));
    EXPECT_EQ(manager()->getAchievementCurrentCount(7), 0);
    EXPECT_EQ(manager()->getAchievementId(3), "achievementID");
}

TEST_F(GameManagerSettingsTest, LaunchReadsVolumesWritesThemBackAndResetsPushes) {
    engine::RecordingJavaSide java("org/marrowquill/game/AppActivity");
    // Sound is stored as 0 and music is not stored at all. The launch must keep that 0 rather than
    // take it for a missing value, and fill in 1 for music.
    store().setFloatForKey("SoundVolumn", 0.0f);
    manager()->initGameManager();
    EXPECT_FLOAT_EQ(manager()->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(manager()->soundVolume, 0.0f);
    EXPECT_TRUE(store().hasKey("MusicVolumn"));
    EXPECT_FLOAT_EQ(store().getFloatForKey("MusicVolumn"), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getEffectsVolume(), 0.0f);
    EXPECT_EQ(java.calls().count("resetPushNotification"), 1u);
    EXPECT_EQ(manager()->getAchievementGoalCount(3), 10000);
}

TEST_F(GameManagerSettingsTest, QuestsOfTheLeastWorld) {
    engine::RefPtr<StandInWorld> world(StandInWorld::create());
    // Quests 7 and 12 lie past the individual goals and get their own number as the goal.
    const std::vector<std::pair<int, int>> goals = {{0, 5}, {1, 1}, {2, 10}, {3, 1000}, {4, 5},
                                                    {5, 5}, {6, 1}, {7, 7}, {12, 12}};
    for (const auto& [quest, goal] : goals) EXPECT_EQ(world->getQuestMaxCount(quest), goal) << quest;
    const int flushes = store().getFlushCount();
    // 4000 is above the goal of 1000 and is still stored as given, so the setter neither caps the
    // progress nor commits it.
    world->setQuestProgress(3, 4000);
    EXPECT_EQ(store().getIntegerForKey("quest progress 3"), 4000);
    EXPECT_EQ(world->getQuestProgress(3), 4000);
    EXPECT_EQ(world->getQuestProgress(2), 0);
    EXPECT_EQ(store().getFlushCount(), flushes);
}

// The background handler writes the session's keys and flushes; exiting goes through it before ending.
class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        endedBeforeSaving = engine::Director::getInstance()->isEnded();
        engine::KeyValueStore::getInstance().setIntegerForKey(scenekeys::kLastPausedTime, 1234);
        engine::KeyValueStore::getInstance().flush();
    }
    void applicationWillEnterForeground() override {}
    // Starts as true so that the test also fails when the background handler never runs.
    bool endedBeforeSaving = true;
};

TEST_F(GameManagerSettingsTest, ExitSavesAsTheBackgroundDoesThenEnds) {
    // Nothing commits this write here, so it reaches the file only if the exit path flushes.
    store().setIntegerForKey(scenekeys::kLife, 5);
    {
        RecordingApplication app;
        manager()->exitGame();
        EXPECT_FALSE(app.endedBeforeSaving);
    }
    EXPECT_TRUE(director->isEnded());
    // Opening the file a second time reads what was committed, not what the running store instance
    // holds in memory.
    EXPECT_EQ(engine::KeyValueStore::open(storePath)->getIntegerForKey(scenekeys::kLife), 5);
    EXPECT_EQ(engine::KeyValueStore::open(storePath)->getIntegerForKey(scenekeys::kLastPausedTime), 1234);
}

TEST_F(GameManagerSettingsTest, ExitWithoutAnApplicationStillFlushes) {
    store().setIntegerForKey(scenekeys::kLife, 9);
    const int flushes = store().getFlushCount();
    manager()->exitGame();
    EXPECT_EQ(store().getFlushCount(), flushes + 1);
    EXPECT_TRUE(director->isEnded());
}

}  // namespace
