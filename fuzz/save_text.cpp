// Any stored text parsed as a big number: nothing crashes, normalising keeps the value, the normal form
// survives every operation and its save text reads back to the same groups.
#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/BigNum.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/BigNumForm.h"

namespace {
// The value modulo the prime 2^61 - 1: a fingerprint that any value-preserving step keeps.
constexpr std::int64_t kPrime = (std::int64_t{1} << 61) - 1;

// Works from the highest group down in base 1000, with groups[0] the lowest: {321, 654, 7} gives
// 7, then 7654, then 7654321. The 128-bit type is needed because a remainder near 2^61 times 1000
// does not fit in 64 bits.
std::int64_t fingerprint(const BigNum& n) {
    __int128 v = 0;
    for (size_t i = n.groups.size(); i-- > 0;) v = (v * 1000 + n.groups[i]) % kPrime;
    // The remainder of a negative number is negative in C++, so the prime is added to bring the
    // result into 0 to kPrime - 1.
    return static_cast<std::int64_t>((v + kPrime) % kPrime);
}

std::int64_t twice(std::int64_t f) { return static_cast<std::int64_t>((static_cast<__int128>(f) * 2) % kPrime); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    BigNum parsed;
    parsed.setNumFromFullNumberByDotSplitString(text);
    // One group per dot-separated piece: "7.654.321" has two dots and three groups, and an empty
    // text still has one group.
    FUZZ_CHECK(parsed.groups.size() == static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1);
    (void)parsed.getExpression();
    const std::int64_t value = fingerprint(parsed);

    // Normalised in a copy, so that parsed keeps its raw groups as input for the operations below.
    BigNum normal;
    normal.setNum(parsed);
    normal.arrange();
    FUZZ_CHECK(normalFormFault(normal).empty());
    FUZZ_CHECK(fingerprint(normal) == value);
    const std::string display = normal.getExpression();
    FUZZ_CHECK(!display.empty());

    BigNum reread;
    reread.setNumFromFullNumberByDotSplitString(normal.getFullNumberStringByDotSplit());
    FUZZ_CHECK(reread.groups == normal.groups);

    BigNum sum;
    sum.setNum(parsed);
    sum.addNum(parsed);
    FUZZ_CHECK(normalFormFault(sum).empty());
    FUZZ_CHECK(fingerprint(sum) == twice(value));
    // Taking the raw number away again must end in the normal form, not in the raw groups it
    // started from.
    sum.subtractNum(parsed);
    FUZZ_CHECK(sum.groups == normal.groups);
    FUZZ_CHECK(sum.IsBiggerThanThis(normal) == 0);

    BigNum self;
    self.setNum(parsed);
    // The operand is the object being changed, so subtractNum must cope with its groups altering
    // while it reads them.
    self.subtractNum(self);
    FUZZ_CHECK(self.groups.size() == 1 && self.groups[0] == 0);

    BigNum doubled;
    doubled.setNum(normal);
    doubled.addNum(normal);
    const int up = doubled.IsBiggerThanThis(normal);
    FUZZ_CHECK(up == -normal.IsBiggerThanThis(doubled));
    // Doubling moves a number away from zero, so the top group's sign decides: 5 becomes 10 and is
    // bigger (1), -5 becomes -10 and is smaller (-1), 0 stays equal.
    FUZZ_CHECK(up == (normal.groups.back() > 0 ? 1 : (normal.groups.back() < 0 ? -1 : 0)));

    // Float factors round, so only the form of the product is checked; a factor of 0 is exact and
    // must leave a single zero group.
    for (float factor : {1.07f, 0.1f, 86400.0f, 0.0f}) {
        BigNum product;
        product.setNum(parsed);
        product.multiply(factor);
        FUZZ_CHECK(normalFormFault(product).empty());
        if (factor == 0.0f) FUZZ_CHECK(product.groups.size() == 1 && product.groups[0] == 0);
    }
    return 0;
}
