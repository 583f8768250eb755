/*
 * Checks the four skills of the main scene: auto tap (0), big tap (1), buff (2) and the reset (3).
 * A click stores the time of use and starts the effect; CheckSkillTime() then derives the button,
 * rings and label from that stored time and the clock. The running auto tap and buff are also
 * counted down frame by frame in autoTapTimeLeft and buffTimeLeft, so the tests cover where the
 * two ways of keeping time meet. Most tests use a scene that records effects instead of running
 * them, while others build the real scene or add a Java side that plays the reset's video.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animals/RelicKeys.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/TimeManager.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/DesktopJavaSide.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameTest;

class SkillsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
    }
    // Tests whose set-up the scene reads while building, such as relics in use, must write the
    // store before this call.
    void build() {
        // The effects and refreshes of other groups, recorded instead of run.
        scene = buildRecordingScene(
            testsupport::Watch().stub({"tap reward", "aurora", "rainbow", "wind", "sky", "quest window", "sparkles"}));
        ASSERT_NE(scene, nullptr);
        // Building makes recorded calls of its own; dropping them lets each test count from 0.
        scene->calls.clear();
    }
    static std::int64_t now() { return TimeManager::getInstance()->getCurrentTime(); }
    static void storeUse(int skill, std::int64_t at) {
        store().setDoubleForKey(scenekeys::kSkillUseTimes[skill], static_cast<double>(at));
    }
    static double storedUse(int skill) { return store().getDoubleForKey(scenekeys::kSkillUseTimes[skill], 0); }
    engine::ui::Button* button(int skill) const { return world->skillButtons.at(skill); }
    // Gives null if the child is absent or no text, and the callers use the result unchecked.
    engine::ui::Text* timeLabel(int skill) const {
        return dynamic_cast<engine::ui::Text*>(button(skill)->getChildByName("lblTime"));
    }
    // Replaces the amount worked out by the scene. It lasts because the "tap reward" refresh is
    // stubbed in build(), so even a buff click leaves it as set here.
    void setTapReward(int life) const {
        world->tapReward->resetNum();
        world->tapReward->addNum(life, 0);
    }

    // Null until build() runs, and it stays null in fixtures that call buildScene() instead; use
    // world there.
    testsupport::RecordingScene* scene = nullptr;
};

// Each row puts one skill at a chosen point of its use or rest. For the auto tap, 180 s on and
// 1800 s off, a use 1979 s ago leaves 1 s, and 1 x 100 / 1800 is cut to 0 percent. At 1980 s it is
// ready.
TEST_F(SkillsTest, TheCheckShowsEachSkillsStateFromItsStoredUse) {
    build();
    const struct {
        int skill;
        std::int64_t usedAgo;  // seconds before now; negative: the clock was set back before the use
        bool enabled;
        int opacity;
        bool ring, grayRing, label;
        int percent;
        const char* text;
    } cases[] = {
        {0, 90, false, 100, true, false, false, 50, "00:01:30"},       // auto tap running
        {0, 180, false, 200, false, true, true, 100, "00:30:00"},      // its rest begins
        {0, 1979, false, 200, false, true, true, 0, "00:00:01"},
        {0, 1980, true, 255, false, false, false, 0, "00:00:00"},      // ready again
        {1, 0, false, 200, false, true, true, 100, "01:00:00"},        // the big tap rests at once
        {1, -500, false, 200, false, true, true, 100, "01:00:00"},     // clock set back: no division by 0
        {2, -1000, false, 100, true, false, false, 100, "00:03:00"},   // clock set back: held to 180 s
        {2, 7379, false, 200, false, true, true, 0, "00:00:01"},
        {3, 899, false, 200, false, true, true, 0, "00:00:01"},
        {3, 900, true, 255, false, false, false, 0, "00:00:00"},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < HelloWorldScene::SKILL_COUNT; ++k) storeUse(k, 0);
        // Cleared with the stored uses so that nothing carries over from the row before. It also
        // shows that the check can fill these counters from the store alone.
        world->autoTapTimeLeft = world->buffTimeLeft = 0;
        storeUse(c.skill, now() - c.usedAgo);
        world->CheckSkillTime();
        const std::string where = "skill " + std::to_string(c.skill) + " used " + std::to_string(c.usedAgo) + " s ago";
        EXPECT_EQ(button(c.skill)->isEnabled(), c.enabled) << where;
        EXPECT_EQ(button(c.skill)->getOpacity(), c.opacity) << where;
        engine::ProgressTimer* ring = world->skillTimers.at(c.skill);
        engine::ProgressTimer* gray = world->skillTimersGray.at(c.skill);
        EXPECT_EQ(ring->isVisible(), c.ring) << where;
        EXPECT_EQ(gray->isVisible(), c.grayRing) << where;
        // The ready rows show no ring, so their percent is not compared.
        if (c.ring || c.grayRing) {
            EXPECT_EQ((c.ring ? ring : gray)->getPercentage(), c.percent) << where;
        }
        EXPECT_EQ(timeLabel(c.skill)->isVisible(), c.label) << where;
        // The text is kept up to date even while the label is hidden, as in the row of the running
        // auto tap.
        EXPECT_EQ(timeLabel(c.skill)->getString(), c.text) << where;
        if (c.skill == 0 && c.ring) {
            // 180 s less the 90 s since the stored use: the auto tap resumes with what is left of
            // it, not with a full length.
            EXPECT_EQ(world->autoTapTimeLeft, 90) << where;
        }
        if (c.skill == 2 && c.ring) {
            EXPECT_EQ(world->buffTimeLeft, 180) << where;
        }
    }
}

// Between checks the ring runs down smoothly. One second takes 99 / 7196, about 0.014 percent,
// which is more than the tolerance of 0.01, so a ring standing still at 99 would fail.
TEST_F(SkillsTest, ARingRunsDownWithOneProgressAtATime) {
    storeUse(2, now() - 180);  // the buff's two-hour rest begins
    build();
    engine::ProgressTimer* gray = world->skillTimersGray.at(2);
    for (int second = 0; second < 5; ++second) {
        world->CheckSkillTime();
        step(60);
    }
    // Five checks have each started a run-down. A single action shows that each took the place of
    // the one before, where several at once would fight over the same percentage.
    EXPECT_EQ(gray->getNumberOfRunningActions(), 1u);
    EXPECT_NE(gray->getActionByTag(HelloWorldScene::SKILL_RING_ACTION_TAG), nullptr);
    // The check's whole percent (7196 s of 7200 left: 99), run down for a second since.
    EXPECT_NEAR(gray->getPercentage(), 99 - 99.0 / 7196, 0.01);
    // Ready: the ring stops and hides.
    storeUse(2, 0);
    // A stored time of 0 means never used, so the check finds the skill ready.
    world->CheckSkillTime();
    EXPECT_EQ(gray->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(gray->isVisible());
}

TEST_F(SkillsTest, EachUseStoresItsTimeAndCountsTheQuestUpToItsGoal) {
    build();
    // The quest's goal is 5, so starting at 3 leaves room for two uses: the auto tap makes it 4,
    // the big tap 5, and the buff can add nothing.
    world->setQuestProgress(5, 3);
    setTapReward(1);
    const std::int64_t at = now();
    // The click handlers need no sender, since each one knows which skill it serves.
    world->onAutoTapSkillClick(nullptr);
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_EQ(storedUse(0), static_cast<double>(at));
    // The click itself sets the seconds, without waiting for the next check.
    EXPECT_EQ(world->autoTapTimeLeft, 180);
    EXPECT_EQ(world->getQuestProgress(5), 4);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalSkillUse, 0), 1);
    EXPECT_EQ(scene->count("aurora"), 1);

    EXPECT_EQ(scene->count("quest window"), 0);  // closed: nothing to refresh

    // A bare node is enough to count as an open quest window, because its refresh is recorded and
    // not run.
    auto* questWindow = engine::Node::create();
    world->dailyQuestPopup = questWindow;
    world->onBigTapSkillClick(nullptr);
    EXPECT_EQ(scene->count("quest window"), 1);
    world->onBuffSkillClick(nullptr);
    EXPECT_EQ(scene->count("quest window"), 1);  // at the goal: no count, no refresh
    world->dailyQuestPopup = nullptr;
    EXPECT_EQ(storedUse(1), static_cast<double>(at));
    EXPECT_EQ(storedUse(2), static_cast<double>(at));
    EXPECT_EQ(world->getQuestProgress(5), 5);  // the goal: no further count
    // The lifetime total has no goal, so it counts the buff that the quest left out.
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalSkillUse, 0), 3);

    // The reset counts for neither.
    world->resetSkills();
    EXPECT_EQ(world->getQuestProgress(5), 5);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalSkillUse, 0), 3);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 1);
}

TEST_F(SkillsTest, TheUsedButtonsRestAtTheNextCheck) {
    build();
    world->onAutoTapSkillClick(nullptr);
    world->onBuffSkillClick(nullptr);
    // Both uses were stored by the clicks, so the check must confirm the disabled buttons and not
    // enable them again. The unused big tap stays ready.
    world->CheckSkillTime();
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_TRUE(world->skillTimers.at(0)->isVisible());
    EXPECT_FALSE(button(2)->isEnabled());
    EXPECT_TRUE(button(1)->isEnabled());
    EXPECT_EQ(scene->count("sky"), 2);  // one per use; the check finds effects running
}

// The once-a-second check sets every button's state anew; a press held across the frame it runs on still clicks.
TEST_F(SkillsTest, AClickAcrossTheFrameOfTheCheckIsNotLost) {
    build();
    for (int skill = 0; skill < HelloWorldScene::SKILL_COUNT; ++skill) {
        SCOPED_TRACE(skill);
        ASSERT_TRUE(button(skill)->isEnabled());
        // Up to the frame before the check, as the loop adds its frames.
        while (!(world->skillCheckInterval < world->skillCheckTimer + kFrame)) step();
        // The press is sent on the frame before the check and the release after it. If setting the
        // button's state dropped the press, the release would click nothing and no use would be
        // stored.
        const engine::Vec2 centre = worldCentre(button(skill));
        director->getEventDispatcher()->dispatchTouchBegan(0, centre);
        step();
        // The timer goes back to 0 when the check runs, which proves that it fell between press
        // and release.
        ASSERT_EQ(world->skillCheckTimer, 0);  // the check ran on this frame
        director->getEventDispatcher()->dispatchTouchEnded(0, centre);
        step();
        // The three skills store their use; the reset asks its question.
        if (skill < 3) {
            EXPECT_GT(storedUse(skill), 0);
        } else {
            EXPECT_NE(world->popupFirst, nullptr);
        }
    }
}

TEST_F(SkillsTest, TheBigTapPaysThreeThousandTapsThenFiveThousandAFrameLater) {
    build();
    setTapReward(7);
    world->onBigTapSkillClick(nullptr);
    EXPECT_TRUE(world->bigTapPending);
    // The string lists groups of three digits, lowest first and without leading zeros: 21,000
    // reads as "0.21".
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "0.21");  // 7 x 3000
    EXPECT_EQ(scene->count("wind"), 1);
    EXPECT_EQ(scene->count("sparkles 20 on life"), 1);
    world->bigTapPending = false;  // as the loop does before paying
    // The second payment is added to the first: 21,000 + 35,000 = 56,000.
    world->payBigTap();
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "0.56");  // + 7 x 5000
}

TEST_F(SkillsTest, ABigTapRelicRaisesTheFirstPayment) {
    store().setBoolForKey(relickeys::inUse(1), true);  // "Old Drum": big tap +10 %
    build();
    setTapReward(1);
    world->onBigTapSkillClick(nullptr);
    // 3000 x 1.1 = 3300 taps of 1, written as the groups 300 and 3. The second payment has not
    // been made yet.
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "300.3");
}

// The effects add up as seconds or steps: 180 + 20 = 200 s of auto tap, rests of 1800 - 90 = 1710
// s and 900 - 90 = 810 s, and a buff of 3 + 1 = 4.
TEST_F(SkillsTest, RelicsLengthenTheAutoTapShortenTheRestsAndRaiseTheBuff) {
    // "Wind Flute" +20 s of auto tap, "Golden Scarab" buff +1, "Guardian's Shield" 90 s off every rest.
    for (int relic : {7, 11, 16}) store().setBoolForKey(relickeys::inUse(relic), true);
    build();
    EXPECT_EQ(world->getSkillPersistTime(0), 200);
    EXPECT_EQ(world->getSkillCoolTime(0), 1710);
    EXPECT_EQ(world->getSkillCoolTime(3), 810);
    world->onBuffSkillClick(nullptr);
    EXPECT_EQ(world->buffMultiplier, 4);
    // Puts the use exactly at the end of the lengthened 200 s, so the whole shortened rest
    // remains: 1710 s is 00:28:30. With the plain 180 s, 20 s of it would already be gone.
    storeUse(0, now() - 200);
    world->CheckSkillTime();
    EXPECT_EQ(timeLabel(0)->getString(), "00:28:30");

    // Relics that cut more than a whole rest leave none: ready as soon as the use ends.
    world->relicTable.at(16).at(HelloWorldScene::RELIC_FIRST_EFFECT_COLUMN + RELIC_EFFECT_COOL_DOWN) = "99999";
    // The table is read at each call, so the changed cell counts at once. 7200 - 99999 is held at
    // 0.
    EXPECT_EQ(world->getSkillCoolTime(2), 0);
    world->resetSkills();
    world->CheckSkillTime();
    // The reset's own button is ready too, although it was used just now, because its 900 s rest
    // is cut to 0 as well.
    for (int k = 0; k < HelloWorldScene::SKILL_COUNT; ++k) EXPECT_TRUE(button(k)->isEnabled()) << k;
}

TEST_F(SkillsTest, TheBuffEndsWithItsSecondsAndRecomputesTheLifePerTap) {
    build();
    world->onBuffSkillClick(nullptr);
    EXPECT_EQ(world->buffMultiplier, 3);
    EXPECT_EQ(world->buffTimeLeft, 180);
    EXPECT_EQ(scene->count("rainbow"), 1);
    EXPECT_EQ(scene->count("tap reward"), 1);
    // Leaves 0.5 s of the 180, so the life per tap must not be worked out again yet; the one
    // recorded call is from the click.
    world->updateBuff(179.5f);
    EXPECT_EQ(scene->count("tap reward"), 1);
    world->updateBuff(1.0f);
    // The last frame may overshoot, here to -0.5, so a value at or below 0 counts as over. Only
    // the call that crosses 0 recomputes the reward.
    EXPECT_LE(world->buffTimeLeft, 0);
    EXPECT_EQ(scene->count("tap reward"), 2);
    world->updateBuff(1.0f);  // already over: nothing more
    EXPECT_EQ(scene->count("tap reward"), 2);
}

// Whole seconds in the store and fractions in the frames can disagree at the end. Here the clock
// says the buff is over while 0.4 s remain, and the check must both clear the rest and recompute
// the life per tap, once.
TEST_F(SkillsTest, TheCheckEndsABuffThatTheFramesStillHoldAFractionOf) {
    build();
    storeUse(2, now() - 180);
    world->buffTimeLeft = 0.4f;
    world->CheckSkillTime();
    EXPECT_EQ(world->buffTimeLeft, 0);
    EXPECT_EQ(scene->count("tap reward"), 1);
    world->CheckSkillTime();
    EXPECT_EQ(scene->count("tap reward"), 1);
}

TEST_F(SkillsTest, AutoTapsAtMostOncePerFrame) {
    build();
    // Set directly, without a click, so that only the pacing is tested.
    world->autoTapTimeLeft = 180;
    int taps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The flag stays up until someone takes the tap; without clearing it, one tap would be
        // counted on every later frame.
        world->tapPending = false;
        world->updateAutoTap(1.0f / 60);
        taps += world->tapPending;
    }
    // Sums of 1/60 are not exact in floating point, so the tenth tap of the second may fall just
    // past the last frame.
    EXPECT_GE(taps, 9);
    EXPECT_LE(taps, 10);
    taps = 0;
    for (int frame = 0; frame < 4; ++frame) {
        world->tapPending = false;
        world->updateAutoTap(0.25f);
        taps += world->tapPending;
    }
    EXPECT_EQ(taps, 4);  // long frames: one tap each, the rest is lost
}

TEST_F(SkillsTest, AResetDuringAnAutoTapStopsItsAuroraButNotItsTaps) {
    build();
    world->onAutoTapSkillClick(nullptr);
    // The click's aurora is only recorded here, so a strip is added by hand for the reset to
    // remove.
    auto* strip = engine::Sprite::create();
    world->addChild(strip);
    world->auroraSprites.pushBack(strip);
    world->resetSkills();
    EXPECT_TRUE(world->auroraSprites.empty());
    EXPECT_EQ(strip->getParent(), nullptr);
    // The reset rewrites stored times and leaves the seconds of the running auto tap alone, so its
    // taps go on.
    EXPECT_EQ(world->autoTapTimeLeft, 180);
    world->CheckSkillTime();
    EXPECT_TRUE(button(0)->isEnabled());
    EXPECT_FALSE(button(3)->isEnabled());
    // The reset counts as used now, so its own full rest of 900 s begins.
    EXPECT_EQ(timeLabel(3)->getString(), "00:15:00");
}

// The whole scene, its own life per tap included: 10 at tree level 0.
class BuffTapRewardTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        // Builds the real scene over the same store, because the recording one would not work out
        // the life per tap. The scene pointer stays null in these tests.
        buildScene();
    }
    std::string tapReward() const { return world->tapReward->getFullNumberStringByDotSplit(); }
};

// No check runs here, so the frames alone end the buff: 180 - 90 leaves 90 s across the reset, and
// 91 more take it below 0. The reward goes 10, 30 and back to 10.
TEST_F(BuffTapRewardTest, TheBuffTriplesTheLifePerTapUntilItsSecondsRunOutEvenAcrossAReset) {
    ASSERT_EQ(tapReward(), "10");
    world->onBuffSkillClick(nullptr);
    EXPECT_EQ(tapReward(), "30");
    world->updateBuff(90);
    world->resetSkills();  // the buff runs on
    EXPECT_EQ(tapReward(), "30");
    world->updateBuff(91);
    EXPECT_EQ(tapReward(), "10");
}

// Moving the stored use back 180 s ends the buff by the clock, although no frame has taken
// anything from its seconds.
TEST_F(BuffTapRewardTest, TheCheckEndsTheBuffWhenTheClockSaysItIsOver) {
    world->onBuffSkillClick(nullptr);
    ASSERT_EQ(tapReward(), "30");
    storeUse(2, now() - 180);
    world->CheckSkillTime();
    EXPECT_EQ(world->buffTimeLeft, 0);
    EXPECT_EQ(tapReward(), "10");
}

// The labels show what a tap pays: the buffed amount while the buff runs, the plain one once it ends.
TEST_F(BuffTapRewardTest, TheTreeRowAndTheStatusStripShowTheBuffedLifePerTap) {
    // Reads both labels afresh at each call, the tree row first and the status strip second.
    const auto perTapLabels = [&] {
        const auto text = [](engine::Node* root, const char* path) {
            return dynamic_cast<engine::ui::Text*>(engine::ui::findByPath(root, path))->getString();
        };
        return text(world->treeItem, "lblDescription_0") + " " + text(world->mainLayout, "pnlStatus/lblTap");
    };
    // Only the row carries the unit. Taking it from the game's own texts keeps the comparison
    // independent of the language.
    const std::string perTap = "/" + GameManager::getText("tap");
    ASSERT_EQ(perTapLabels(), "10" + perTap + " 10");
    world->onBuffSkillClick(nullptr);
    EXPECT_EQ(perTapLabels(), "30" + perTap + " 30");
    world->updateBuff(181);
    EXPECT_EQ(perTapLabels(), "10" + perTap + " 10");

    // Ended by the clock's check as well.
    world->onBuffSkillClick(nullptr);
    storeUse(2, now() - 180);
    world->CheckSkillTime();
    EXPECT_EQ(perTapLabels(), "10" + perTap + " 10");
}

// A damaged or edited store's negative skill level reads as 0, as the tree's and the plants' do: a negative
// second big-tap payment or buff multiplier would turn the life into a debt.
TEST_F(SkillsTest, NegativeStoredSkillLevelsReadAsZero) {
    // One key is damaged at a time, and all skills are tried with each. At 60 s a level, -1000
    // would push the auto tap's length far below 0; INT_MIN is the lowest value an int can store.
    for (const char* key :
         {scenekeys::kAutoTapLevel, scenekeys::kBigTapLevel, scenekeys::kBuffLevel, scenekeys::kTapBuffLevel}) {
        for (int level : {-1000, INT_MIN}) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(level));
            // Starts every pass anew, so that a bad level of one key does not carry into the next.
            reinstall();
            returningPlayer();
            store().setIntegerForKey(key, level);
            build();
            setTapReward(1);
            EXPECT_EQ(world->getSkillPersistTime(0), 180);
            EXPECT_EQ(world->getSkillPersistTime(1), 0);
            EXPECT_EQ(world->getSkillPersistTime(2), 180);
            world->onAutoTapSkillClick(nullptr);
            EXPECT_EQ(world->autoTapTimeLeft, 180);
            world->onBigTapSkillClick(nullptr);
            // Makes the second payment directly, without waiting a frame, so the life holds both
            // parts.
            world->payBigTap();
            EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "0.8");  // 3000 + 5000 taps of 1
            world->onBuffSkillClick(nullptr);
            EXPECT_EQ(world->buffMultiplier, 3);
            EXPECT_EQ(world->buffTimeLeft, 180);
        }
    }
}

// Adds a desktop Java side that plays the reset's video, with the native callbacks through which
// its end is reported.
class SkillResetVideoTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        java = std::make_unique<engine::DesktopJavaSide>(NativeInterface::kActivityClassPath, dir.file("writable"));
        NativeInterface::NativeInterface::registerNativeCallbacks();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp(): the callbacks go first, then the Java side that
        // reports to them, then the harness.
        NativeInterface::NativeInterface::unregisterNativeCallbacks();
        java.reset();
        SkillsTest::TearDown();
    }
    // Opens the question and lets its pop-in finish.
    void openQuestion() {
        world->onResetClick(nullptr);
        ASSERT_NE(world->popupFirst, nullptr);
        step(30);
    }
    std::unique_ptr<engine::DesktopJavaSide> java;
};

// The question, the video and the reward come one after another, and nothing in the store may
// change before the last. All three skills start out resting, so the reset has something to do for
// each.
TEST_F(SkillResetVideoTest, TheResetPaysOnlyOnceTheVideoHasPlayed) {
    storeUse(0, now() - 200);
    storeUse(1, now() - 100);
    storeUse(2, now() - 300);
    build();
    openQuestion();
    auto* title = dynamic_cast<engine::ui::Text*>(node("world/dialog/frame/lblTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), GameManager::getText("ask reset skill"));
    auto* ok = dynamic_cast<engine::ui::Button*>(node("world/dialog/frame/btnOk"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitleText(), GameManager::getText("yes"));

    ASSERT_TRUE(tap("world/dialog/frame/btnOk"));
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_TRUE(java->isVideoPlaying());
    // Kept to compare with during playback; neither the answer nor the start of the video may move
    // it.
    const double autoTapUse = storedUse(0);
    step(90);  // 1.5 s into the 2 s video
    EXPECT_EQ(storedUse(0), autoTapUse);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 0);

    step(45);  // the video ends, its report comes a frame later and the reward 0.05 s after that
    const std::int64_t at = now();
    // A skill is made ready by storing a use two rests ago: 3600 s for the auto tap, beyond the
    // 180 + 1800 = 1980 s it needs. The 2 s of tolerance cover the time between the reward and
    // this reading of the clock.
    EXPECT_NEAR(storedUse(0), static_cast<double>(at - 2 * 1800), 2);
    EXPECT_NEAR(storedUse(1), static_cast<double>(at - 2 * 3600), 2);
    EXPECT_NEAR(storedUse(2), static_cast<double>(at - 2 * 7200), 2);
    EXPECT_NEAR(storedUse(3), static_cast<double>(at), 2);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 1);
    world->CheckSkillTime();
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(button(k)->isEnabled()) << k;
    // The reset was stored as used now, so it alone has to rest.
    EXPECT_FALSE(button(3)->isEnabled());

    // Another report of the same video resets nothing more.
    engine::JavaBridge::callNativeMethod(engine::native_callbacks::kVideoFinished);
    // Longer than the 0.05 s between a report and its reward, so a second reset would have shown
    // by now.
    step(10);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 1);
}

TEST_F(SkillResetVideoTest, CancelAsksForNoVideo) {
    build();
    openQuestion();
    ASSERT_TRUE(tap("world/dialog/frame/btnCancel"));
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_FALSE(java->isVideoPlaying());
    // 200 frames are over 3 s, more than the 2 s video and its reward take, so a reset that came
    // late would still be caught.
    step(200);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 0);
}

// There is one popup in the first place at a time. Opening the question must take the earlier one
// out of the scene as well as replace the pointer, or it would stay on screen with nothing to
// close it.
TEST_F(SkillResetVideoTest, AQuestionOverAnOpenPopupClosesThatPopupFirst) {
    build();
    auto* other = engine::Node::create();
    ASSERT_TRUE(world->openPopup(other, HelloWorldScene::PopupPlace::First));
    world->onResetClick(nullptr);
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_NE(world->popupFirst, other);
}

TEST_F(SkillsTest, EveryTenthResetIsReported) {
    store().setIntegerForKey(scenekeys::kSkillResetCount, 8);
    build();
    // Made after the build, so that it records the calls of the resets alone.
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    world->resetSkills();
    // This reset brings the count from 8 to 9, which is not reported; the next one makes it 10.
    EXPECT_EQ(java.calls().count("trackEvent"), 0u);
    world->resetSkills();
    ASSERT_EQ(java.calls().count("trackEvent"), 1u);
    // Takes the last call of any name, so the event has to be the final thing the reset sends.
    const engine::JavaArgs& args = java.calls().all().back().args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0].asString(), "ad");
    // The count is sent twice, here as text and in the last argument as a number.
    EXPECT_EQ(args[2].asString(), "10");
    EXPECT_EQ(args[4].asString(), "video");
    EXPECT_EQ(args[5].asInt(), 10);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 10);
}

}  // namespace
