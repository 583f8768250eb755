#include "foundation/UniformRandom.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<int()>& source() {
    static std::function<int()> scripted;
    return scripted;
}

}  // namespace

int uniformRandomInt() {
    if (source()) {
        // Scripted values are taken as they come, but never negative: callers reduce them modulo n.
        const int value = source()();
        return value < 0 ? -(value + 1) : value;
    }
    return std::rand();
}

void setUniformRandomSource(std::function<int()> source_) { source() = std::move(source_); }
