// Prices at level 10,000 (the tree's and the last plant's, about 100 groups): the memoised ladder against one
// multiply per level from the first price, which every price call used to repeat.
#include <benchmark/benchmark.h>

#include <vector>

#include "economy/GrowthLadder.h"
#include "economy/PlantRules.h"
#include "economy/TreeRules.h"

namespace {
constexpr int kLevel = 10000;

BigNum stepwise(BigNum value, int steps) {
    for (int i = 0; i < steps; ++i) value.multiply(economy::kPriceGrowthPerLevel);
    return value;
}

BigNum treeFirstPrice() {
    BigNum first;
    first.addNum(economy::kTreeFirstPrice, 0);
    return first;
}

void BM_TreePrice(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(economy::treeUpgradePrice(kLevel));
}
BENCHMARK(BM_TreePrice);

void BM_TreePriceStepwise(benchmark::State& state) {
    const BigNum first = treeFirstPrice();
    for (auto _ : state) benchmark::DoNotOptimize(stepwise(first, kLevel));
}
BENCHMARK(BM_TreePriceStepwise)->Unit(benchmark::kMicrosecond);

// The first call at a new height builds the ladder's rungs on the way up.
void BM_TreePriceFirstCall(benchmark::State& state) {
    const BigNum first = treeFirstPrice();
    for (auto _ : state) {
        economy::GrowthLadder ladder(first, economy::kPriceGrowthPerLevel);
        benchmark::DoNotOptimize(ladder.valueAt(kLevel));
    }
}
BENCHMARK(BM_TreePriceFirstCall)->Unit(benchmark::kMicrosecond);

void BM_PlantPrice(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(economy::plantPrice(13, kLevel, 1));
}
BENCHMARK(BM_PlantPrice);

void BM_PlantPriceStepwise(benchmark::State& state) {
    const BigNum first = economy::plantFirstPrice(13);
    for (auto _ : state) benchmark::DoNotOptimize(stepwise(first, kLevel + 1));
}
BENCHMARK(BM_PlantPriceStepwise)->Unit(benchmark::kMicrosecond);

// The whole life per second with all fourteen plants at level 10,000 and a bonus per 25 levels.
void BM_LifePerSecondAllPlants(benchmark::State& state) {
    const std::vector<economy::PlantState> plants(economy::kPlantCount, {true, kLevel, kLevel / 25});
    for (auto _ : state) benchmark::DoNotOptimize(economy::totalLifePerSecond(plants, 0.0f, false, {}));
}
BENCHMARK(BM_LifePerSecondAllPlants)->Unit(benchmark::kMicrosecond);
}  // namespace
