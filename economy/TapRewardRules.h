#pragma once
#include <vector>

#include "economy/AmountSteps.h"
#include "foundation/BigNum.h"

namespace economy {

// Everything besides the tree level that the life per tap depends on, as it stands at the moment.
struct TapMultipliers {
    bool buffRunning = false;  // buff time left above 0
    int buffMultiplier = 3;
    // 1 + percent x 0.01 (single precision) of every equipped relic with a tap effect, in relic row order.
    std::vector<float> relicTapFactors;
    bool raining = false;
    AmountMultipliers animals;  // one multiplication per owned animal
    int treeBonusLevel = 0;
    int questTapBuffLevel = 0;
};

// The life per tap at tree level L: L + 10, then x the buff, x each relic factor, x 2 in rain, the animals,
// x 2 per tree bonus, x 2 per quest tap buff. Each step is its own rounded multiply, so the order is part of the
// rule. A negative level counts as 0, so a tap never takes life.
BigNum tapReward(int treeLevel, const TapMultipliers& multipliers);

}  // namespace economy
