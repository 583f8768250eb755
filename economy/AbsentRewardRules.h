#pragma once
#include <cstdint>

#include "foundation/BigNum.h"

namespace economy {

constexpr std::int64_t kAbsentRewardMinSeconds = 180;    // shorter absences pay nothing
constexpr std::int64_t kAbsentRewardMaxSeconds = 86400;  // longer ones pay one day

struct AbsentSettlement {
    std::int64_t stamp = 0;       // the new time of leaving: now, whatever the outcome
    bool measured = false;        // away at least 180 s since a valid stamp: reward and paidSeconds are set
    std::int64_t paidSeconds = 0;  // the absence, at most one day
    BigNum reward;                // life per second x paidSeconds (one single-precision multiply)
    bool pays = false;            // measured and the plants produce: the reward goes to the life
};

// Settles an absence from `lastStamp` (negative before the first) to `now` at the life per second in force now.
// A clock set back below the stamp measures nothing.
AbsentSettlement settleAbsence(std::int64_t now, std::int64_t lastStamp, const BigNum& lifePerSecond);

}  // namespace economy
