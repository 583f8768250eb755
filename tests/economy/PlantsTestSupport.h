/*
 * Gives plant tests a fixture that prepares a returning player but leaves the scene unbuilt, so
 * that setPlant can fill the store first and the scene reads it while building.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/GameHarness.h"

namespace planttest {

// A returning player's main scene, built headless, with helpers to set plants up in the store.
class PlantSceneTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
    }

    // Writes the store only; a scene already built shows the change after its next
    // updateSanhoImages().
    static void setPlant(int plant, bool unlocked, int level = 0, int bonus = 0) {
        store().setBoolForKey(scenekeys::plantUnlocked(plant), unlocked);
        store().setIntegerForKey(scenekeys::plantLevel(plant), level);
        store().setIntegerForKey(scenekeys::plantBonusLevel(plant), bonus);
    }

    void setLife(std::int64_t life) const { world->theLife->setNum(amount(life)); }
    std::string life() const { return withCommas(*world->theLife); }
    std::string lifePerSecond() const { return withCommas(*world->lifePerSecond); }
};

}  // namespace planttest
