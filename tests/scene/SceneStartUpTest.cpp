/*
 * Builds the main scene from a prepared store and checks what start-up made of it: life, tutorial,
 * animals, protection, rain, attendance and timers. The store is read while buildScene() runs, so
 * a test writes its keys first and then inspects world, the store and the captured log. Tests with
 * several cases call reinstall() between them, so that one case's keys don't reach the next.
 * AbsurdStoreTest adds tables of extreme values, and startsAndPlays() takes such a case through a
 * start, a tap on the field and two seconds of frames.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "animals/AnimalKeys.h"
#include "economy/AmountSteps.h"
#include "economy/PlantRules.h"
#include "economy/SkillRules.h"
#include "economy/StoredLevel.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HerdRecords.h"

namespace {

using testsupport::GameTest;

// Fixture for starts from a prepared store. It leaves buildScene() to the tests, because a scene
// built in SetUp() would have read the store before a test could fill it.
class SceneStartUpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // unlocked() asks the play service that hangs off sdk, so sdk is initialised here, ahead
        // of the scene whose attendance count can unlock achievements.
        sdk->init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
    }
    // Cast to int because the stored times it is compared with or written to are int keys.
    int now() const { return static_cast<int>(engine::Clock::seconds()); }
    // Takes the game's own achievement code, such as 100, and translates it to the play service's
    // id before asking. It reports what the service holds, not the counter in the store.
    bool unlocked(int code) const {
        return sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code));
    }
};

// Nothing is written before the build, so this is the path with no prologue flag.
TEST_F(SceneStartUpTest, AFreshInstallShowsThePrologueAndWaitsWithTheLoop) {
    buildScene();
    ASSERT_TRUE(world->initDone);
    EXPECT_EQ(director->getRunningScene()->getChildByName("world"), world);
    EXPECT_EQ(manager()->getWorld(), world);
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "0");
    EXPECT_TRUE(world->fieldAnimals.empty());
    // The prologue counts as seen at once, so a game closed during it starts normally next time.
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kPrologueDone, false));
    // Of the three updates checked here gameUpdate alone is held back; moveUpdate and updateQuest
    // already run behind the prologue.
    EXPECT_FALSE(world->isScheduled("gameUpdate"));
    EXPECT_TRUE(world->isScheduled("moveUpdate"));
    EXPECT_TRUE(world->isScheduled("updateQuest"));
    EXPECT_FALSE(world->tutorialActive);
    // Every long-lived number exists from the start, prices included.
    for (BigNum* number : {world->theLife, world->lifePerSecond, world->tapReward, world->absentReward,
                           world->treeUpgradePrice, world->nextAnimalPrice}) {
        // An assert rather than an expect, so the first missing number ends the test.
        ASSERT_NE(number, nullptr);
    }
    EXPECT_TRUE(logged("init done"));
}

// The counterpart of the fresh install: with the prologue behind the player, gameUpdate is
// scheduled during the build itself.
TEST_F(SceneStartUpTest, ALaterStartLoadsTheLifeAndStartsTheLoop) {
    returningPlayer();
    // Groups of three digits, lowest first: "12.345" is 345,012, not 12,345.
    store().setStringForKey(scenekeys::kLife, "12.345");
    buildScene();
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "12.345");
    EXPECT_TRUE(world->isScheduled("gameUpdate"));
    EXPECT_FALSE(world->tutorialActive);
}

// The prologue flag is set without the tutorial flag, which is the state of a player who left
// between the two. returningPlayer() is not used because the later-start test shows no tutorial
// after it.
TEST_F(SceneStartUpTest, AnUnfinishedTutorialIsArmedAndTheFieldStandsByOrientation) {
    store().setBoolForKey(scenekeys::kPrologueDone, true);
    buildScene();
    // Armed at step -1, so the first frame already shows step 0.
    EXPECT_TRUE(world->tutorialActive);
    EXPECT_FALSE(world->tutorialGoalMet);
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_TAP);
    EXPECT_NE(world->tutorialNode, nullptr);
    EXPECT_EQ(world->fieldView->getPosition(), engine::Vec2(kWidth / 2, 0));

    // fieldStartY() takes the visibility of this button as the sign that the panel is folded, so
    // the cases below fold and unfold by showing and hiding it.
    engine::Node* unfold = engine::ui::findByPath(world->mainLayout, "btnAppear");
    ASSERT_NE(unfold, nullptr);
    // Folding matters in portrait alone: there the field starts at 584 with the panel open and at
    // 420 with it folded, while landscape gives 0 both ways.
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

// The first argument of addHerdRecord() ends up in the name and tag, while ids are handed out in
// the order of the calls. The three records therefore get ids 0, 1 and 2, and the protected one
// keeps id 1 although it is not on the field. That is why "animal_7" is expected with animalId 2.
TEST_F(SceneStartUpTest, FieldAnimalsComeBackInIdOrder) {
    returningPlayer();
    testsupport::addHerdRecord(2, AREA_FIELD);
    testsupport::addHerdRecord(5, AREA_PROTECTED);  // not on the field
    testsupport::addHerdRecord(7, AREA_FIELD);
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
    // Restoring leaves the last animal put on the field as the selected one.
    EXPECT_EQ(world->selectedNode, second);
    // Each stands in one of its first walk areas.
    for (Character* animal : {first, second}) {
        const engine::Vec2 p = animal->getPosition();
        EXPECT_TRUE(animal->walkArea[0].containsPoint(p) || animal->walkArea[3].containsPoint(p)) << p.x << "," << p.y;
    }
}

// The id count bounds the restore loop, so a count of 2,000,000,000 has to be cut to
// MAX_RESTORED_ANIMAL_IDS, with a log line telling of it.
TEST_F(SceneStartUpTest, ACorruptIdCountDoesNotHangTheStartUp) {
    returningPlayer();
    // Every id up to the cap was put away but two; past the cap nothing is read.
    for (int id = 0; id < HelloWorldScene::MAX_RESTORED_ANIMAL_IDS; ++id) {
        store().setIntegerForKey(animalkeys::areaForId(id), -1);
    }
    store().setIntegerForKey(animalkeys::areaForId(3), 0);
    // The last id under the cap still comes back. Together with id 3 it makes the two animals
    // expected, so a cap that stopped one id early would show as a count of 1.
    store().setIntegerForKey(animalkeys::areaForId(HelloWorldScene::MAX_RESTORED_ANIMAL_IDS - 1), 0);
    store().setIntegerForKey(animalkeys::kNextId, 2'000'000'000);
    buildScene();
    EXPECT_TRUE(world->initDone);
    EXPECT_EQ(world->fieldAnimals.size(), 2u);
    EXPECT_TRUE(logged("only the first"));
}

// A damaged or edited store can hold any value under any key. Whatever it holds, the game starts, a tap on the
// field pays and frames run; the start-up's time is measured in bench/startup.cpp.
class AbsurdStoreTest : public SceneStartUpTest {
protected:
    // One row of a table: prepare writes the damaged value, and check and logLine may be null. A
    // null logLine asserts nothing, so such a row does not claim that the log stays silent.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void(HelloWorldScene*)> check;  // what the value reads as, when it is worth saying
        const char* logLine;                          // the line that tells of it, if any
    };
    // Returns the write instead of doing it, because the table is built before startsAndPlays()
    // calls reinstall(). Key and value are captured by copy, since the lambda outlives the
    // parameters.
    static std::function<void()> storeInt(const std::string& key, int value) {
        return [key, value] { store().setIntegerForKey(key, value); };
    }
    // Also used to put text under a key that is read as a number, such as "lots" for the tree
    // level.
    static std::function<void()> storeText(const std::string& key, const std::string& value) {
        return [key, value] { store().setStringForKey(key, value); };
    }
    // Skill use times are doubles, so values like 1e300, far outside the int range, can be stored
    // here.
    static std::function<void()> storeDouble(const std::string& key, double value) {
        return [key, value] { store().setDoubleForKey(key, value); };
    }

    // The order matters: reinstall() first, then returningPlayer() so that no prologue holds back
    // gameUpdate, then prepare() so that the case's value wins where both write the same key. A
    // failed assert in here leaves this function only, and the caller's loop goes on to the next
    // case.
    void startsAndPlays(const Case& c) {
        SCOPED_TRACE(c.what);
        reinstall();
        returningPlayer();
        c.prepare();
        // Cleared after prepare() and before the build, so a matching line must come from this
        // start.
        log.lines.clear();
        buildScene();
        ASSERT_TRUE(world->initDone);
        EXPECT_TRUE(world->isScheduled("gameUpdate"));
        if (c.check) c.check(world);
        if (c.logLine) {
            EXPECT_TRUE(logged(c.logLine)) << c.logLine;
        }

        world->mainLayout->setVisible(false);  // the lists over the field
        // A popup opened by the start would otherwise take the tap meant for the field.
        if (world->popupFirst) world->closePopup();
        // A copy, not the pointer: the tap changes the number behind theLife in place.
        const BigNum before = *world->theLife;
        tapAt(engine::Vec2(400, 400));
        BigNum gained = *world->theLife;
        gained.subtractNum(before);
        // At least the reward, not exactly the reward. A reward of 0 would be covered by any gain,
        // which is why the next line rules it out.
        EXPECT_TRUE(economy::covers(gained, *world->tapReward)) << gained.getFullNumberStringByDotSplit();
        EXPECT_NE(world->tapReward->getFullNumberStringByDotSplit(), "0");
        // Frames after the tap reach values that the start reads without trouble but the running
        // updates calculate with.
        stepSeconds(2);
        EXPECT_TRUE(world->isScheduled("gameUpdate"));
    }
};

// The cap is applied when a level is read: the checks go through the getters, where 2147483647 and
// 400000 both give 10000 and negative numbers give 0. Bonus levels have a lower cap of 400. Text
// that is no number reads as 0.
TEST_F(AbsurdStoreTest, LevelsBeyondTheRulesAreHeldAtTheHighestAndNegativeOnesReadAsZero) {
    const Case cases[] = {
        {"tree at the int limit", storeInt(scenekeys::kTreeLevel, INT_MAX),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getMainTreeLevel(), economy::kHighestLevel); },
         "stored level Taplevel is 2147483647: it reads as 10000"},
        {"tree at 400,000", storeInt(scenekeys::kTreeLevel, 400000),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getMainTreeLevel(), economy::kHighestLevel); }, "stored level Taplevel is 400000"},
        {"tree negative", storeInt(scenekeys::kTreeLevel, INT_MIN),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getMainTreeLevel(), 0); }, "stored level Taplevel is -2147483648"},
        {"tree not a number", storeText(scenekeys::kTreeLevel, "lots"),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getMainTreeLevel(), 0); }, nullptr},
        {"tree bonus at a million", storeInt(scenekeys::kTreeBonusLevel, 1000000),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getMainTreeBonusLevel(), economy::kHighestBonusLevel); },
         "stored level maintree_bonus_level is 1000000: it reads as 400"},
        {"every plant at the int limit",
         [] {
             // Levels and bonus levels of the whole row of plants are set. The check looks at
             // plant 0 and plant 13, and the log line names plant 13, so holding back just the
             // first plant's level would not pass.
             for (int k = 0; k < economy::kPlantCount; ++k) {
                 store().setBoolForKey(scenekeys::plantUnlocked(k), true);
                 store().setIntegerForKey(scenekeys::plantLevel(k), INT_MAX);
                 store().setIntegerForKey(scenekeys::plantBonusLevel(k), INT_MAX);
             }
         },
         [](HelloWorldScene* w) {
             EXPECT_EQ(w->getSanhoLevel(0), economy::kHighestLevel);
             EXPECT_EQ(w->getSanhoBonusLevel(13), economy::kHighestBonusLevel);
         },
         "stored level SanhoLevel13 is 2147483647"},
        {"a plant negative", storeInt(scenekeys::plantLevel(0), -7),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getSanhoLevel(0), 0); },
         "stored level SanhoLevel0 is -7: it reads as 0"},
        {"skills at the int limit",
         [] {
             // The persist time checked below grows by a minute a level: held at 10000 it is
             // (10000 + 3) * 60 = 600,180 seconds, which fits an int. The unheld level times 60
             // would not.
             for (const char* key : {scenekeys::kAutoTapLevel, scenekeys::kBigTapLevel, scenekeys::kBuffLevel,
                                     scenekeys::kTapBuffLevel}) {
                 store().setIntegerForKey(key, INT_MAX);
             }
         },
         [](HelloWorldScene* w) { EXPECT_EQ(w->getSkillPersistTime(0), (economy::kHighestLevel + 3) * 60); },
         "stored level AutoTapLevel is 2147483647"},
        {"quest tap buff at the int limit", storeInt(scenekeys::kQuestTapBuffLevel, INT_MAX),
         [](HelloWorldScene* w) { EXPECT_EQ(w->getQuestTapBuffLevel(), economy::kHighestBonusLevel); },
         "stored level QuestTapBuffLevel is 2147483647: it reads as 400"},
    };
    for (const Case& c : cases) startsAndPlays(c);
}

// The count and the animal records are separate keys, so a huge count can stand over an empty
// herd. A count of exactly 100,000 equals the cap, so no log line is expected for it.
TEST_F(AbsurdStoreTest, AnIdCountWithoutAnimalsBehindItCostsNothing) {
    const auto noAnimal = [](HelloWorldScene* w) { EXPECT_TRUE(w->fieldAnimals.empty()); };
    const Case cases[] = {
        {"the int limit", storeInt(animalkeys::kNextId, INT_MAX), noAnimal, "only the first 100000 are restored"},
        {"100,000", storeInt(animalkeys::kNextId, 100000), noAnimal, nullptr},
        {"negative", storeInt(animalkeys::kNextId, -5), noAnimal, nullptr},
        {"not a number", storeText(animalkeys::kNextId, "many"), noAnimal, nullptr},
        {"two animals far apart",
         [] {
             store().setIntegerForKey(animalkeys::kNextId, INT_MAX);
             // Both ids lie under the cap of 100,000, with a wide gap of ids that have no record
             // between them.
             for (int id : {7, 99998}) {
                 store().setIntegerForKey(animalkeys::indexForId(id), 2);
                 store().setIntegerForKey(animalkeys::areaForId(id), 0);
             }
             // Read as a number, 007 is 7, an id already on the field; the count of 2 below shows
             // that it adds no second animal.
             store().setIntegerForKey(animalkeys::kAreaForIdPrefix + "007", 0);  // not an id the game writes
             // Ids start at 0, so the last one under the cap is 99,999 and this is the first one
             // beyond it.
             store().setIntegerForKey(animalkeys::areaForId(100000), 0);  // past the cap
         },
         [](HelloWorldScene* w) {
             // Guards the at() calls below: on a wrong count the assert leaves the lambda before
             // they run.
             ASSERT_EQ(w->fieldAnimals.size(), 2u);
             EXPECT_EQ(w->fieldAnimals.at(0)->animalId, 7);
             EXPECT_EQ(w->fieldAnimals.at(1)->animalId, 99998);
             EXPECT_EQ(w->getTotalAnimalCountThatIHave(), 2);
         },
         nullptr},
    };
    for (const Case& c : cases) startsAndPlays(c);
}

// These rows carry no check and no log line; what they prove is that the start, the paying tap and
// the frames in startsAndPlays() get through. The limits are chosen for the arithmetic on times:
// the present minus INT_MIN, for one, does not fit an int.
TEST_F(AbsurdStoreTest, TimesFromTheFarPastOrFutureStartTheGame) {
    const Case cases[] = {
        {"skills used in the far future", storeDouble(scenekeys::kSkillUseTimes[economy::SKILL_AUTO_TAP], 1e300),
         nullptr, nullptr},
        {"a buff used in the far past", storeDouble(scenekeys::kSkillUseTimes[economy::SKILL_BUFF], -1e300), nullptr,
         nullptr},
        {"a skill used at NaN", storeText(scenekeys::kSkillUseTimes[economy::SKILL_BIG_TAP], "nan"), nullptr,
         nullptr},
        {"paused at the int limit", storeInt(scenekeys::kLastPausedTime, INT_MAX), nullptr, nullptr},
        {"paused at the lowest int", storeInt(scenekeys::kLastPausedTime, INT_MIN), nullptr, nullptr},
        {"protection and rain to the int limit",
         [] {
             store().setIntegerForKey(scenekeys::kOdinEndTime, INT_MAX);
             store().setIntegerForKey(scenekeys::kRainingEndTime, INT_MAX);
         },
         nullptr, nullptr},
        {"attack checks at both limits", storeInt(scenekeys::kLastAttackCheckTime, INT_MIN), nullptr, nullptr},
        {"attack check at the int limit", storeInt(scenekeys::kLastAttackCheckTime, INT_MAX), nullptr, nullptr},
        {"play time and attendance at the limits",
         [] {
             store().setIntegerForKey(scenekeys::kTotalPlayTime, INT_MAX);
             store().setIntegerForKey(scenekeys::kAttendDay, INT_MIN);
         },
         nullptr, nullptr},
    };
    for (const Case& c : cases) startsAndPlays(c);
}

// One negative group makes the whole life 0, wherever it stands: "5.-3" does not keep its 5. An
// oversized group is carried upward instead. In "7.2147483647" the second group keeps 647 and
// passes on 2147483, which leaves 483, then 147, then 2, giving "7.647.483.147.2".
TEST_F(AbsurdStoreTest, ALifeOfNegativeOrOversizedGroupsIsMadeSound) {
    const auto life = [](const char* expected) {
        // Capturing the bare pointer is enough, as the expected texts are string literals and last
        // as long as the program.
        return [expected](HelloWorldScene* w) { EXPECT_EQ(w->theLife->getFullNumberStringByDotSplit(), expected); };
    };
    const Case cases[] = {
        {"negative", storeText(scenekeys::kLife, "-5"), life("0"),
         "the stored life has a negative group: it reads as 0"},
        {"mixed in sign", storeText(scenekeys::kLife, "5.-3"), life("0"), "the stored life has a negative group"},
        {"mixed the other way", storeText(scenekeys::kLife, "-5.3"), life("0"),
         "the stored life has a negative group"},
        {"an oversized group", storeText(scenekeys::kLife, "5000"), life("0.5"),
         "the stored life has a group above 999: it reads as 5.000k"},
        {"a group at the int limit", storeText(scenekeys::kLife, "7.2147483647"), life("7.647.483.147.2"),
         "the stored life has a group above 999"},
        {"not a number", storeText(scenekeys::kLife, "x.y"), nullptr, nullptr},
    };
    for (const Case& c : cases) startsAndPlays(c);

    // The carried life buys what it covers: 5,000 pays for the first plant (1,712).
    reinstall();
    returningPlayer();
    store().setStringForKey(scenekeys::kLife, "5000");
    buildScene();
    // The price, 1,712, has a lowest group of 712 against the life's 0, so the comparison has to
    // be decided by the higher group, 5 against 1.
    EXPECT_TRUE(economy::covers(*world->theLife, world->getUpgradeSanhoPrice(0, 1)));
}

// An end time equal to the present counts as over, and one second more counts as running. The two
// middle cases turn on one effect without the other, so neither can depend on its neighbour.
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
        // Stored as absolute end times, so time spent outside the game counts against them.
        store().setIntegerForKey(scenekeys::kOdinEndTime, now() + c.odinFromNow);
        store().setIntegerForKey(scenekeys::kRainingEndTime, now() + c.rainFromNow);
        buildScene();
        EXPECT_EQ(world->protectionIcon != nullptr, c.protection);
        EXPECT_EQ(world->protectionTimeLabel != nullptr, c.protection);
        EXPECT_EQ(world->isRaining, c.rain);
        EXPECT_EQ(world->rainIcon != nullptr, c.rain);
        EXPECT_EQ(world->isScheduled("raining"), c.rain);
        if (c.protection) {
            EXPECT_EQ(world->protectionIcon->getParent(), world);
            // Protection and rain have fixed places below the capture button, 80 and 190 down.
            // Rain keeps its own even when it comes alone, as in the third case.
            EXPECT_EQ(world->protectionIcon->getPosition(),
                      world->captureButton->getPosition() + engine::Vec2(0, -80));
        }
        if (c.rain) {
            EXPECT_EQ(world->rainIcon->getPosition(), world->captureButton->getPosition() + engine::Vec2(0, -190));
            // The label shows end minus present, so this match needs the clock to stay within the
            // same second from the write above to here.
            EXPECT_EQ(world->rainTimeLabel->getString(), GameManager::getTimeLeftInString(c.rainFromNow));
        }
    }
}

// Several achievements count the same attendance, each in its own counter. The start adds the
// first day, taking 100 from 1 to 2 and 101 from 5 to 6; the next day brings them to 3 and 7,
// where both are unlocked. Counter 103 starts from nothing and reaches 2.
TEST_F(SceneStartUpTest, AttendanceCountsOnePerEpochDay) {
    returningPlayer();
    store().setIntegerForKey(scenekeys::achievementCurrent(100), 1);
    store().setIntegerForKey(scenekeys::achievementCurrent(101), 5);
    buildScene();
    // Whole days since the epoch, by integer division. Advancing the clock by 86400 therefore
    // moves to the next day number whatever the hour.
    const int today = now() / 86400;
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kAttendDay, 0), today);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(100), 0), 2);
    EXPECT_FALSE(unlocked(100));  // 2 days is short of 3

    world->countAttendance();  // the same day again
    // kAttendDay already holds today's number, so the repeated call leaves the counter alone.
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(100), 0), 2);

    engine::Clock::advance(86400);
    world->countAttendance();
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(100), 0), 3);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(101), 0), 7);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementCurrent(103), 0), 2);
    EXPECT_TRUE(unlocked(100));
    EXPECT_TRUE(unlocked(101));
    // 102 was given no head start, and two counted days do not unlock it.
    EXPECT_FALSE(unlocked(102));
}

TEST_F(SceneStartUpTest, TheLabelPoolIsMadeButNotShown) {
    buildScene();
    ASSERT_EQ(world->labelPool.size(), 10u);
    EXPECT_EQ(world->labelPoolSize, 10);
    EXPECT_EQ(world->labelPoolCursor, 0);
    // With no parent a pooled label is outside the scene tree and is not drawn.
    for (engine::Label* label : world->labelPool) EXPECT_EQ(label->getParent(), nullptr);
}

// 1000 taps finish the quest and 999 do not. The values are compared before further frames are
// stepped, since the quest reset of a first day starts the tap count again.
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

// Checked half a second either side of the minute, at 59.5 and 60.5 seconds, so the rounding of
// frame times can't tip the result. updateQuest is still scheduled afterwards, which shows that
// just the one timer was dropped.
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
    // Counts matches instead of stopping at the first, so a message shown twice would fail as
    // well.
    auto showing = [&] {
        int count = 0;
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == "saved to the cloud") ++count;
        }
        return count;
    };
    // At 60 frames a second five frames are 0.083 s, short of the delay, and the two further ones
    // make 0.117 s, just past it.
    step(5);
    EXPECT_EQ(showing(), 0);
    step(2);
    EXPECT_EQ(showing(), 1);
}

}  // namespace
