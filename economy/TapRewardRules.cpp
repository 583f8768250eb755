#include "economy/TapRewardRules.h"

#include <algorithm>

#include "economy/LevelBonus.h"

namespace economy {

BigNum tapReward(int treeLevel, const TapMultipliers& m) {
    BigNum reward;
    // Added in two steps so that a level near the int limit carries instead of overflowing.
    reward.addNum(std::max(treeLevel, 0), 0);
    reward.addNum(10, 0);
    if (m.buffRunning) reward.multiply(static_cast<float>(m.buffMultiplier));
    for (float factor : m.relicTapFactors) reward.multiply(factor);
    if (m.raining) reward.multiply(2.0f);
    if (m.animals) m.animals(reward);
    applyBonusDoublings(reward, m.treeBonusLevel);
    applyBonusDoublings(reward, m.questTapBuffLevel);
    return reward;
}

}  // namespace economy
