#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "animals/AnimalArea.h"
#include "foundation/GameManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HerdRecords.h"

namespace animalviews {

// The game built on the shipped catalogue for a returning player whose herd the test writes first.
class AnimalViewsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
    }
    // The game closed and started again on the same data.
    void restart() {
        step();
        TearDown();
        SetUp();
        buildScene();
    }
    // A drawn animal as the store keeps it: its id record and its species count.
    static int own(int species, int area = AREA_FIELD) {
        const int id = testsupport::addHerdRecord(species, area);
        store().setIntegerForKey(animalkeys::accumulatedCount(species),
                                 store().getIntegerForKey(animalkeys::accumulatedCount(species), 0) + 1);
        return id;
    }
    static std::string text(const char* key) { return GameManager::getInstance()->getText(key); }
    static std::string label(engine::Node* root, const std::string& path) {
        auto* t = engine::ui::findByPath<engine::ui::Text>(root, path);
        return t ? t->getString() : "<no " + path + ">";
    }
    // The field characters that carry the id, and those named after the species.
    int charactersWithId(int id) const {
        int n = 0;
        for (Character* c : world->fieldAnimals) n += c->animalId == id ? 1 : 0;
        return n;
    }
    int charactersOf(int species) const {
        int n = 0;
        for (Character* c : world->fieldAnimals) n += c->getName() == "animal_" + std::to_string(species) ? 1 : 0;
        return n;
    }
    // Opens the management popup and taps the cell of the id; false when the grid has no such cell.
    bool openDetailOf(int id) {
        world->onManageCharacterClick(nullptr);
        engine::Node* inner = managementGrid()->getInnerContainer();
        engine::Node* cell = inner->getChildByTag(id);
        if (!cell) return false;
        world->onAnimalDetailClickFromInventory(cell);
        return world->popupSecond != nullptr;
    }
    engine::ui::ScrollView* managementGrid() const {
        return world->popupFirst ? engine::ui::findByPath<engine::ui::ScrollView>(world->popupFirst, "frame/svAnimals")
                                 : nullptr;
    }
    static bool endsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
};

}  // namespace animalviews
