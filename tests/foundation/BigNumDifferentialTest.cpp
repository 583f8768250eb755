/*
 * Runs long random sequences of BigNum operations beside the same arithmetic on __int128 and stops
 * at the first difference. valueOf and fromValue convert between the two, and Random supplies
 * operands weighted towards zero and group boundaries. The accumulator and its expected value must
 * change together at every step, including when both are reset. A second test sends random values
 * through the save text and back.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/BigNum.h"
#include "tests/support/BigNumForm.h"

// Add, subtract and compare against 128-bit integers, with the normal form checked after every step.
namespace {
using Int128 = __int128;

// n may go up to 12; 1000^13 = 10^39 no longer fits in a signed 128-bit integer.
constexpr Int128 pow1000(int n) {
    Int128 p = 1;
    while (n-- > 0) p *= 1000;
    return p;
}
constexpr Int128 kLimit = pow1000(12);  // 10^36: sums of two stay far inside 128 bits.

// Groups are stored lowest first, so the sum is built from the top down. Negative numbers carry
// the sign in their groups: {-234, -1} gives -1 x 1000 - 234 = -1234.
Int128 valueOf(const BigNum& n) {
    Int128 v = 0;
    for (size_t i = n.groups.size(); i-- > 0;) v = v * 1000 + n.groups[i];
    return v;
}

BigNum fromValue(Int128 v) {
    BigNum n;
    n.groups.clear();
    // The remainder takes the sign of v, so -1234 gives -234 and then -1. The body runs once even
    // for 0, which yields {0} and not an empty list.
    do {
        n.groups.push_back(static_cast<std::int32_t>(v % 1000));
        v /= 1000;
    } while (v != 0);
    return n;
}

std::string text(Int128 v) {
    if (v == 0) return "0";
    std::string s;
    const bool negative = v < 0;
    while (v != 0) {
        const int digit = static_cast<int>(v % 10);
        // The sign is removed digit by digit, because negating the lowest 128-bit value would
        // overflow.
        s.insert(s.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        v /= 10;
    }
    return negative ? "-" + s : s;
}

class Random {
public:
    // A fixed seed makes a failing step come back on the next run of the same build.
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // n must be positive.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // Magnitudes of every size up to 10^36, zero and group boundaries included often.
    Int128 value() {
        const int digits = below(37);
        Int128 v = 0;
        switch (below(6)) {
            case 0: v = 0; break;
            case 1: v = pow1000(below(12)) - below(2); break;  // 10^3k and 10^3k - 1
            default:
                for (int i = 0; i < digits; ++i) v = v * 10 + below(10);
        }
        return below(3) == 0 ? -v : v;
    }
    std::int32_t int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine_())); }

private:
    std::mt19937_64 engine_;
};

int compare(Int128 a, Int128 b) { return a > b ? 1 : (a < b ? -1 : 0); }
}  // namespace

TEST(BigNumDifferential, AddSubtractAndCompareAgree128Bit) {
    Random random(0x5eed1234);
    BigNum acc;
    Int128 expected = 0;
    for (int step = 0; step < 200000; ++step) {
        const Int128 operand = random.value();
        BigNum other = fromValue(operand);
        const int op = random.below(4);
        switch (op) {
            case 0:
                acc.addNum(other);
                expected += operand;
                break;
            case 1:
                acc.subtractNum(other);
                expected -= operand;
                break;
            case 2: {
                const std::int32_t v = random.int32();
                // The largest shift is 1000^8, so a full-range int adds at most about 2.1 x 10^33.
                const int index = random.below(9);
                acc.addNum(v, index);
                expected += static_cast<Int128>(v) * pow1000(index);
                break;
            }
            case 3: {
                const std::int32_t v = random.int32();
                const int index = random.below(9);
                acc.subtractNum(v, index);
                expected -= static_cast<Int128>(v) * pow1000(index);
                break;
            }
        }
        // The value check alone would miss an uncarried result: {1000} and {0, 1} both read as
        // 1000.
        ASSERT_EQ(normalFormFault(acc), "") << "step " << step << " op " << op;
        ASSERT_EQ(valueOf(acc), expected) << "step " << step << " op " << op;

        // A quarter of the probes are the expected value itself or one off it, since independent
        // random values would hardly ever tie.
        BigNum probe = fromValue(random.below(4) == 0 ? expected + random.below(3) - 1 : operand);
        const Int128 probeValue = valueOf(probe);
        ASSERT_EQ(acc.IsBiggerThanThis(probe), compare(expected, probeValue))
            << text(expected) << " vs " << text(probeValue);
        ASSERT_EQ(probe.IsBiggerThanThis(acc), compare(probeValue, expected));

        // Without the reset, 200,000 operands of up to 10^36 could outgrow 128 bits and spoil the
        // expected value.
        if (expected > kLimit || expected < -kLimit) {
            acc.resetNum();
            expected = 0;
        }
    }
}

TEST(BigNumDifferential, SaveTextRoundTrips) {
    Random random(77);
    for (int i = 0; i < 20000; ++i) {
        const Int128 v = random.value();
        const BigNum n = fromValue(v);
        BigNum back;
        back.setNumFromFullNumberByDotSplitString(n.getFullNumberStringByDotSplit());
        ASSERT_EQ(back.groups, n.groups) << text(v);
    }
}
