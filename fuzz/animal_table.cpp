// Any bytes as "animals.csv": the catalogue loads with its problems logged, and every species' cells, level and
// survival power read without a crash.
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "fuzz/SceneTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    putResource("animals.csv", data, size);
    emptiedStore();
    auto scene = bareScene();
    scene->loadAnimalCSV();
    const int species = scene->getSpeciesCount();
    for (int i = -1; i <= species; ++i) {
        (void)scene->getAnimalIndex(i);
        (void)scene->getAnimalSpineScalePercent(i);
        (void)HelloWorldScene::iconStemOfAtlas(HelloWorldScene::catalogueCell(scene->csvAnimalSpineAtlas, i));
        scene->addAnimalCountInArea(0, i, 3);
        FUZZ_CHECK(scene->getAnimalLevel(i) >= 1);
        (void)scene->getSurvivalPower(i);
    }
    (void)scene->getTotalSurvivalPower();
    checkLifeBonus(*scene);
    return 0;
}
