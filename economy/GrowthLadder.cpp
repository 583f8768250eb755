/*
 * Computes a start value grown step by step, extending a list of checkpoints on demand so that
 * later requests step only from the nearest one.
 */
#include "economy/GrowthLadder.h"

#include <algorithm>

namespace economy {

GrowthLadder::GrowthLadder(const BigNum& start, float factor, std::int64_t spacing, size_t maxRungs)
    : factor_(factor), spacing_(std::max<std::int64_t>(spacing, 1)), maxRungs_(std::max<size_t>(maxRungs, 1)),
      rungs_{start} {}

BigNum GrowthLadder::valueAt(std::int64_t steps) {
    if (steps < 1) return rungs_.front();
    // With spacing 64, step 200 starts at rung 3 (192 steps) and multiplies 8 more times.
    const size_t rung = std::min(static_cast<size_t>(steps / spacing_), maxRungs_ - 1);
    while (rungs_.size() <= rung) {
        BigNum next = rungs_.back();
        for (std::int64_t i = 0; i < spacing_; ++i) next.multiply(factor_);
        rungs_.push_back(next);
    }
    BigNum value = rungs_[rung];
    for (std::int64_t i = static_cast<std::int64_t>(rung) * spacing_; i < steps; ++i) value.multiply(factor_);
    return value;
}

}  // namespace economy
