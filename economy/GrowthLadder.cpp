#include "economy/GrowthLadder.h"

namespace economy {

GrowthLadder::GrowthLadder(const BigNum& start, float factor) : factor_(factor), rungs_{start} {}

BigNum GrowthLadder::valueAt(std::int64_t steps) {
    if (steps < 1) return rungs_.front();
    const auto rung = static_cast<size_t>(steps / kSpacing);
    while (rungs_.size() <= rung) {
        BigNum next = rungs_.back();
        for (std::int64_t i = 0; i < kSpacing; ++i) next.multiply(factor_);
        rungs_.push_back(std::move(next));
    }
    BigNum value = rungs_[rung];
    for (std::int64_t i = 0; i < steps % kSpacing; ++i) value.multiply(factor_);
    return value;
}

}  // namespace economy
