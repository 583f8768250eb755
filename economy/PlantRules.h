#pragma once
#include <cstdint>
#include <span>

#include "economy/AmountSteps.h"
#include "foundation/BigNum.h"

namespace economy {

constexpr int kPlantCount = 14;

// The built-in tables: a plant's price before any level factor and its life per second at level 0 before the
// animals. An index outside 0..13 gives 0.
BigNum plantFirstPrice(int plant);
BigNum plantFirstEffect(int plant);

// The price at `level` plus `count` more levels: the first price grown by 1.07 once per level. Count 1 is the
// next level's price (the unlock's at level 0); count 10 and 100 are the bulk jumps. Negative levels and
// counts count as 0.
BigNum plantPrice(int plant, int level, int count);

// One plant's life per second: (first effect, then the animals' multiplications) plus a tenth of that,
// rounded once, per level, then x 2 per bonus level.
BigNum plantEffect(int plant, int level, int bonusLevel, const AmountMultipliers& animals);

struct PlantState {
    bool unlocked = false;
    int level = 0;
    int bonusLevel = 0;
};

// The life per second of all plants (index order from plant 0): the effects of the unbroken run of unlocked
// plants from plant 0, x (1 + relicRate), x 2 in rain. relicRate is the single-precision sum, from 0, of
// percent x 0.01 over the equipped relics with a life-per-second effect.
BigNum totalLifePerSecond(std::span<const PlantState> plants, float relicRate, bool raining,
                          const AmountMultipliers& animals);

// The two unlock conditions a row shows (never enforced): the previous plant's stored level above 98, and the
// tree's stored level at least 25 x (plant + 1) - 1. Plant 0 meets both.
struct UnlockConditions {
    bool previousPlant = true;
    bool tree = true;
};
UnlockConditions plantUnlockConditions(int plant, int previousPlantLevel, int treeLevel);

}  // namespace economy
