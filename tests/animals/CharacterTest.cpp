// A field animal's own life with scripted random numbers and a set clock: walks, flights, facing, the greeting
// run and the daily relic check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "animals/AnimalKeys.h"
#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/UniformRandom.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/runtime/Clock.h"
#include "tests/animals/FieldAnimalTestSupport.h"

namespace {

using fieldtest::kDayStart;
using fieldtest::ScriptedRandom;
using CharacterTest = fieldtest::FieldAnimalTest;

TEST_F(CharacterTest, WalksEndInsideAWalkAreaAndNeverInTheTree) {
    // A constant seed, so that a failure can be repeated with the same walks.
    std::srand(11);
    Character* zebra = animal("zebra", {500, 100}, false);
    // Together with the walk count, this keeps the test from passing on too few walks or on walks
    // to one area only.
    bool areaUsed[Character::WALK_AREA_COUNT] = {};
    int walks = 0;
    bool walked = false;
    engine::Vec2 lastTarget;
    // 108000 frames, which is thirty minutes at 60 frames a second.
    for (int frame = 0; frame < 60 * 60 * 30; ++frame) {
        zebra->moveAuto(kFrame);
        // The frame of a walk's choice: its whole time is still ahead.
        if (!zebra->isMoving || zebra->moveTimer != zebra->moveDuration) continue;
        // Detached, the last walk ended where it aimed, within one frame's step.
        if (walked) {
            EXPECT_NEAR(zebra->getPositionX(), lastTarget.x, 2.5f);
            EXPECT_NEAR(zebra->getPositionY(), lastTarget.y, 2.5f);
        }
        // In the frame of the choice the animal has not moved yet, so its position plus the whole
        // movement vector is the target.
        const engine::Vec2 target = zebra->getPosition() + zebra->moveVec;
        int area = -1;
        for (int a = 0; a < Character::WALK_AREA_COUNT; ++a) {
            if (inside(zebra->walkArea[a], target)) area = a;
        }
        // Has to be an ASSERT, since the area is used as an array index on the next line.
        ASSERT_GE(area, 0) << target.x << ", " << target.y;
        areaUsed[area] = true;
        EXPECT_FALSE(inside(zebra->treeZone, target)) << target.x << ", " << target.y;
        // Walk area 1 is the only one whose targets may lie outside the walk field.
        EXPECT_TRUE(inside(zebra->walkField, target) || area == 1) << target.x << ", " << target.y;
        walked = true;
        lastTarget = target;
        ++walks;
    }
    EXPECT_GT(walks, 100);
    for (bool used : areaUsed) EXPECT_TRUE(used);
}

TEST_F(CharacterTest, AWalkPlaysAtItsSpeedAndReachesItsTargetAttachedOrNot) {
    for (bool attached : {true, false}) {
        SCOPED_TRACE(attached ? "attached" : "detached");
        // k = 3 (walk); walk area 0; x + 270, y + 70; speed 200 + 100.
        ScriptedRandom random({3, 0, 270, 70, 100});
        // Walk area 0 begins at 30 in both directions, so the offsets 270 and 70 give the target
        // (300, 100), straight to the left of the start.
        Character* gnu = animal("wildebeest", {800, 100}, attached);
        gnu->moveAuto(kFrame);
        ASSERT_TRUE(gnu->isMoving);
        const engine::Vec2 target(300, 100);
        // The distance is 800 - 300 = 500 and the speed 200 + 100 = 300. A walk lasts distance * 4
        // / speed, about 6.67 seconds, so the animal really covers a quarter of its speed per
        // second.
        EXPECT_FLOAT_EQ(gnu->moveDuration, 500 * 4 / 300.0f);
        // The animation is tuned to a speed of 200: 300 / 200 = 1.5.
        EXPECT_FLOAT_EQ(gnu->skeleton->getTimeScale(), 1.5f);
        EXPECT_EQ(gnu->skeleton->getCurrent(0)->getAnimationName(), "walk");
        // Stops one frame before the end, while the walk is still running and before a new choice
        // could replace it. That is why the x check allows one frame's step, 300 / 4 * kFrame.
        live(gnu, gnu->moveDuration - kFrame);
        EXPECT_NEAR(gnu->getPositionX(), target.x, 300 / 4.0f * kFrame + 0.01f);
        EXPECT_NEAR(gnu->getPositionY(), target.y, 0.01f);
        // An attached animal would otherwise stay in the scene during the detached round.
        if (attached) gnu->removeFromParent();
    }
}

TEST_F(CharacterTest, FacingFollowsTheWalkAndTheRightFacingArt) {
    ScriptedRandom random;
    Character* kudu = animal("kudu", {500, 100}, false);
    // Facing changes only the sign of the x scale, so the size is taken from the y scale, without
    // its sign.
    const float size = std::abs(kudu->skeleton->getScaleY());
    // Each walk starts where the one before ended: 500 to 300 goes left, 300 to 500 goes right,
    // 500 to 130 goes left again.
    const struct {
        int x;         // offset in walk area 0, which starts at x 30
        float scaleX;  // the art faces right
    } walks[] = {{270, -1}, {470, 1}, {100, -1}};
    for (const auto& w : walks) {
        random.script({3, 0, w.x, 0, 0});
        // A timer at zero makes the next moveAuto choose at once instead of waiting for the
        // current walk to end.
        kudu->moveTimer = 0;
        kudu->moveAuto(kFrame);
        ASSERT_TRUE(kudu->isMoving);
        EXPECT_FLOAT_EQ(kudu->skeleton->getScaleX(), w.scaleX * size) << w.x;
        // Puts the animal at its target without playing the walk. The next direction depends on
        // this new position.
        kudu->setPosition(kudu->getPosition() + kudu->moveVec);
    }
}

TEST_F(CharacterTest, ABirdAlwaysFliesHigherAndTwiceAsFast) {
    ScriptedRandom random;
    Character* crane = animal("bird_crowned_crane", {500, 500}, false);
    // The four rounds send the bird to each walk area in turn, always with the draw that would
    // leave another animal idle.
    for (int choice = 0; choice < 4; ++choice) {
        // k = 0 (an idle for any other animal); walk area `choice`; x + 10, y + 20; speed 200 + 50.
        random.script({0, choice, 10, 20, 50});
        crane->moveTimer = 0;
        crane->moveAuto(kFrame);
        ASSERT_TRUE(crane->isMoving) << choice;
        const engine::Rect& area = crane->walkArea[choice];
        const engine::Vec2 target = crane->getPosition() + crane->moveVec;
        EXPECT_FLOAT_EQ(target.x, area.getMinX() + 10);
        // The lift is added to the drawn target, so a bird may end above the walk area itself.
        EXPECT_FLOAT_EQ(target.y, area.getMinY() + 20 + Character::BIRD_LIFT);
        // The drawn speed of 250 is doubled to 500, which makes the animation run at 2.5 times its
        // normal pace.
        EXPECT_FLOAT_EQ(crane->skeleton->getTimeScale(), 500 / 200.0f);
        EXPECT_NEAR(crane->moveDuration, crane->moveVec.length() * 4 / 500, 1e-4);
        crane->setPosition(target);
    }
}

TEST_F(CharacterTest, IdleChoicesAndTheIdleOnlyCount) {
    ScriptedRandom random;
    Character* hare = animal("hare", {500, 100}, false);
    // k = 0 and 1 are the two idles; 2 chooses again next frame.
    random.script({0});
    hare->moveAuto(kFrame);
    EXPECT_FALSE(hare->isMoving);
    EXPECT_EQ(hare->skeleton->getCurrent(0)->getAnimationName(), "idle");
    // An idle lasts as long as its animation runs once; only then comes the next choice.
    EXPECT_FLOAT_EQ(hare->moveTimer, hare->skeleton->getCurrent(0)->getAnimationEnd());

    // With idle-only choices left a walk draw becomes a fresh draw below 3.
    hare->idleOnlyCount = 2;
    hare->moveTimer = 0;
    // Read in pairs: the 3 asks for a walk, and the number behind it is the fresh draw that
    // replaces it. The first pair gives 2, which plays nothing and chooses again; the second gives
    // 1, which is idle2.
    random.script({3, 2, 3, 1});
    hare->moveAuto(kFrame);
    EXPECT_FALSE(hare->isMoving);
    // No time was set by the draw of 2, so the very next frame chooses again.
    EXPECT_LE(hare->moveTimer, 0);
    hare->moveAuto(kFrame);
    EXPECT_FALSE(hare->isMoving);
    EXPECT_EQ(hare->skeleton->getCurrent(0)->getAnimationName(), "idle2");
    // Both choices were taken from the count of 2, even the one that played nothing.
    EXPECT_EQ(hare->idleOnlyCount, 0);
}

TEST_F(CharacterTest, AMissingAnimationFallsBackAndIsToldOnce) {
    Character* effect = animal("eff_call", {500, 100}, true);
    // Zero is the answer when nothing could be played. The second call must give the same result
    // without adding another line to the log.
    EXPECT_EQ(effect->runAnimation(Character::ANIMATION_IDLE2, 1.0f), 0);
    EXPECT_EQ(effect->runAnimation(Character::ANIMATION_IDLE2, 1.0f), 0);
    int told = 0;
    for (const std::string& line : log.lines) told += line.find("There is no animation named \"idle2\"") != std::string::npos;
    EXPECT_EQ(told, 1);
    // A bird's missing idle3 falls back to its flight.
    Character* eagle = animal("bird_eagle", {500, 500}, false);
    eagle->skeleton->clearTracks();
    EXPECT_GT(eagle->runAnimation(Character::ANIMATION_IDLE3, 1.0f), 0);
    EXPECT_EQ(eagle->skeleton->getCurrent(0)->getAnimationName(), "idle3");
    effect->removeFromParent();
}

TEST_F(CharacterTest, TheGreetingRunReachesTheCentreAndThenOnlyIdles) {
    // One start on each side of the field's centre at x 1334.
    for (float startX : {500.0f, 2300.0f}) {
        SCOPED_TRACE(startX);
        // The start at 500 runs to 1080 + 40 = 1120 and the start at 2300 to 1518 + 40 = 1558, so
        // each animal stops on its own side of the centre.
        ScriptedRandom random({40, 100});  // x offset 40, y = 30 + 100
        Character* oryx = animal("oryx", {startX, 100}, true);
        oryx->readyForFriend();
        EXPECT_EQ(oryx->idleOnlyCount, 5);
        // Three times the normal pace matches a speed of 600, the value used for the arrival
        // tolerance below.
        EXPECT_FLOAT_EQ(oryx->skeleton->getTimeScale(), 3.0f);
        const float targetX = startX > 1334 ? 1518 + 40 : 1080 + 40;
        EXPECT_FLOAT_EQ(oryx->skeleton->getScaleX() > 0 ? 1 : -1, startX < targetX ? 1 : -1);
        // The extra tenth of a second goes past the arrival, so that the idle behind it has begun.
        live(oryx, oryx->moveDuration + 0.1f);
        EXPECT_NEAR(oryx->getPositionX(), targetX, 600 / 4.0f * kFrame + 0.01f);
        EXPECT_NEAR(oryx->getPositionY(), 130, 1);
        // It idles facing the centre, and the next five choices are idle ones.
        EXPECT_EQ(oryx->skeleton->getCurrent(0)->getAnimationName(), "idle2");
        // At 1120 the centre lies to the right and the scale is positive; at 1558 it lies to the
        // left and the scale is negative.
        EXPECT_EQ(oryx->skeleton->getScaleX() > 0, targetX < 1334);
        // Every scripted number asks for a walk, so only the idle-only count can keep the animal
        // standing.
        random.script(std::vector<int>(40, 3));
        for (int i = 0; i < 5 * 60 * 10; ++i) {
            oryx->moveAuto(kFrame);
            // Once the count has reached zero walks are allowed again, so nothing is demanded from
            // then on.
            if (oryx->idleOnlyCount > 0) {
                EXPECT_FALSE(oryx->isMoving);
            }
        }
        oryx->removeFromParent();
    }
}

TEST_F(CharacterTest, TheDailyRelicIsOfferedAtMostFiveTimesADayOneAtATime) {
    // The daily reset goes through the stored ids, so three of them are set up although only the
    // animal with id 1 is created.
    store().setIntegerForKey(animalkeys::kNextId, 3);
    for (int id = 0; id < 3; ++id) store().setIntegerForKey(animalkeys::indexForId(id), id);
    store().setIntegerForKey("relic_get_today_1", 4);
    store().setIntegerForKey("relic_get_today_2", 5);
    // The day is stored as whole days, seconds divided by 86400. Setting it to the current day
    // keeps the first check from resetting the counts.
    store().setIntegerForKey("today_number", static_cast<int>(kDayStart / 86400));
    Character* giraffe = animal("giraffe", {500, 100}, false);
    // This id selects the count to read. Its 4 leaves room for one more offer today.
    giraffe->animalId = 1;
    giraffe->relicCheckTimer = 0;  // as created: the first frame checks
    giraffe->moveAuto(kFrame);
    EXPECT_TRUE(giraffe->relicShowRequest);
    EXPECT_TRUE(giraffe->relicPending);
    EXPECT_FLOAT_EQ(giraffe->relicCheckTimer, Character::RELIC_CHECK_PERIOD);

    // Pending: the next check asks for nothing more.
    giraffe->relicShowRequest = false;
    giraffe->relicCheckTimer = 0;
    giraffe->moveAuto(kFrame);
    EXPECT_FALSE(giraffe->relicShowRequest);

    // A touch was the fifth of the day: no more today.
    giraffe->relicPending = false;
    // The count is now at the limit of five, so the check refuses although nothing is pending any
    // more.
    store().setIntegerForKey("relic_get_today_1", 5);
    giraffe->relicCheckTimer = 0;
    giraffe->moveAuto(kFrame);
    EXPECT_FALSE(giraffe->relicPending);

    // A new day resets every id's count before this one is read.
    engine::Clock::set(kDayStart + 86400 + 10);
    giraffe->relicCheckTimer = 0;
    giraffe->moveAuto(kFrame);
    EXPECT_TRUE(giraffe->relicShowRequest);
    // Id 2 has no animal in this test, yet its count goes from 5 to 0. The default of -1 tells a
    // stored zero from a missing key.
    EXPECT_EQ(store().getIntegerForKey("relic_get_today_2", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("today_number"), static_cast<int>(kDayStart / 86400) + 1);
}

TEST_F(CharacterTest, IdAndAreaAreStored) {
    store().setIntegerForKey(animalkeys::kNextId, 7);
    Character* hippo = animal("hippo", {500, 100}, false);
    // Has to be set before setID, which stores the index under the new id.
    hippo->animalIndex = 12;
    hippo->setID();
    // Follows setID because the area is stored under a key made from the id.
    hippo->setArea(0);
    EXPECT_EQ(hippo->animalId, 7);
    // setID takes the stored next id, 7, and moves the counter on, so that the next animal gets 8.
    EXPECT_EQ(store().getIntegerForKey(animalkeys::kNextId), 8);
    EXPECT_EQ(store().getIntegerForKey(animalkeys::indexForId(7)), 12);
    // The default of -9 shows that the 0 was really stored, since 0 is itself a valid area.
    EXPECT_EQ(store().getIntegerForKey(animalkeys::areaForId(7), -9), 0);
    // Written behind the animal's back, so that only loadArea can bring the new value into the
    // field.
    store().setIntegerForKey(animalkeys::areaForId(7), -1);
    hippo->loadArea();
    EXPECT_EQ(hippo->animalArea, -1);
}

}  // namespace
