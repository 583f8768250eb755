/*
 * Times the key-value store on a file in a temporary folder: a frame's worth of integer writes
 * with its commit, and the opening of a large store that an untimed part has filled first. Both
 * take their key names from one helper, one name per id.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "animals/AnimalKeys.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

using engine::KeyValueStore;

namespace {
std::vector<std::string> keys(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(animalkeys::areaForId(i));
    return names;
}

// One frame in which the game changes 1,000 values: the writes, then the end-of-frame commit.
void BM_FrameOf1000WritesAndOneCommit(benchmark::State& state) {
    testsupport::TempDir dir;
    auto store = KeyValueStore::open(dir.file("bench.sqlite"));
    const std::vector<std::string> names = keys(1000);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The value moves with the frame, so a key gets a different number than in the frame
        // before: key 0 gets 1, then 2.
        for (size_t i = 0; i < names.size(); ++i) store->setIntegerForKey(names[i], frame + static_cast<int>(i));
        if (!store->commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_FrameOf1000WritesAndOneCommit)->Unit(benchmark::kMillisecond);

// Start-up: open a store of 10,000 keys of mixed types and read them all into memory.
void BM_Open10000KeyStore(benchmark::State& state) {
    testsupport::TempDir dir;
    const std::string path = dir.file("bench.sqlite");
    {
        // The block ends this store's life before the timed loop opens the same path.
        auto store = KeyValueStore::open(path);
        const std::vector<std::string> names = keys(10000);
        for (size_t i = 0; i < names.size(); ++i) {
            switch (i % 4) {
                case 0: store->setIntegerForKey(names[i], static_cast<int>(i)); break;
                case 1: store->setBoolForKey(names[i], true); break;
                case 2: store->setDoubleForKey(names[i], 1700000000.5 + static_cast<double>(i)); break;
                default: store->setStringForKey(names[i], "567.234.1." + std::to_string(i)); break;
            }
        }
    }
    for (auto _ : state) {
        auto store = KeyValueStore::open(path);
        // Id 5000 was written as an integer, since 5000 % 4 is 0, so the read matches the stored
        // type.
        benchmark::DoNotOptimize(store->getIntegerForKey(animalkeys::areaForId(5000)));
        // Closing the store is left out of the time.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Open10000KeyStore)->Unit(benchmark::kMillisecond);
}  // namespace
