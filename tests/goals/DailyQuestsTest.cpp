// Daily quests: the reset by the day number, progress up to the goal, the panel's rows and button, and claims
// that pay once through the flying icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "goals/DailyQuestIndex.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::ui::Button;
using engine::ui::findByPath;

// The day number is the count of whole days in the clock's seconds, the same division the quests'
// reset goes by.
constexpr int kDay = static_cast<int>(testsupport::HeadlessGame::kStartTime / 86400);
// Indexed by quest number, so the order matters: the tap quest is number 3 with a goal of 1000,
// and the last quest is number 6 with a goal of 1.
constexpr int kGoals[] = {5, 1, 10, 1000, 5, 5, 1};

class DailyQuestsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        // Stored before the scene is built, so that its checks find the current day and don't
        // clear what a test sets up.
        store().setIntegerForKey(scenekeys::kLastPlayDay, kDay);
        buildScene();
    }
    // The tap quest's count in memory too: opening the panel stores it.
    void completeQuests(std::initializer_list<int> quests) {
        for (int quest : quests) world->setQuestProgress(quest, kGoals[quest]);
        if (std::count(quests.begin(), quests.end(), QUEST_TAP)) world->tapQuestCount = kGoals[QUEST_TAP];
    }
    // The row is found by the quest's number inside the open panel, so openPanel has to come
    // first.
    Button* getButton(int quest) const {
        return findByPath<Button>(world->dailyQuestPopup, "scrollView/lblQuest_" + std::to_string(quest) + "/btnGet");
    }
    std::string rowText(int quest) const {
        return findByPath<engine::ui::Text>(world->dailyQuestPopup, "scrollView/lblQuest_" + std::to_string(quest))
            ->getString();
    }
    bool redDot() const { return world->dailyQuestButton->getChildByName("redBean")->isVisible(); }
    void openPanel() {
        world->onDailyQuestClick(nullptr);
        ASSERT_NE(world->dailyQuestPopup, nullptr);
    }
};

// The reset compares day numbers for being different, not for being later, so a clock set back
// clears the quests as well. Time passing within the same day changes nothing.
TEST_F(DailyQuestsTest, TheQuestsStartAgainOnEveryOtherDayNumberTheClockGives) {
    struct Case {
        const char* what;
        double secondsFromStart;
        bool reset;
    };
    const Case cases[] = {
        {"later the same day", 3600, false},
        {"the next day", 86400, true},
        {"the clock set back a day", -86400, true},
        {"the last second of the day before", -(kStartTime % 86400) - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Clock::set(static_cast<double>(kStartTime));
        // The case before left the clock on another day. This call lets the reset for the start
        // day happen now, before the case writes the progress it wants to see kept or cleared.
        world->updateQuest(0);
        store().setIntegerForKey(scenekeys::kLastPlayDay, kDay);
        for (int quest = 0; quest < HelloWorldScene::DAILY_QUEST_COUNT; ++quest) {
            world->setQuestProgress(quest, 1);
            world->setQuestRewardReceived(quest, true);
        }
        world->tapQuestCount = 1000;
        world->tapQuestDone = true;

        engine::Clock::set(static_cast<double>(kStartTime) + c.secondsFromStart);
        world->updateQuest(0);
        for (int quest = 0; quest < HelloWorldScene::DAILY_QUEST_COUNT; ++quest) {
            EXPECT_EQ(world->getQuestProgress(quest), c.reset ? 0 : 1) << quest;
            EXPECT_EQ(world->isQuestRewardReceived(quest), !c.reset) << quest;
        }
        // The stored day must follow the clock in either direction, or the next check would reset
        // the quests again.
        EXPECT_EQ(store().getIntegerForKey(scenekeys::kLastPlayDay, 0),
                  static_cast<int>((kStartTime + static_cast<std::int64_t>(c.secondsFromStart)) / 86400));
        // A tap count carried over would complete the tap quest of the new day without a tap.
        EXPECT_EQ(world->tapQuestCount, c.reset ? 0 : 1000);
        EXPECT_EQ(world->tapQuestDone, !c.reset);
    }
}

// A stored day of 0 stands for a first start and differs from the current day, so it leads to the
// same reset. The test doesn't call updateQuest but waits for the scene's own timer to do it.
TEST_F(DailyQuestsTest, AFirstStartClearsEveryQuestAndStoresTheDay) {
    store().setIntegerForKey(scenekeys::kLastPlayDay, 0);
    world->setQuestProgress(QUEST_USE_SKILL, 4);
    stepSeconds(2.2f);  // the scheduled check
    EXPECT_EQ(world->getQuestProgress(QUEST_USE_SKILL), 0);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kLastPlayDay, 0), kDay);
}

TEST_F(DailyQuestsTest, ProgressStopsAtTheGoalAndRefreshesOnlyAnOpenPanelThatChanged) {
    world->setQuestProgress(QUEST_UPGRADE_PLANT, 3);
    // 3 and 100 would make 103, and the stored value stops at the goal of 10.
    world->addQuestProgress(QUEST_UPGRADE_PLANT, 100);
    EXPECT_EQ(world->getQuestProgress(QUEST_UPGRADE_PLANT), 10);

    openPanel();
    // Writes the store without redrawing the rows, so the open panel goes on showing 0/5. That
    // stale row is how the next lines tell whether a refresh took place.
    world->setQuestProgress(QUEST_USE_SKILL, 1);
    world->addQuestProgress(QUEST_UPGRADE_PLANT, 1);  // at its goal: nothing, not even the rows
    EXPECT_EQ(rowText(QUEST_USE_SKILL), manager()->getText("daily quest 5") + " (0/5)");
    world->addQuestProgress(QUEST_USE_SKILL, 1);
    // The stored 1 and the added 1 make 2, and since the progress changed the row is drawn again.
    EXPECT_EQ(rowText(QUEST_USE_SKILL), manager()->getText("daily quest 5") + " (2/5)");
    EXPECT_EQ(world->getQuestMaxCount(9), 9);  // beyond the table a number is its own goal
}

TEST_F(DailyQuestsTest, TheButtonShowsWhetherAnyRewardWaitsButNotForTheLastQuestAlone) {
    world->updateQuest(0);
    EXPECT_EQ(world->dailyQuestButton->getNormalFile(), "daily_quest_off.png");
    EXPECT_FALSE(redDot());

    // One complete and unclaimed quest is enough for the alert picture and the red dot.
    completeQuests({QUEST_TAP});
    world->updateQuest(0);
    EXPECT_EQ(world->dailyQuestButton->getNormalFile(), "daily_quest_alert.png");
    EXPECT_TRUE(redDot());

    // Everything claimed but the last quest, which is complete now: it is claimed in the panel, unannounced.
    completeQuests({0, 1, 2, 4, 5});
    // The loop stops before the last quest, which stays unclaimed. The tap quest is complete from
    // the step above, so all six others are now both complete and claimed.
    for (int quest = 0; quest < QUEST_ALL; ++quest) world->setQuestRewardReceived(quest, true);
    world->updateQuest(0);
    EXPECT_FALSE(redDot());
    EXPECT_EQ(world->dailyQuestButton->getNormalFile(), "daily_quest_off.png");

    openPanel();
    EXPECT_EQ(world->dailyQuestButton->getNormalFile(), "daily_quest_on.png");
    EXPECT_TRUE(getButton(QUEST_ALL)->isEnabled());
    // The last quest's own count still reads 0 although its button is enabled, so its completion
    // comes from the other quests and not from that count.
    EXPECT_EQ(rowText(QUEST_ALL), manager()->getText("daily quest 6") + " (0/1)");
    // The same click closes an open panel, and the button goes back to the picture for its closed
    // state.
    world->onDailyQuestClick(nullptr);
    EXPECT_EQ(world->dailyQuestPopup, nullptr);
    EXPECT_EQ(world->dailyQuestButton->getNormalFile(), "daily_quest_off.png");
}

// The rows are, in order, incomplete, claimable and claimed. The first and the last are both
// disabled and grey, so it is the hidden icon and the "received" text that tell them apart.
TEST_F(DailyQuestsTest, TheRowsShowIncompleteClaimableAndClaimedQuests) {
    completeQuests({QUEST_CREATE_ANIMAL, QUEST_SHARE});
    world->setQuestProgress(QUEST_WATCH_VIDEO, 2);
    world->setQuestRewardReceived(QUEST_SHARE, true);
    openPanel();
    struct Row {
        int quest;
        bool enabled, iconShown, received;
        engine::Color3B tint;
    };
    const engine::Color3B grey(200, 200, 200);
    for (const Row& row : {Row{QUEST_WATCH_VIDEO, false, true, false, grey},
                           Row{QUEST_CREATE_ANIMAL, true, true, false, engine::Color3B::WHITE},
                           Row{QUEST_SHARE, false, false, true, grey}}) {
        SCOPED_TRACE(row.quest);
        Button* get = getButton(row.quest);
        EXPECT_EQ(get->isEnabled(), row.enabled);
        // The claim handler is handed nothing but the button, so the tag has to carry the quest's
        // number.
        EXPECT_EQ(get->getTag(), row.quest);
        for (const char* part : {"sptIcon", "lblCount"}) {
            EXPECT_EQ(get->getChildByName(part)->isVisible(), row.iconShown) << part;
            EXPECT_EQ(get->getChildByName(part)->getColor(), row.tint) << part;
        }
        auto* received = dynamic_cast<engine::ui::Text*>(get->getChildByName("lblGet"));
        EXPECT_EQ(received->isVisible(), row.received);
        if (row.received) {
            EXPECT_EQ(received->getString(), manager()->getText("received"));
        }
    }
    EXPECT_EQ(rowText(QUEST_WATCH_VIDEO), manager()->getText("daily quest 0") + " (2/5)");
    EXPECT_EQ(world->dailyQuestPopup->getPosition(), engine::Vec2(-42.27f, kHeight));
    EXPECT_FLOAT_EQ(world->dailyQuestPopup->getScale(), 1.3f);
}

// Taps are counted in memory and not written one by one. Opening the panel has to store the count
// before the rows are drawn, or the row would show an old number.
TEST_F(DailyQuestsTest, OpeningThePanelStoresTheTapsCountedInMemory) {
    world->tapQuestCount = 321;
    openPanel();
    EXPECT_EQ(world->getQuestProgress(QUEST_TAP), 321);
    EXPECT_EQ(rowText(QUEST_TAP), manager()->getText("daily quest 3") + " (321/1000)");
}

TEST_F(DailyQuestsTest, AClaimPaysIconByIconOnceAndADoubleClaimPaysNothing) {
    completeQuests({QUEST_USE_SKILL, QUEST_TAP});
    openPanel();
    const int gems = manager()->getGem();
    const int relics = world->getRelicPoint();
    ASSERT_TRUE(tap("world/Quest/scrollView/lblQuest_5/btnGet"));
    EXPECT_TRUE(world->isQuestRewardReceived(QUEST_USE_SKILL));
    EXPECT_FALSE(getButton(QUEST_USE_SKILL)->isEnabled());
    EXPECT_FALSE(tap("world/Quest/scrollView/lblQuest_5/btnGet"));  // disabled now
    // The handler is called directly here, so it must refuse by itself both a reward already
    // received and a quest that is not complete.
    world->onRecevieQuestRewardClick(getButton(QUEST_USE_SKILL));   // and a claim that gets past it anyway
    world->onRecevieQuestRewardClick(getButton(QUEST_WATCH_VIDEO)); // incomplete

    // 50 icons 0.05 s apart, each 1.2 s in flight: the last lands 3.65 s after the claim.
    stepSeconds(1.5f);
    // The icons that set out in the first 0.3 s have landed by now, around six of the 50 at one
    // gem each, so the balance lies strictly between nothing and the full reward.
    EXPECT_GT(manager()->getGem(), gems);
    EXPECT_LT(manager()->getGem(), gems + 50);
    // This makes 3.8 s since the claim, just past the 3.65 s of the last icon.
    stepSeconds(2.3f);
    EXPECT_EQ(manager()->getGem(), gems + 50);
    EXPECT_EQ(world->getRelicPoint(), relics);

    // Going to the background credits whatever is still flying, so a process killed there loses nothing.
    ASSERT_TRUE(tap("world/Quest/scrollView/lblQuest_3/btnGet"));
    world->settleFlyingIcons();
    EXPECT_EQ(world->getRelicPoint(), relics + 10);
    // Gives the flights time to end as usual. An icon that was settled early must not pay a second
    // time, so the relic points stay at 10 more.
    stepSeconds(2);
    EXPECT_EQ(world->getRelicPoint(), relics + 10);
    EXPECT_EQ(manager()->getGem(), gems + 50);
}

// A running draw blocks the button in both directions: a closed panel stays closed and an open one
// stays open.
TEST_F(DailyQuestsTest, TheButtonDoesNothingWhileADrawRuns) {
    world->creatingAnimal = true;
    world->onDailyQuestClick(nullptr);
    EXPECT_EQ(world->dailyQuestPopup, nullptr);
    world->creatingAnimal = false;
    openPanel();
    world->creatingAnimal = true;
    world->onDailyQuestClick(nullptr);
    EXPECT_NE(world->dailyQuestPopup, nullptr);
}

}  // namespace
