// Any stored herd (ids, areas, species counts, hunted marks, unlocked areas, with values of any type) over the
// shipped catalogue: every count, level and survival power reads without a crash, levels start at 1 and
// experience is never negative, and the life bonus keeps a big number in its normal form.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "animals/AnimalKeys.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/SceneTables.h"
#include "fuzz/StoredValues.h"

namespace {
std::string herdKey(FuzzedDataProvider& input) {
    const int n = input.ConsumeIntegralInRange(-2, 60);
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0: return animalkeys::kNextId;
        case 1: return animalkeys::areaForId(n);
        case 2: return animalkeys::indexForId(n);
        case 3: return animalkeys::accumulatedCount(n);
        case 4: return animalkeys::countInArea(input.ConsumeIntegralInRange(-1, 3), n);
        case 5: return animalkeys::hunted(n);
        case 6: return animalkeys::areaUnlocked(n);
        default: return animalkeys::kInventorySlotCount;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const bool tables = (putShippedTable("animals.csv"), true);
    (void)tables;
    FuzzedDataProvider input(data, size);
    engine::KeyValueStore& store = emptiedStore();
    while (input.remaining_bytes() > 0) {
        const std::string key = herdKey(input);
        // Every read walks the issued ids up to the start-up's cap of 100000; a count past a few thousand only
        // makes the runs slow (the cap itself has its start-up test).
        if (key == animalkeys::kNextId) store.setIntegerForKey(key, input.ConsumeIntegralInRange(-10, 3000));
        else storeFuzzedValue(input, store, key);
    }

    auto scene = bareScene();
    scene->loadAnimalCSV();
    (void)scene->getTotalAnimalCountThatIHave();
    for (int area = -1; area <= 3; ++area) {
        (void)scene->getTotalAnimalCountInArea(area);
        (void)scene->isAreaUnlocked(area);
    }
    for (int id = -1; id <= 60; ++id) {
        (void)scene->getArea(id);
        (void)scene->getAnimalIndexForID(id);
        (void)scene->isIssuedAnimalId(id);
    }
    for (int i = -1; i <= scene->getSpeciesCount(); ++i) {
        FUZZ_CHECK(scene->getAnimalLevel(i) >= 1);
        FUZZ_CHECK(scene->getAnimalExp(i) >= 0);
        (void)scene->getSurvivalPower(i);
        (void)scene->isHunted(i);
        // A damaged negative count is kept as stored; taking one away never goes below it or 0.
        const int before = scene->getAccumulatedAnimalCount(i);
        scene->addAccumulatedAnimalCount(i);
        scene->subtractAccumulatedAnimalCount(i);
        scene->subtractAccumulatedAnimalCount(i);
        FUZZ_CHECK(scene->getAccumulatedAnimalCount(i) >= std::min(before, 0));
        scene->addAnimalCountInArea(0, i, 1);
    }
    (void)scene->getTotalSurvivalPower();
    checkLifeBonus(*scene);
    return 0;
}
