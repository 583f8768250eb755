#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animals/AnimalArea.h"
#include "animals/AnimalKeys.h"
#include "animals/RelicKeys.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/animals/FieldAnimalTestSupport.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HerdRecords.h"

namespace huntertest {

// A returning player's game, built headless at a time the test chooses, with a herd it chooses and the hunt's
// random draws scripted when asked.
class HunterTest : public testsupport::GameTest {
protected:
    static constexpr std::int64_t kHourStart = kStartTime - kStartTime % 3600;
    static constexpr int kHour = static_cast<int>(kHourStart / 3600);

    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        manager()->setLanguageType(0);
    }
    void TearDown() override {
        random.reset();
        java.reset();
        GameTest::TearDown();
    }

    // Owned animals, one id each on the field, in the order given; each species counted once (survival power
    // 100 + 10 x catalogue index at level 1).
    static void ownAnimals(std::initializer_list<int> species) {
        for (int catalogueIndex : species) {
            testsupport::addHerdRecord(catalogueIndex, AREA_FIELD);
            const std::string key = animalkeys::accumulatedCount(catalogueIndex);
            store().setIntegerForKey(key, store().getIntegerForKey(key, 0) + 1);
        }
    }
    // The scene built with the clock at `secondInHour` of the test's hour, the attack hour already stored.
    void buildAt(std::int64_t secondInHour, std::optional<int> attackHour = kHour) {
        if (attackHour) store().setIntegerForKey(scenekeys::kLastAttackCheckTime, *attackHour);
        engine::Clock::set(static_cast<double>(kHourStart + secondInHour));
        buildScene();
    }
    // The game's random numbers from now on: these, then zeros.
    void scriptRandom(std::vector<int> values) { random.emplace(std::move(values)); }
    // A Java side that records the calls from now on.
    engine::RecordingJavaSide& recordJava() {
        java.emplace(NativeInterface::kActivityClassPath);
        return *java;
    }

    static int level() { return store().getIntegerForKey(scenekeys::kAttackerLevel, 0); }
    static int bestLevel() { return store().getIntegerForKey(scenekeys::kBestHunterLevel, 0); }
    static int attackHour() { return store().getIntegerForKey(scenekeys::kLastAttackCheckTime, -1); }
    static int relicPoints() { return store().getIntegerForKey(relickeys::kRelicPoint, 0); }

    static engine::ui::Text* textAt(engine::Node* root, std::string_view path) {
        return engine::ui::findByPath<engine::ui::Text>(root, path);
    }
    static std::string textOf(engine::Node* root, std::string_view path) {
        const engine::ui::Text* text = textAt(root, path);
        return text ? text->getString() : "<missing " + std::string(path) + ">";
    }
    static bool shows(engine::Node* root, std::string_view path) {
        const engine::Node* node = engine::ui::findByPath(root, path);
        return node && node->isVisible();
    }
    static std::string text(const std::string& key) { return GameManager::getText(key); }
    // "The hunter grew stronger: Lv.9." and the like.
    static std::string levelLine(const std::string& key, int shownLevel) {
        std::string line = text(key);
        line.replace(line.find("%d"), 2, std::to_string(shownLevel));
        return line;
    }

    std::optional<fieldtest::ScriptedRandom> random;
    std::optional<engine::RecordingJavaSide> java;
};

}  // namespace huntertest
