/*
 * Drives the main scene frame by frame and checks what its update does: tap payouts, the
 * one-second tick, saving, play time, the field animals and the hourly attack. A test writes the
 * stored values it needs, then calls buildWatchedScene, which also runs the first frame; so calls
 * are often cleared, or counts compared, after that. The tests steer through the fields of world,
 * while watched records by name the calls made into other subsystems. Frames come from step and
 * stepSeconds, chosen time spans from gameUpdate, and the hour of the day from setting the clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/scene/LoopTestSupport.h"
#include "tests/support/HerdRecords.h"

namespace {

using looptest::LoopTest;

class MainLoopTest : public LoopTest {
protected:
    // The returning player is set up before any scene exists, so each test can still add stored
    // values before it builds one.
    void SetUp() override {
        LoopTest::SetUp();
        returningPlayer();
    }
    // The reset comes first because addNum adds to what is there; afterwards the life is exactly
    // the value.
    void setLife(int value) {
        world->theLife->resetNum();
        world->theLife->addNum(value, 0);
    }
    // A life that was never saved reads as "", which matches none of the numbers the tests look
    // for.
    std::string storedLife() const { return store().getStringForKey(scenekeys::kLife, ""); }
    // From now on the life counts the tap payouts: it starts at 0 and a tap pays 1.
    void countPayouts() {
        setLife(0);
        world->tapReward->resetNum();
        world->tapReward->addNum(1, 0);
    }
    std::string payouts() const { return world->theLife->getFullNumberStringByDotSplit(); }
    // A popup on the scene, held by the slot.
    void openPopup(HelloWorldScene::PopupSlot slot) {
        engine::Node* popup = engine::Node::create();
        world->addChild(popup, HelloWorldScene::POPUP_Z_ORDER);
        world->takePopupSlot(slot, popup);
    }
};

TEST_F(MainLoopTest, TapsSinceTheLastFramePayOnce) {
    buildWatchedScene();
    countPayouts();
    // The pending tap is a flag and not a counter: three presses before a frame leave it true once
    // and pay 1, not 3.
    for (int press = 0; press < 3; ++press) world->tapPending = true;
    step();
    EXPECT_EQ(payouts(), "1");
    EXPECT_FALSE(world->tapPending);
    step();
    EXPECT_EQ(payouts(), "1");

    // A press and an auto tap in the same frame pay once too; the auto tap's remainder carries over, so a
    // long frame's second step comes on the next frame.
    countPayouts();
    world->tapPending = true;
    world->autoTapTimeLeft = 10;
    // The 0.25 s hold two auto tap steps, of which one is paid per frame. The next frame adds no
    // time, so its payout can only come from the remainder; the one after finds too little left
    // and pays nothing.
    world->gameUpdate(0.25f);
    EXPECT_EQ(payouts(), "1");
    world->gameUpdate(0);
    EXPECT_EQ(payouts(), "2");
    world->gameUpdate(0);
    EXPECT_EQ(payouts(), "2");
}

TEST_F(MainLoopTest, TheOneSecondTickRunsOnTheFirstFrameThenEachSecond) {
    // Stored before the build: without the first plant unlocked the tick pays no income, and
    // income is what counts the ticks here.
    store().setBoolForKey(scenekeys::plantUnlocked(0), true);
    buildWatchedScene();
    // One call already, made by the first frame during the build, with no second waited for.
    EXPECT_EQ(watched->count("income"), 1);
    // The sky too is drawn on the first frame, then once a second.
    EXPECT_GE(watched->count("sky"), 1);
    EXPECT_EQ(world->skyTimer, 0);
    watched->calls.clear();
    stepSeconds(0.9f);
    EXPECT_EQ(watched->count("income"), 0);
    EXPECT_NEAR(world->skyTimer, 0.9f, 0.02f);
    // 0.9 s and 0.2 s make 1.1 s, which passes one second once and leaves the sky timer near 0.1.
    stepSeconds(0.2f);
    EXPECT_EQ(watched->count("income"), 1);
    EXPECT_LT(world->skyTimer, 0.15f);

    // The life label follows the life only on the tick.
    setLife(777);
    // About 0.1 s has gone since the last tick. Another 0.5 s stays short of the next one, so the
    // label is still old; 0.6 s more passes it.
    stepSeconds(0.5f);
    EXPECT_NE(world->lifeLabel->getString(), "777");
    stepSeconds(0.6f);
    EXPECT_EQ(world->lifeLabel->getString(), "777");
}

TEST_F(MainLoopTest, EachSecondRefreshesTheOpenPage) {
    buildWatchedScene();
    const struct {
        int tab;
        const char* refresh;  // "" none
    } cases[] = {{0, "plant rows"}, {1, "animal page"}, {2, ""},           {3, "relic page"},
                 {4, ""},           {5, "shop page"},        {6, "achievements"}};
    for (const auto& c : cases) {
        world->visibleTab = c.tab;
        watched->calls.clear();
        // The tick is called directly, so no timer has to run out. The whole list is compared,
        // which also rules out refreshing a page that is not open; income stays out of it because
        // the first plant is locked.
        world->runOneSecondTick();
        const std::vector<std::string> expected =
            std::string(c.refresh).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.refresh};
        EXPECT_EQ(watched->calls, expected) << c.tab;
    }
}

TEST_F(MainLoopTest, ProtectionAndRainCountDownEachSecondAndEndOnTheirTime) {
    const int now = static_cast<int>(engine::Clock::seconds());
    // Both end times are stored before the build, which puts up the icons for whatever is still
    // running.
    store().setIntegerForKey(scenekeys::kOdinEndTime, now + 2);
    store().setIntegerForKey(scenekeys::kRainingEndTime, now + 4);
    buildWatchedScene();
    ASSERT_NE(world->protectionIcon, nullptr);
    ASSERT_NE(world->rainIcon, nullptr);
    stepSeconds(1.05f);
    // One tick after the build, protection has 2 - 1 = 1 second left and rain 4 - 1 = 3.
    EXPECT_EQ(world->protectionTimeLabel->getString(), GameManager::getTimeLeftInString(1));
    EXPECT_EQ(world->rainTimeLabel->getString(), GameManager::getTimeLeftInString(3));
    stepSeconds(1.0f);
    EXPECT_EQ(world->protectionIcon, nullptr);  // its end is reached
    EXPECT_NE(world->rainIcon, nullptr);
    stepSeconds(2.1f);  // a tick drops its frame's overshoot, so each comes a frame later than a whole second
    EXPECT_EQ(world->rainIcon, nullptr);
    EXPECT_FALSE(world->isRaining);
}

TEST_F(MainLoopTest, WithoutTheFirstPlantNothingIsPaidEachSecond) {
    buildWatchedScene();
    // Long enough for two more ticks after the one on the first frame, and none of the three pays.
    stepSeconds(2.1f);
    EXPECT_EQ(watched->count("income"), 0);
}

TEST_F(MainLoopTest, TheLifeIsSavedAfterOneAndAHalfSecondsThenEveryOnePointThree) {
    buildWatchedScene();
    setLife(42);
    stepSeconds(1.4f);
    EXPECT_NE(storedLife(), "42");
    EXPECT_EQ(watched->count("red dots"), 0);
    // The total is now 1.55 s, just past the first save at 1.5 s. The red dots are refreshed along
    // with the save, so their count follows the number of saves.
    stepSeconds(0.15f);
    EXPECT_EQ(storedLife(), "42");
    EXPECT_EQ(watched->count("red dots"), 1);

    setLife(43);
    // The last save lies some hundredths of a second back, so 1.25 s more stays just short of the
    // 1.3 s interval and the next 0.1 s passes it.
    stepSeconds(1.25f);
    EXPECT_EQ(storedLife(), "42");
    stepSeconds(0.1f);
    EXPECT_EQ(storedLife(), "43");
    EXPECT_EQ(watched->count("red dots"), 2);
}

TEST_F(MainLoopTest, TheTreeButtonIsEnabledExactlyWhileTheLifeAffordsIt) {
    buildWatchedScene();
    auto* buy = engine::ui::findByPath<engine::ui::Button>(world->treeItem, "btnUpgrade");
    ASSERT_NE(buy, nullptr);
    world->treeUpgradePrice->resetNum();
    world->treeUpgradePrice->addNum(200, 0);
    // A life equal to the price is enough: 199 against 200 disables the button, 200 enables it.
    const struct {
        int life;
        bool enabled;
    } cases[] = {{199, false}, {200, true}, {5000, true}, {0, false}};
    for (const auto& c : cases) {
        setLife(c.life);
        // With the save timer at zero its work falls due on the next step, so a case takes one
        // frame and not 1.3 s.
        world->saveTimer = 0;
        step();
        EXPECT_EQ(buy->isEnabled(), c.enabled) << c.life;
    }
}

TEST_F(MainLoopTest, PlayTimeCountsSevenEverySevenSecondsOnceWithTheRemainderCarried) {
    buildWatchedScene();
    // The achievement page is open: it is refreshed each second but adds no play time of its own.
    world->visibleTab = 6;
    // Time is handed straight to the update: 6.9 s counts nothing, 7.1 s counts 7 and carries
    // about 0.1 s on.
    world->gameUpdate(6.9f);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0), 0);
    world->gameUpdate(0.2f);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0), 7);
    world->gameUpdate(6.85f);  // 6.97 s since the last count only because the remainder was kept
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0), 7);
    world->gameUpdate(0.1f);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0), 14);
    // A very long frame still counts once.
    world->gameUpdate(30);
    // 14 + 7 = 21, although 30 s would hold four spans of seven.
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0), 21);
    EXPECT_GE(watched->count("achievements"), 3);

    // Seven more would not fit in 32 bits; the count must stop at INT32_MAX and not wrap round to
    // a negative number.
    store().setIntegerForKey(scenekeys::kTotalPlayTime, INT32_MAX - 3);
    world->gameUpdate(7.5f);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0), INT32_MAX);
}

TEST_F(MainLoopTest, AnEndingTutorialStepEndsTheFrame) {
    buildWatchedScene();
    world->tutorialActive = true;
    // Makes the recorded tutorial step answer that the frame is over.
    watched->tutorialEndsFrame = true;
    watched->calls.clear();
    countPayouts();
    world->tapPending = true;
    // Well past one second, so the sky is due and would be drawn if the frame went on.
    world->skyTimer = 5;
    step();
    EXPECT_EQ(watched->count("tutorial"), 1);
    EXPECT_EQ(payouts(), "0");
    EXPECT_EQ(watched->count("sky"), 0);

    watched->tutorialEndsFrame = false;
    step();
    // The tap and the sky timer were left untouched by the frame that ended early, so both are
    // served now and nothing is lost.
    EXPECT_EQ(payouts(), "1");
    EXPECT_EQ(watched->count("sky"), 1);
}

TEST_F(MainLoopTest, TheAbsentRewardWaitsForTheFirstSlotAndMayDeferTheAbsentAttacks) {
    buildWatchedScene();
    // The first frame settled both.
    EXPECT_EQ(watched->count("absent reward"), 1);
    EXPECT_EQ(watched->count("absent attack"), 1);

    watched->calls.clear();
    // Both are made pending again by hand. The popup in the first slot holds back the reward
    // through all three frames, while the attacks are settled on the first of them and only once.
    world->absentRewardPending = true;
    world->absentAttackPending = true;
    openPopup(HelloWorldScene::PopupSlot::First);
    step(3);
    EXPECT_EQ(watched->count("absent reward"), 0);
    EXPECT_TRUE(world->absentRewardPending);
    EXPECT_EQ(watched->count("absent attack"), 1);  // the attacks do not wait for the popup

    world->absentAttackPending = true;
    world->closePopup();
    // The reward now answers that the frame is over, so the attacks, which come after it, have to
    // wait. Its own flag is cleared all the same, and the next frame goes straight to the attacks.
    watched->absentRewardEndsFrame = true;
    watched->calls.clear();
    step();
    EXPECT_EQ(watched->count("absent reward"), 1);
    EXPECT_EQ(watched->count("absent attack"), 0);
    EXPECT_FALSE(world->absentRewardPending);
    step();
    EXPECT_EQ(watched->count("absent reward"), 1);
    EXPECT_EQ(watched->count("absent attack"), 1);
    EXPECT_FALSE(world->absentAttackPending);
}

// One animal on the field, frozen, so that whatever changes about it comes from the test or from
// the loop's handling of the field.
class FieldAnimalTest : public MainLoopTest {
protected:
    void SetUp() override {
        MainLoopTest::SetUp();
        // The herd record must exist before the scene is built, since the scene makes its field
        // animals from the records.
        testsupport::addHerdRecord(0, AREA_FIELD);
        buildWatchedScene();
        ASSERT_EQ(world->fieldAnimals.size(), 1u);
        animal = world->fieldAnimals.at(0);
        animal->frozen = true;  // the loop's own handling only: its choices would move it and start walks
        // The field scrolls by moving its inner container, so a point x inside it appears at x +
        // innerX in the window. The window therefore runs from -innerX to kWidth - innerX in the
        // animal's coordinates.
        innerX = world->fieldView->getInnerContainer()->getPositionX();
        // In the window, wherever its first walk put it.
        animal->setPosition(engine::Vec2(-innerX + 300, 100));
        step();
        ASSERT_NE(animal->getParent(), nullptr);
    }
    // A talk bubble of that kind over the animal.
    void giveBubble(int kind) {
        engine::Node* bubble = engine::Node::create();
        engine::Node* background = engine::Node::create();
        // The loop tells the kind of a bubble by the tag of its background, which it finds by
        // name.
        background->setName("sptBackground");
        background->setTag(kind);
        bubble->addChild(background);
        animal->addChild(bubble);
        animal->talkBox = bubble;
    }
    std::string markersShown() const {
        // One digit per marker in the order 0 to 3, so "0100" means that only edgeBubble1 is lit.
        std::string shown;
        for (engine::Node* marker : {world->edgeBubble0, world->edgeBubble1, world->edgeBubble2, world->edgeBubble3}) {
            shown += marker->isVisible() ? "1" : "0";
        }
        return shown;
    }

    Character* animal = nullptr;
    float innerX = 0;
};

TEST_F(FieldAnimalTest, AnimalsFarOutsideTheWindowLeaveTheFieldAndLightTheirEdgeMarker) {
    const float left = -innerX, right = kWidth - innerX;
    // An animal 60 past an edge stays on the field; at 100 it is taken off. Only one that is off
    // lights a marker, by its side and its bubble: kind 0 the leaf, kind 3 the relic, kind 1 or no
    // bubble none. The last case starts with the animal off, so it also shows that 60 past the
    // edge is near enough to come back.
    const struct {
        float x;
        int bubble;  // -1 none
        bool attached;
        const char* markers;  // leaf left, leaf right, relic left, relic right
    } cases[] = {
        {left + 10, 0, true, "0000"},     {left - 60, 0, true, "0000"},    {left - 100, 0, false, "1000"},
        {right + 100, 0, false, "0100"},  {left - 100, 3, false, "0010"},  {right + 100, 3, false, "0001"},
        {right + 100, 1, false, "0000"},  {left - 100, -1, false, "0000"}, {right + 60, 3, true, "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x - left) + " bubble " + std::to_string(c.bubble));
        // The bubble of the previous case is removed while the pointer still leads to it, then the
        // pointer is cleared, so a case with -1 has no bubble at all.
        if (animal->talkBox) animal->talkBox->removeFromParent();
        animal->talkBox = nullptr;
        if (c.bubble >= 0) giveBubble(c.bubble);
        animal->setPositionX(c.x);
        step();
        EXPECT_EQ(animal->getParent() != nullptr, c.attached);
        EXPECT_EQ(markersShown(), c.markers);
    }
}

TEST_F(FieldAnimalTest, AnAnimalAwayKeepsItsActionsPausedAndComingBackDropsOnlyItsWalk) {
    engine::Action* walk = engine::MoveBy::create(5, engine::Vec2(300, 0));
    // The tag is how the loop knows the walk from the animal's other actions; the delay below has
    // none and must survive.
    walk->setTag(Character::WALK_ACTION_TAG);
    animal->runAction(walk);
    animal->runAction(engine::DelayTime::create(5));  // anything else the animal is doing
    animal->setPositionX(-innerX - 100);
    step();
    ASSERT_EQ(animal->getParent(), nullptr);
    // Both actions are still there while the animal is off the field: leaving it pauses them and
    // does not stop them.
    EXPECT_EQ(animal->getNumberOfRunningActions(), 2u);

    animal->setPositionX(-innerX + 200);
    step();
    EXPECT_EQ(animal->getParent(), world->fieldView->getInnerContainer());
    EXPECT_EQ(animal->getActionByTag(Character::WALK_ACTION_TAG), nullptr);
    EXPECT_EQ(animal->getNumberOfRunningActions(), 1u);
    // Exactly where the test put it: coming back does not move the animal, and the old walk adds
    // nothing.
    EXPECT_EQ(animal->getPositionX(), -innerX + 200);
}

TEST_F(FieldAnimalTest, LowerAnimalsAreDrawnInFrontAndLarger) {
    ASSERT_NE(animal->skeleton, nullptr);
    // The z order is the height cut to a whole number and negated, 110.9 giving -110. The scale is
    // 1 - y / 1100, so 550 gives 0.5 and 110.9 gives 0.899182, and it never falls below
    // MIN_DEPTH_SCALE, which takes over at 1100 and beyond.
    const struct {
        float y;
        bool facingLeft;
        int z;
        float scale;
    } cases[] = {{0, false, 0, 1.0f},
                 {110.9f, false, -110, 0.899182f},
                 {550, true, -550, 0.5f},
                 {1100, false, -1100, HelloWorldScene::MIN_DEPTH_SCALE},
                 {2000, true, -2000, HelloWorldScene::MIN_DEPTH_SCALE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        animal->setPositionY(c.y);
        // The sign of the x scale holds the facing. The size 0.3 is wrong on purpose, so the loop
        // has to correct the size and leave the sign alone.
        animal->skeleton->setScaleX(c.facingLeft ? -0.3f : 0.3f);
        step(2);  // the facing survives every frame, however high up the animal stands
        EXPECT_EQ(animal->getLocalZOrder(), c.z);
        EXPECT_NEAR(animal->skeleton->getScaleY(), c.scale, 1e-5);
        EXPECT_NEAR(animal->skeleton->getScaleX(), c.facingLeft ? -c.scale : c.scale, 1e-5);
    }
}

// Tests of the attack that falls due each hour; hour is the number of the hour that kHourStart
// begins, and stored check times are written relative to it.
class HourlyAttackTest : public MainLoopTest {
protected:
    void SetUp() override {
        MainLoopTest::SetUp();
        buildWatchedScene();
        hour = hourOf(kHourStart);
    }
    int hour = 0;
};

TEST_F(HourlyAttackTest, TheAttackOfTheHourJustEndedIsSettledOnAFreeScreen) {
    enum class Blocker { None, FirstSlot, SecondSlotOnly, Tutorial };
    // Hours are relative to the current one. A last check one hour back on a free screen gives one
    // result and stores the next hour, +1, so the same attack is not settled twice. A first check
    // only stores the current hour, and a gap of two hours is left as it stands.
    const struct {
        const char* name;
        int lastFromHour;  // -99: never checked (-1 stored)
        Blocker blocker;
        int results;
        int storedFromHour;  // -99: still -1
    } cases[] = {
        {"first check", -99, Blocker::None, 0, 0},
        {"first check waits for the popup", -99, Blocker::FirstSlot, 0, -99},
        {"the hour turned", -1, Blocker::None, 1, 1},
        {"a popup in the first slot", -1, Blocker::FirstSlot, 0, -1},
        {"the defence popup alone", -1, Blocker::SecondSlotOnly, 1, 1},
        {"the tutorial", -1, Blocker::Tutorial, 0, -1},
        {"two hours: for the absent check", -2, Blocker::None, 0, -2},
        {"same hour", 0, Blocker::None, 0, 0},
        {"already settled", 1, Blocker::None, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts ten seconds into the same hour, whatever the frames of the previous
        // one added.
        engine::Clock::set(static_cast<double>(kHourStart + 10));
        store().setIntegerForKey(scenekeys::kLastAttackCheckTime, c.lastFromHour == -99 ? -1 : hour + c.lastFromHour);
        if (c.blocker == Blocker::FirstSlot) openPopup(HelloWorldScene::PopupSlot::First);
        if (c.blocker == Blocker::SecondSlotOnly) openPopup(HelloWorldScene::PopupSlot::Second);
        world->tutorialActive = c.blocker == Blocker::Tutorial;
        watched->calls.clear();
        // Two frames, so an attack settled a second time would show as a count of 2.
        step(2);
        EXPECT_EQ(watched->count("attack result"), c.results);
        EXPECT_EQ(attackHour(), c.storedFromHour == -99 ? -1 : hour + c.storedFromHour);

        // Once the screen is free again a waiting attack is settled.
        world->tutorialActive = false;
        while (world->popupFirst || world->popupSecond) world->closePopup();
        step();
        if (c.blocker == Blocker::FirstSlot || c.blocker == Blocker::Tutorial) {
            // The calls were not cleared in between, so this counts the whole case: a blocked
            // attack from one hour back gives its one result now, while a blocked first check
            // still gives none.
            EXPECT_EQ(watched->count("attack result"), c.lastFromHour == -1 ? 1 : 0);
        }
    }
    EXPECT_TRUE(logged("just defeneded"));
}

TEST_F(HourlyAttackTest, TheWarningIconShowsFromSecondEighteenHundredAndOneUntilTheAttackIsSettled) {
    // The current hour counts as checked, so no attack is settled here and only the icon can
    // change.
    store().setIntegerForKey(scenekeys::kLastAttackCheckTime, hour);
    engine::Clock::set(static_cast<double>(kHourStart + 1799));
    step();
    EXPECT_EQ(world->attackIcon, nullptr);
    // Second 1800 itself is still too early; the icon needs more than 1800 seconds of the hour.
    engine::Clock::set(static_cast<double>(kHourStart + 1800));
    step();
    EXPECT_EQ(world->attackIcon, nullptr);

    // The tutorial keeps the icon away even though its time has come.
    world->tutorialActive = true;
    engine::Clock::set(static_cast<double>(kHourStart + 1801));
    step();
    EXPECT_EQ(world->attackIcon, nullptr);

    world->tutorialActive = false;
    openPopup(HelloWorldScene::PopupSlot::First);  // a popup does not hide it
    step();
    // The reference keeps the button alive after the scene lets go of it, so its parent can still
    // be read at the end.
    const engine::RefPtr<engine::ui::Button> icon(world->attackIcon);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getParent(), world);
    EXPECT_EQ(icon->getLocalZOrder(), HelloWorldScene::ATTACK_ICON_Z);
    const engine::Size size = icon->getContentSize();
    // The centre lies two thirds of the icon's size in from the top right corner: 60 in each
    // direction for an icon of 90 by 90.
    EXPECT_EQ(icon->getPosition(), engine::Vec2(kWidth - 2 * size.width / 3, kHeight - 2 * size.height / 3));
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);  // the pulse
    step(30);
    EXPECT_EQ(world->attackIcon, icon.get());  // one icon, however many frames
    world->closePopup();

    // Cleared so that the count below belongs to this tap alone.
    watched->calls.clear();
    ASSERT_TRUE(icon->acceptsTouchAt(worldCentre(icon.get())));
    tapAt(worldCentre(icon.get()));
    EXPECT_EQ(watched->count("attack ready"), 1);

    // The attack result stores the next hour; the icon goes on the following frame.
    world->showAttackResult(true, false);
    // The stored hour now lies ahead of the current one, the same state as "already settled" in
    // the table above, and that is what takes the icon down.
    EXPECT_EQ(attackHour(), hour + 1);
    step();
    EXPECT_EQ(world->attackIcon, nullptr);
    EXPECT_EQ(icon->getParent(), nullptr);
}

}  // namespace
