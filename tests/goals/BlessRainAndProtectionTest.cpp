/*
 * Stores a rain end 60 s ahead before the scene is built, lets half a second pass, then checks
 * that stopRainingEffect clears the flag, the scheduled drops, the icon and the time label.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Clock.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

using BlessRainTest = testsupport::GameTest;

TEST_F(BlessRainTest, TheRainEndsWithItsDropsAndIcon) {
    returningPlayer();
    store().setIntegerForKey(scenekeys::kRainingEndTime, static_cast<int>(engine::Clock::seconds()) + 60);
    buildScene();
    stepSeconds(0.5f);
    world->stopRainingEffect();
    EXPECT_FALSE(world->isRaining);
    EXPECT_FALSE(world->isScheduled("raining"));
    EXPECT_EQ(world->rainIcon, nullptr);
    EXPECT_EQ(world->rainTimeLabel, nullptr);
}

}  // namespace
