#pragma once
#include <cstdint>
#include <vector>

#include "foundation/BigNum.h"

namespace economy {

// Every level price grows by this single-precision factor, one BigNum::multiply per level.
constexpr float kPriceGrowthPerLevel = 1.07f;

// A start value multiplied by a factor once per step. Each multiply rounds its groups, so the n-th value is only
// reached by stepping n times; the ladder keeps every spacing-th value it has passed (up to maxRungs of them,
// so a corrupt level cannot fill the memory) and steps on from the nearest one below, which yields exactly the
// groups of stepping from the start. Not thread-safe: the game's rules run on the main thread.
class GrowthLadder {
public:
    // The defaults keep rungs up to about level 100,000 (a few megabytes at most).
    GrowthLadder(const BigNum& start, float factor, std::int64_t spacing = 64, size_t maxRungs = 1600);

    // The start multiplied `steps` times; a count below 1 gives the start.
    BigNum valueAt(std::int64_t steps);

private:
    float factor_;
    std::int64_t spacing_;
    size_t maxRungs_;
    std::vector<BigNum> rungs_;  // rungs_[i]: the start after i * spacing_ steps
};

}  // namespace economy
