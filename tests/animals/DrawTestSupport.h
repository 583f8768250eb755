#pragma once
#include <gtest/gtest.h>

#include <string>

#include "animals/AnimalKeys.h"
#include "foundation/GameManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "tests/economy/PlantsTestSupport.h"

namespace drawtest {

// Catalogue rows of the shipped "animals.csv" the draw tests name.
constexpr int kMeerkat = 0;         // normal
constexpr int kRhino = 13;          // rare
constexpr int kWeaver = 15;         // normal bird
constexpr int kBigCat2 = 32;        // rare big cat
constexpr int kWhiteBigCat = 39;    // unique, a big cat by its atlas
constexpr int kRainbowFlamingo = 43;  // limited bird

// A returning English-speaking player's main scene, with the draw's sequence and popups at hand.
class DrawTest : public planttest::PlantSceneTest {
protected:
    void SetUp() override {
        PlantSceneTest::SetUp();
        store().setIntegerForKey(GameManager::SELECTED_LANGUAGE_KEY, 0);
    }

    static int stored(const std::string& key) { return store().getIntegerForKey(key, 0); }
    // Runs the whole creation sequence and leaves the animal-got popup open.
    void finishCreation() { stepSeconds(HelloWorldScene::CREATION_TIME + 0.1f); }
    std::string text(const std::string& path) const {
        auto* label = dynamic_cast<engine::ui::Text*>(node(path));
        return label ? label->getString() : "(none)";
    }
    std::string tabPrice() const { return text("world/mainLayout/itemAnimal/itemAnimal_0/btnUpgrade/lblPrice"); }
    bool toastOf(const char* key) const { return toastShows(GameManager::getText(key)); }
};

}  // namespace drawtest
