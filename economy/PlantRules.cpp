/*
 * Holds the plants' built-in numbers and derives prices, incomes and unlock conditions from them.
 * Prices come from one growth ladder per plant, made on first use and kept from then on. Incomes
 * are worked out afresh on each call, from the table value through the animals, the levels and the
 * bonuses. The functions read no stored state: callers pass in the levels, flags and rates.
 */
#include "economy/PlantRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "economy/GrowthLadder.h"
#include "economy/LevelBonus.h"

namespace economy {
namespace {
struct PlantTableRow {
    std::vector<int> price;   // base-1000 groups, most significant first
    std::vector<int> effect;
};

// The values follow no formula; entry 5's price is exact, not a rounded neighbour.
const PlantTableRow& tableRow(int plant) {
    // One row per plant index, built once on first use. The index is not checked here, so callers
    // test isPlant first.
    static const PlantTableRow rows[kPlantCount] = {
        {{1, 600}, {100}},
        {{86, 400}, {1, 300}},
        {{22, 118, 400}, {26, 0}},
        {{16, 588, 800, 0}, {860, 0}},
        {{28, 665, 446, 400, 0}, {51, 0, 0}},
        {{98, 332, 481, 152, 0, 0}, {1, 400, 0, 0}},
        {{604, 93, 324, 197, 888, 0, 0}, {140, 0, 0, 0}},
        {{6, 165, 376, 466, 763, 640, 0, 0, 0}, {6, 900, 0, 0, 0}},
        {{98, 646, 19, 468, 218, 300, 0, 0, 0, 0}, {630, 0, 0, 0, 0}},
        {{2, 363, 361, 430, 215, 570, 0, 0, 0, 0, 0, 0}, {57, 0, 0, 0, 0, 0}},
        {{81, 677, 771, 29, 494, 400, 0, 0, 0, 0, 0, 0, 0}, {4, 900, 0, 0, 0, 0, 0}},
        {{3, 947, 813, 384, 939, 580, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {412, 0, 0, 0, 0, 0, 0}},
        {{259, 987, 198, 278, 581, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {69, 0, 0, 0, 0, 0, 0, 0}},
        {{22, 813, 876, 648, 945, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {11, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    return rows[plant];
}

bool isPlant(int plant) { return plant >= 0 && plant < kPlantCount; }

// Each non-zero group is added at its index to a zero number.
BigNum fromGroups(const std::vector<int>& mostSignificantFirst) {
    // For {22, 118, 400} top is 2, so 22 goes to index 2, 118 to index 1 and 400 to index 0.
    BigNum n;
    const int top = static_cast<int>(mostSignificantFirst.size()) - 1;
    for (int i = 0; i <= top; ++i) {
        if (const int group = mostSignificantFirst[static_cast<size_t>(i)]; group != 0) n.addNum(group, top - i);
    }
    return n;
}

// The ladder keeps its rungs between calls, so repeated price queries stay cheap at high levels.
// Callers must have checked the index.
GrowthLadder& plantPrices(int plant) {
    static std::array<std::optional<GrowthLadder>, kPlantCount> ladders;
    auto& ladder = ladders[static_cast<size_t>(plant)];
    if (!ladder) ladder.emplace(plantFirstPrice(plant), kPriceGrowthPerLevel);
    return *ladder;
}
}  // namespace

BigNum plantFirstPrice(int plant) { return isPlant(plant) ? fromGroups(tableRow(plant).price) : BigNum(); }

BigNum plantFirstEffect(int plant) { return isPlant(plant) ? fromGroups(tableRow(plant).effect) : BigNum(); }

BigNum plantPrice(int plant, int level, int count) {
    if (!isPlant(plant)) return BigNum();
    // The level is widened before the count is added, so the sum cannot overflow an int.
    return plantPrices(plant).valueAt(static_cast<std::int64_t>(std::max(level, 0)) + std::max(count, 0));
}

BigNum plantEffect(int plant, int level, int bonusLevel, const AmountMultipliers& animals) {
    BigNum effect = plantFirstEffect(plant);
    if (animals) animals(effect);
    // The step is fixed before any level is added, so growth is linear: 100 with a step of 10
    // gives 130 at level 3, and 260 with one bonus.
    const BigNum step = tenthOf(effect);
    addRepeatedly(effect, step, level);
    applyBonusDoublings(effect, bonusLevel);
    return effect;
}

BigNum totalLifePerSecond(std::span<const PlantState> plants, float relicRate, bool raining,
                          const AmountMultipliers& animals) {
    BigNum total;
    const size_t count = std::min(plants.size(), static_cast<size_t>(kPlantCount));
    // Stops at the first locked plant: with 0, 1 and 3 unlocked, only 0 and 1 count.
    for (size_t k = 0; k < count && plants[k].unlocked; ++k) {
        total.addNum(plantEffect(static_cast<int>(k), plants[k].level, plants[k].bonusLevel, animals));
    }
    total.multiply(1.0f + relicRate);
    if (raining) total.multiply(2.0f);
    return total;
}

UnlockConditions plantUnlockConditions(int plant, int previousPlantLevel, int treeLevel) {
    if (plant < 1) return {};
    // Plant 2 needs a stored tree level of 25 x 3 - 1 = 74.
    return {previousPlantLevel > 98, treeLevel >= 25 * (plant + 1) - 1};
}

}  // namespace economy
