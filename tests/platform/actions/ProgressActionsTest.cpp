/*
 * Runs percentage actions on progress timers placed in the fixture's scene and reads the
 * percentage between steps. It covers where a run starts, what a clone does, and a node that has
 * no percentage.
 */
#include <gtest/gtest.h>

#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/actions/ActionFixture.h"

using namespace engine;

namespace {
class ProgressActionsTest : public ActionTest {
protected:
    // The scene gets the timer as a child so that the fixture's steps reach its actions.
    ProgressTimer* addTimer(float percentage) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create());
        timer->setPercentage(percentage);
        scene_->addChild(timer);
        return timer;
    }
};
}  // namespace

TEST_F(ProgressActionsTest, ProgressToRunsFromTheCurrentPercentageAndEndsOnTarget) {
    ProgressTimer* timer = addTimer(100);
    timer->runAction(ProgressTo::create(2, 0));
    // From 100 to 0 in 2 s is 50 a second, so 0.5 s leaves 75.
    step(0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 75);
    step(1.0f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 25);
    step(0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressActionsTest, ProgressFromToIgnoresTheCurrentPercentage) {
    ProgressTimer* timer = addTimer(90);
    timer->runAction(ProgressFromTo::create(1, 20, 60));
    // A quarter of the way from 20 to 60 is 30; the 90 set before plays no part.
    step(0.25f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 30);
    steps(3, 0.25f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60);
}

TEST_F(ProgressActionsTest, ClonesRepeatTheRunAndOtherNodesOnlyPassTime) {
    ProgressTimer* timer = addTimer(0);
    RefPtr<ProgressTo> up = ProgressTo::create(1, 100);  // kept past the frame that drains it
    timer->runAction(Sequence::create(up.get(), ProgressFromTo::create(0.5f, 100, 50)->clone()));
    steps(3, 0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 50);
    // The clone starts from the 50 left by the sequence and still ends on 100.
    timer->runAction(up->clone());
    steps(2, 0.5f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);

    Node* plain = addNode();
    // On a plain node the action has nothing to change, yet it must finish on time.
    plain->runAction(ProgressTo::create(0.5f, 10));
    step(0.5f);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}
