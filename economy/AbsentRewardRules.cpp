#include "economy/AbsentRewardRules.h"

#include <algorithm>

#include "economy/AmountSteps.h"

namespace economy {

AbsentSettlement settleAbsence(std::int64_t now, std::int64_t lastStamp, const BigNum& lifePerSecond) {
    AbsentSettlement settlement;
    settlement.stamp = now;
    if (lastStamp < 0 || now - lastStamp < kAbsentRewardMinSeconds) return settlement;
    settlement.measured = true;
    settlement.paidSeconds = std::min(now - lastStamp, kAbsentRewardMaxSeconds);
    settlement.reward.addNum(lifePerSecond);
    settlement.reward.multiply(static_cast<float>(settlement.paidSeconds));
    // Paid only while the plants produce: 0 compared with the life per second is negative.
    settlement.pays = !covers(BigNum(), lifePerSecond);
    return settlement;
}

}  // namespace economy
