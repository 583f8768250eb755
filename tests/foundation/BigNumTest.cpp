/*
 * Pins down BigNum, an integer held as base-1000 groups with the lowest first, so 1,234,567 is
 * {567, 234, 1}. In normal form the groups lie between -999 and 999, share one sign and have no
 * zero at the top, except that zero itself is {0}. Many tests write groups directly or parse them,
 * which skips normalising, and then check whether an operation carries, borrows and strips them.
 * The rest cover display and save texts, unit letters, float multiplication and refused input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "foundation/BigNum.h"
#include "tests/support/BigNumForm.h"
#include "tests/support/LogCapture.h"

namespace {
using Groups = std::vector<std::int32_t>;

// Stores the groups untouched, so a test can start from a number that is not in normal form.
BigNum withGroups(Groups groups) {
    BigNum n;
    n.groups = std::move(groups);
    return n;
}

BigNum fromSave(const std::string& text) {
    BigNum n;
    n.setNumFromFullNumberByDotSplitString(text);
    return n;
}

// 10^(3 * index), built with the operation under test.
BigNum powerOfThousand(int index) {
    BigNum n;
    n.addNum(1, index);
    return n;
}
}  // namespace

TEST(BigNum, StartsAsZeroWithTheDotSeparator) {
    BigNum n;
    EXPECT_EQ(n.groups, Groups{0});
    EXPECT_EQ(n.separator, ".");
    EXPECT_EQ(n.spare, 0);
}

// The display takes the top group, the separator and the next group padded to three digits, then
// keeps five characters and adds the unit: {678, 345, 12} gives "12.345", then "12.34m". A minus
// sign uses up one of the five. The save text lists the groups as stored, lowest first.
TEST(BigNum, DisplayAndSaveTexts) {
    const struct {
        Groups groups;
        const char* display;
        const char* save;
    } cases[] = {
        {{0}, "0", "0"},
        {{7}, "7", "7"},
        {{999}, "999", "999"},
        {{234, 1}, "1.234k", "234.1"},
        {{999, 999}, "999.9k", "999.999"},
        {{0, 0, 1}, "1.000m", "0.0.1"},
        {{5, 0, 1}, "1.000m", "5.0.1"},
        {{567, 234, 1}, "1.234m", "567.234.1"},
        {{678, 345, 12}, "12.34m", "678.345.12"},
        {{0, 0, 123}, "123.0m", "0.0.123"},
        {{0, 0, 0, 1}, "1.000b", "0.0.0.1"},
        {{0, 0, 0, 0, 1}, "1.000t", "0.0.0.0.1"},
        {{0, 0, 0, 0, 0, 1}, "1.000A", "0.0.0.0.0.1"},
        {{0, 50, 0, 0, 0, 0, 25}, "25.00B", "0.50.0.0.0.0.25"},
        // Negative numbers show as the groups read; a three-digit top group leaves no room for digits.
        {{-2}, "-2", "-2"},
        {{-234, -1}, "-1.23k", "-234.-1"},
        {{-5, -999}, "-999.k", "-5.-999"},
        // A parsed number shows its groups as they are.
        {{5, 0}, "0.005k", "5.0"},
    };
    for (const auto& c : cases) {
        const BigNum n = withGroups(c.groups);
        EXPECT_EQ(n.getExpression(), c.display) << c.save;
        EXPECT_EQ(n.getFullNumberStringByDotSplit(), c.save);
        EXPECT_EQ(n.getNumForSave(), c.save);
        // Parsing must give back the same groups, including the zero top group of {5, 0}.
        EXPECT_EQ(fromSave(c.save).groups, c.groups) << c.save;
    }
}

TEST(BigNum, UnitLetters) {
    // From index 5 on, the letter is (index - 5) % 26 and it is repeated (index - 5) / 26 + 1
    // times: 58 gives 53, so the second letter three times, "BBB". Index 0 and negative ones have
    // no unit.
    const struct {
        int index;
        const char* unit;
    } cases[] = {
        {1, "k"},   {2, "m"},   {3, "b"},    {4, "t"},     {5, "A"},    {6, "B"},     {30, "Z"},
        {31, "AA"}, {32, "BB"}, {56, "ZZ"},  {57, "AAA"},  {58, "BBB"}, {82, "ZZZ"},  {83, "AAAA"},
        {0, ""},    {-3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BigNum::getUnitStr(c.index), c.unit) << c.index;

    EXPECT_EQ(powerOfThousand(31).getExpression(), "1.000AA");  // 10^93
    EXPECT_EQ(powerOfThousand(32).getExpression(), "1.000BB");  // 10^96
    EXPECT_EQ(powerOfThousand(57).getExpression(), "1.000AAA");
}

TEST(BigNum, ZeroBaseNumPadsToThreeDigits) {
    EXPECT_EQ(BigNum::getZeroBaseNum(5, false), "005");
    EXPECT_EQ(BigNum::getZeroBaseNum(45, false), "045");
    EXPECT_EQ(BigNum::getZeroBaseNum(345, false), "345");
    EXPECT_EQ(BigNum::getZeroBaseNum(0, false), "000");
    // Padding only lengthens; a number over three digits is not cut.
    EXPECT_EQ(BigNum::getZeroBaseNum(1234, false), "1234");
    // The sign stands outside the three digits, and passing true drops it.
    EXPECT_EQ(BigNum::getZeroBaseNum(-5, false), "-005");
    EXPECT_EQ(BigNum::getZeroBaseNum(-5, true), "005");
    // INT_MIN has no positive int counterpart, so its digits cannot be found by negating it as an
    // int.
    EXPECT_EQ(BigNum::getZeroBaseNum(INT_MIN, false), "-2147483648");
}

TEST(BigNum, ArithmeticEdgeCases) {
    struct Step {
        Groups start;
        int value;
        int index;
        Groups result;
    };
    // The value is added at the given group, and missing groups in between become zeros: 3 at
    // index 2 turns {7} into {7, 0, 3}. Adding 0 at index 5 must not leave zero groups on top. A
    // sum that crosses zero changes the sign of the whole number, as in 5 - 7 = -2.
    const Step cases[] = {
        {{999}, 1, 0, {0, 1}},
        {{500}, 500, 0, {0, 1}},
        {{999, 999}, 1, 0, {0, 0, 1}},
        {{0, 0, 1}, -5, 0, {995, 999}},
        {{5}, -7, 0, {-2}},
        {{2}, -1001, 0, {-999}},
        {{234, 1}, -1234, 0, {0}},
        {{7}, 3, 2, {7, 0, 3}},
        {{7}, 0, 5, {7}},
        {{-5}, 10, 0, {5}},
        {{0, -1}, 1, 0, {-999}},
        // Values near the int limits are carried in 64 bits.
        {{999}, INT_MAX, 0, {646, 484, 147, 2}},
        {{-999}, INT_MIN, 0, {-647, -484, -147, -2}},
        {{0}, INT_MAX, 3, {0, 0, 0, 647, 483, 147, 2}},
    };
    for (const auto& c : cases) {
        BigNum n = withGroups(c.start);
        n.addNum(c.value, c.index);
        EXPECT_EQ(n.groups, c.result) << "add " << c.value << " at " << c.index;

        // Subtracting the negated value must give the same groups. INT_MIN is left out because
        // negating it overflows an int; it is subtracted directly below.
        if (c.value != INT_MIN) {
            BigNum m = withGroups(c.start);
            m.subtractNum(-c.value, c.index);
            EXPECT_EQ(m.groups, c.result) << "subtract " << -c.value;
        }
    }
    BigNum n;
    n.subtractNum(INT_MIN, 0);
    EXPECT_EQ(n.groups, (Groups{648, 483, 147, 2}));

    EXPECT_EQ(withGroups({0, 0, 1}).getExpression(), "1.000m");
    BigNum million = withGroups({0, 0, 1});
    million.addNum(-5, 0);
    // 1,000,000 - 5 = 999,995, so the number drops a group and its unit falls from m to k.
    EXPECT_EQ(million.getExpression(), "999.9k");
    BigNum seven = withGroups({7});
    seven.addNum(3, 2);
    EXPECT_EQ(seven.getFullNumberStringByDotSplit(), "7.0.3");
    EXPECT_EQ(seven.getExpression(), "3.000m");
}

TEST(BigNum, ArrangeCarriesBorrowsAndStrips) {
    // Carries run upwards: {1999, 999} leaves 999 and carries 1, which makes 1000 and so {999, 0,
    // 1}. Mixed signs are settled by the sign of the whole number: {5, -1} is 5 - 1000 = -995.
    // With two INT_MAX groups the second reaches 2,149,631,130 after the carry, more than an int
    // holds.
    const struct {
        Groups start;
        Groups result;
    } cases[] = {
        {{1000}, {0, 1}},
        {{-1000}, {0, -1}},
        {{1999, 999}, {999, 0, 1}},
        {{-5, 0, 0, 1}, {995, 999, 999}},
        {{5, -1}, {-995}},
        {{-5, 1}, {995}},
        {{0, 0, 0}, {0}},
        {{5, 0}, {5}},
        {{INT_MAX, INT_MAX}, {647, 130, 631, 149, 2}},
        {{INT_MIN, INT_MAX}, {352, 163, 336, 145, 2}},
    };
    for (const auto& c : cases) {
        BigNum n = withGroups(c.start);
        n.arrange();
        EXPECT_EQ(n.groups, c.result);
        EXPECT_EQ(normalFormFault(n), "");
    }
}

// The argument may be the object itself, so an operation must not depend on the other number
// staying unchanged while it writes its own groups.
TEST(BigNum, NumbersAddedToThemselves) {
    BigNum x = withGroups({567, 234, 1});
    x.addNum(x);
    EXPECT_EQ(x.groups, (Groups{134, 469, 2}));
    x.subtractNum(x);
    EXPECT_EQ(x.groups, Groups{0});

    BigNum y = withGroups({5, 0});
    // Copying onto itself must neither empty the groups nor normalise them.
    y.setNum(y);
    EXPECT_EQ(y.groups, (Groups{5, 0}));
    EXPECT_EQ(y.IsBiggerThanThis(y), 0);
}

TEST(BigNum, AddingNumbersOfDifferentLengths) {
    BigNum a = withGroups({1});
    // The carry runs through all three full groups and adds a fourth.
    a.addNum(withGroups({999, 999, 999}));
    EXPECT_EQ(a.groups, (Groups{0, 0, 0, 1}));
    BigNum b = withGroups({0, 0, 0, 1});
    // The borrow passes three zero groups and uses up the top one, which is then removed.
    b.subtractNum(withGroups({1}));
    EXPECT_EQ(b.groups, (Groups{999, 999, 999}));
    BigNum c = withGroups({5});
    // 5 - 1,000,000 = -999,995, so the result is longer than the start and both groups are
    // negative.
    c.subtractNum(withGroups({0, 0, 1}));
    EXPECT_EQ(c.groups, (Groups{-995, -999}));
}

TEST(BigNum, SetNumCopiesWithoutNormalising) {
    BigNum source = fromSave("1500.0");
    BigNum copy;
    copy.setNum(source);
    EXPECT_EQ(copy.groups, (Groups{1500, 0}));
    // Adding zero still normalises: 1500 becomes 500 with a carry of 1. The source keeps its
    // groups, so the copy shares nothing with it.
    copy.addNum(0, 0);
    EXPECT_EQ(copy.groups, (Groups{500, 1}));
    EXPECT_EQ(source.groups, (Groups{1500, 0}));
}

// The result is 1, 0 or -1. The group count settles the order only between positive numbers: {0,
// -1} is longer than {5} yet smaller, being -1000.
TEST(BigNum, Comparison) {
    const struct {
        Groups a;
        Groups b;
        int result;
    } cases[] = {
        {{0, 1}, {999}, 1},
        {{999}, {0, 1}, -1},
        {{567, 234, 1}, {567, 234, 1}, 0},
        {{568, 234, 1}, {567, 234, 1}, 1},
        {{567, 233, 1}, {567, 234, 1}, -1},
        {{0}, {0}, 0},
        {{0}, {1}, -1},
        // Negative numbers compare by value.
        {{0, -1}, {5}, -1},
        {{5}, {0, -1}, 1},
        {{0, -1}, {-5}, -1},
        {{-5}, {0, -1}, 1},
        {{-234, -1}, {-235, -1}, 1},
        {{-1}, {0}, -1},
        {{0}, {-1}, 1},
    };
    for (const auto& c : cases) {
        BigNum a = withGroups(c.a);
        BigNum b = withGroups(c.b);
        EXPECT_EQ(a.IsBiggerThanThis(b), c.result) << a.getFullNumberStringByDotSplit() << " vs "
                                                    << b.getFullNumberStringByDotSplit();
    }
}

// Comparing changes both operands: their zero top groups are removed. Otherwise 5 stored as {5, 0,
// 0} would look longer than 5 stored as {5, 0}.
TEST(BigNum, ComparisonStripsZeroTopGroupsOfBoth) {
    BigNum parsed = fromSave("5.0");
    BigNum five = withGroups({5, 0, 0});
    EXPECT_EQ(parsed.IsBiggerThanThis(five), 0);
    EXPECT_EQ(parsed.groups, Groups{5});
    EXPECT_EQ(five.groups, Groups{5});
}

TEST(BigNum, Parsing) {
    EXPECT_EQ(fromSave("").groups, Groups{0});
    EXPECT_EQ(fromSave("567.234.1").groups, (Groups{567, 234, 1}));
    EXPECT_EQ(fromSave("5.0.1").groups, (Groups{5, 0, 1}));
    // A piece is read up to its first character that is not part of a number, leading blanks are
    // skipped, and a piece without digits counts as 0.
    EXPECT_EQ(fromSave("abc.7x. 3").groups, (Groups{0, 7, 3}));
    // Two dots separate three empty pieces, each read as 0.
    EXPECT_EQ(fromSave("..").groups, (Groups{0, 0, 0}));
    EXPECT_EQ(fromSave("-234.-1").groups, (Groups{-234, -1}));
    // A piece beyond the int range saturates; the number is carried into range by the next operation.
    BigNum wide = fromSave("99999999999.1");
    EXPECT_EQ(wide.groups, (Groups{INT_MAX, 1}));
    wide.addNum(0, 0);
    // The saturated piece plus one thousand: 2,147,483,647 + 1,000 = 2,147,484,647.
    EXPECT_EQ(wide.groups, (Groups{647, 484, 147, 2}));

    BigNum comma;
    // The separator applies to parsing, to getNumForSave and to the display, while
    // getFullNumberStringByDotSplit keeps the dot.
    comma.separator = ",";
    comma.setNumFromFullNumberByDotSplitString("234,1");
    EXPECT_EQ(comma.groups, (Groups{234, 1}));
    EXPECT_EQ(comma.getNumForSave(), "234,1");
    EXPECT_EQ(comma.getFullNumberStringByDotSplit(), "234.1");
    EXPECT_EQ(comma.getExpression(), "1,234k");
}

// A fraction in a higher group moves down: 5,000 x 1.5 = 7,500 gives {500, 7}. What remains below
// one is rounded, so 1,234 x 0.1 = 123.4 gives 123. The result is normalised even when the start
// was not, as {5, 0} x 2 = {10} shows.
TEST(BigNum, Multiplication) {
    const struct {
        Groups start;
        float factor;
        Groups result;
    } cases[] = {
        {{0, 5}, 1.5f, {500, 7}},
        {{0, 0, 5}, 1.5f, {0, 500, 7}},
        {{234, 1}, 0.1f, {123}},
        {{567, 234, 1}, 0.0f, {0}},
        {{0}, 3.5f, {0}},
        {{999}, 86400.0f, {600, 313, 86}},
        {{234, 1}, 86400.0f, {600, 617, 106}},
        {{0, -5}, 1.5f, {-500, -7}},
        {{200}, 1.07f, {214}},
        {{5, 0}, 2.0f, {10}},
    };
    for (const auto& c : cases) {
        BigNum n = withGroups(c.start);
        n.multiply(c.factor);
        EXPECT_EQ(n.groups, c.result) << c.factor;
    }
}

// Rounding at each step drifts from the exact power, and the prices depend on that drift.
// Replacing the steps with one multiplication by a power would change them.
TEST(BigNum, RepeatedGrowthFollowsTheSinglePrecisionSteps) {
    BigNum price = withGroups({200});
    for (int level = 0; level < 50; ++level) price.multiply(1.07f);
    EXPECT_EQ(price.groups, (Groups{894, 5}));  // 5,894, where the exact power gives 5,891.4
    EXPECT_EQ(price.getExpression(), "5.894k");

    // 32 digits are ten full groups and a top group of two digits, hence 11 groups and a top
    // between 10 and 99.
    for (int level = 50; level < 1000; ++level) price.multiply(1.07f);
    // Level 1000 has 32 decimal digits.
    EXPECT_EQ(price.groups.size(), 11u);
    EXPECT_GE(price.groups.back(), 10);
    EXPECT_LE(price.groups.back(), 99);
    EXPECT_EQ(normalFormFault(price), "");
}

TEST(BigNum, MultiplicationOfWideOrAbsurdInputStaysDefined) {
    BigNum wide = fromSave("2147483647");
    wide.multiply(1.0f);
    // Every digit must survive: as a single-precision float 2,147,483,647 would turn into
    // 2,147,483,648.
    EXPECT_EQ(wide.groups, (Groups{647, 483, 147, 2}));

    // For huge or infinite factors only the normal form is required, not a particular value; NaN
    // has to give zero.
    const float factors[] = {1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float f : factors) {
        BigNum n = withGroups({999, 999, 999});
        n.multiply(f);
        EXPECT_EQ(normalFormFault(n), "") << f;
    }
    BigNum n = withGroups({999, 999});
    n.multiply(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(n.groups, Groups{0});
}

TEST(BigNum, NegativeGroupIndexIsRefusedAndLogged) {
    // Must exist before the refused calls, or their log lines would be missed.
    testsupport::LogCapture captured;
    BigNum n = withGroups({5});
    n.addNum(7, -1);
    n.subtractNum(7, INT_MIN);
    EXPECT_EQ(n.groups, Groups{5});
    // ASSERT ends the test here if a line is missing, before lines[0] is read.
    ASSERT_EQ(captured.lines.size(), 2u);
    EXPECT_NE(captured.lines[0].find("negative group index -1"), std::string::npos);
}
