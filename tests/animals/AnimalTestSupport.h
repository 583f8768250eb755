#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/TempDir.h"

namespace animaltest {

inline std::string fixtureDir(const std::string& name) { return std::string(MQ_SOURCE_DIR) + "/tests/animals/fixtures/" + name; }

// A scene that is only constructed (no start-up), over a fresh store in a temp folder.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dir.file("store.sqlite")));
        scene = new HelloWorldScene();
        scene->release();  // the RefPtr keeps it
    }
    void TearDown() override {
        scene.reset();
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
    }
    engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

    // Tables as the loaders read them from one fixture folder.
    void loadFixture(const std::string& name) {
        engine::FileUtils::getInstance().setResourceRoot(fixtureDir(name));
        scene->loadAnimalCSV();
        scene->loadAnimalPriceCsv();
    }

    // A catalogue of `count` species straight into the lists: species number 100 + index, life percent 100
    // unless given.
    void fillCatalogue(int count, const std::vector<int>& lifePercents = {}) {
        for (int s = 0; s < count; ++s) {
            scene->csvAnimalNumber.push_back(std::to_string(100 + s));
            scene->csvAnimalClass.push_back(s % 2 ? "rare" : "normal");
            scene->csvAnimalName.push_back("species_" + std::to_string(s));
            const int life = s < static_cast<int>(lifePercents.size()) ? lifePercents[s] : 100;
            scene->csvAnimalLifePercent.push_back(std::to_string(life));
        }
    }

    testsupport::TempDir dir;
    engine::RefPtr<HelloWorldScene> scene;
};

}  // namespace animaltest
