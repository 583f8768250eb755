// The main scene's start-up, from an empty scene to its first frame: a fresh install, a returning player with a
// plain store, and one whose store holds the worst values an edited or damaged store can give (every level, bonus
// and id count at the int limit, every plant unlocked). All should stay within the same bound, about 150 ms.
#include <benchmark/benchmark.h>

#include <climits>
#include <string>

#include "animals/AnimalKeys.h"
#include "economy/PlantRules.h"
#include "platform/store/KeyValueStore.h"
#include "scene/SceneKeys.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

void returningPlayer(engine::KeyValueStore& store) {
    store.setBoolForKey(scenekeys::kPrologueDone, true);
    store.setBoolForKey(scenekeys::kTutorialDone, true);
}

void worstValues(engine::KeyValueStore& store) {
    returningPlayer(store);
    const std::string keys[] = {scenekeys::kTreeLevel,   scenekeys::kTreeBonusLevel, scenekeys::kAutoTapLevel,
                                scenekeys::kBigTapLevel, scenekeys::kBuffLevel,      scenekeys::kTapBuffLevel,
                                scenekeys::kQuestTapBuffLevel, animalkeys::kNextId};
    for (const std::string& key : keys) {
        store.setIntegerForKey(key, INT_MAX);
    }
    for (int plant = 0; plant < economy::kPlantCount; ++plant) {
        store.setBoolForKey(scenekeys::plantUnlocked(plant), true);
        store.setIntegerForKey(scenekeys::plantLevel(plant), INT_MAX);
        store.setIntegerForKey(scenekeys::plantBonusLevel(plant), INT_MAX);
    }
    store.setStringForKey(scenekeys::kLife, "999.999.999.999.999.999.999.999.999.999.999.999.999.999.999.999");
}

void freshInstall(engine::KeyValueStore&) {}

// One start-up from a store that `prepare` fills; only the building of the scene and its first frame is timed.
void startUp(benchmark::State& state, void (*prepare)(engine::KeyValueStore&), bool timed) {
    testsupport::TempDir dir;
    testsupport::HeadlessGame game(dir.path());
    prepare(engine::KeyValueStore::getInstance());
    if (timed) state.ResumeTiming();
    const bool built = game.buildScene() != nullptr;
    if (timed) state.PauseTiming();
    if (!built) state.SkipWithError("the main scene could not be built");
}

void BM_StartUp(benchmark::State& state, void (*prepare)(engine::KeyValueStore&)) {
    for (auto _ : state) {
        state.PauseTiming();
        startUp(state, prepare, true);
        state.ResumeTiming();
    }
}

// The worst store's first start-up in the process builds every price ladder up to the highest level, as a
// player's start does. A fresh install starts first, untimed, so that the process's own first-run costs are
// not counted. It runs once, before the others; later start-ups find the ladders built.
void BM_FirstStartUpOfTheWorstStore(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        startUp(state, &freshInstall, false);
        startUp(state, &worstValues, true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartUpOfTheWorstStore)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_StartUp, WorstStoredValues, &worstValues)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, ReturningPlayer, &returningPlayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, FreshInstall, &freshInstall)->Unit(benchmark::kMillisecond);

}  // namespace
