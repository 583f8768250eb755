// Big-number arithmetic and display at 1, 11 and 31 groups (up to 10^93), with the heap allocations per step.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "foundation/BigNum.h"

namespace {
// Every operator new of the program is counted, so a step that allocates shows in "allocs".
size_t allocations = 0;

BigNum numberOf(int groups, int seed) {
    BigNum n;
    n.groups.clear();
    for (int i = 0; i < groups; ++i) n.groups.push_back((seed * 7919 + i * 104729) % 999 + 1);
    return n;
}

class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state) : state_(state), start_(allocations) {}
    ~AllocationCount() {
        state_.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    size_t start_;
};

// Adding or subtracting the same number again and again grows the total only slowly.
using Step = void (BigNum::*)(const BigNum&);
void BM_Accumulate(benchmark::State& state, Step step) {
    BigNum total = numberOf(static_cast<int>(state.range(0)), 1);
    const BigNum other = numberOf(static_cast<int>(state.range(0)), 2);
    AllocationCount count(state);
    for (auto _ : state) {
        (total.*step)(other);
        benchmark::DoNotOptimize(total.groups.data());
    }
}

// The smallest group differs, so the comparison reads every group.
void BM_Compare(benchmark::State& state) {
    BigNum a = numberOf(static_cast<int>(state.range(0)), 3);
    BigNum b = a;
    b.groups[0] = a.groups[0] == 1 ? 2 : 1;
    AllocationCount count(state);
    for (auto _ : state) benchmark::DoNotOptimize(a.IsBiggerThanThis(b));
}

// Doubling and halving in turn keeps the number at its size.
void BM_Multiply(benchmark::State& state) {
    BigNum n = numberOf(static_cast<int>(state.range(0)), 4);
    float factor = 2.0f;
    AllocationCount count(state);
    for (auto _ : state) {
        n.multiply(factor);
        factor = factor == 2.0f ? 0.5f : 2.0f;
        benchmark::DoNotOptimize(n.groups.data());
    }
}

void BM_GetExpression(benchmark::State& state) {
    const BigNum n = numberOf(static_cast<int>(state.range(0)), 5);
    AllocationCount count(state);
    for (auto _ : state) benchmark::DoNotOptimize(n.getExpression());
}
}  // namespace

// Kept out of line: inlined, the compiler sees free() of an operator new pointer and warns.
__attribute__((noinline)) void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { std::free(p); }

BENCHMARK_CAPTURE(BM_Accumulate, Add, static_cast<Step>(&BigNum::addNum))->Arg(1)->Arg(11)->Arg(31);
BENCHMARK_CAPTURE(BM_Accumulate, Subtract, static_cast<Step>(&BigNum::subtractNum))->Arg(1)->Arg(11)->Arg(31);
BENCHMARK(BM_Compare)->Arg(1)->Arg(11)->Arg(31);
BENCHMARK(BM_Multiply)->Arg(1)->Arg(11)->Arg(31);
BENCHMARK(BM_GetExpression)->Arg(1)->Arg(11)->Arg(31);
