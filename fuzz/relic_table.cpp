// Any bytes as "relic.csv": the relics load with their problems logged, and every field, grade, weight, icon and
// effect reads without a crash; an icon never leaves the icon folder.
#include <cstdint>
#include <string>

#include "animals/RelicKeys.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/SceneTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    putResource("relic.csv", data, size);
    engine::KeyValueStore& store = emptiedStore();
    auto scene = bareScene();
    scene->loadRelicCSV();
    for (int relic = -1; relic <= scene->getRelicCount(); ++relic) {
        store.setBoolForKey(relickeys::inUse(relic), true);
        store.setBoolForKey(relickeys::haveIt(relic), true);
        for (int column = -1; column <= HelloWorldScene::RELIC_COLUMN_COUNT; ++column) (void)scene->getRelicField(relic, column);
        (void)scene->getRelicGrade(relic);
        (void)scene->getRelicWeight(relic);
        const std::string icon = scene->getRelicIconFile(relic);
        FUZZ_CHECK(icon.empty() || engine::FileUtils::isSafeResourceName(icon));
        for (int kind = -1; kind <= RELIC_EFFECT_KIND_COUNT; ++kind) (void)scene->getRelicEffectValue(relic, kind);
    }
    for (int kind = -1; kind <= RELIC_EFFECT_KIND_COUNT; ++kind) (void)scene->getRelicEffectSum(kind);
    return 0;
}
