#pragma once
#include <gtest/gtest.h>

#include <string>

#include "foundation/SoundEffects.h"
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

    static void setPlant(int plant, bool unlocked, int level = 0, int bonus = 0) {
        store().setBoolForKey(scenekeys::plantUnlocked(plant), unlocked);
        store().setIntegerForKey(scenekeys::plantLevel(plant), level);
        store().setIntegerForKey(scenekeys::plantBonusLevel(plant), bonus);
    }

    void setLife(std::int64_t life) const { world->theLife->setNum(amount(life)); }
    std::string life() const { return withCommas(*world->theLife); }
    std::string lifePerSecond() const { return withCommas(*world->lifePerSecond); }

    // The game's sound `index` was started, or asked for and found missing (the shipped assets carry no
    // sounds yet).
    bool soundAskedFor(int index) const {
        const std::string file = kSoundEffects[static_cast<size_t>(index)].file;
        for (const auto& effect : audio->effects()) {
            if (effect.path.ends_with(file)) return true;
        }
        return logged("no sound file \"" + file + "\"");
    }

    // A toast on the scene showing exactly the text.
    bool toastShows(const std::string& text) const {
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text) return true;
        }
        return false;
    }
};

}  // namespace planttest
