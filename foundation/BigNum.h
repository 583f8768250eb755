#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An integer of any size, kept as base-1000 groups, least significant first. Every amount of life is one.
//
// Normal form, which every arithmetic operation leaves behind: each group within -999..999, all non-zero groups
// with the sign of the highest one, no zero top group unless the number is zero (then the single group 0).
// A number parsed from a save text or copied with setNum keeps its groups until the next arithmetic operation.
class BigNum {
public:
    BigNum();
    ~BigNum();

    void resetNum();
    // Copies the other's groups as they are (no normalising).
    void setNum(const BigNum& other);

    // Adds value x 1000^index. A negative index is refused (logged).
    void addNum(int value, int index);
    void subtractNum(int value, int index);
    void addNum(const BigNum& other);
    void subtractNum(const BigNum& other);

    // Brings the number to normal form: carry, sign and strip passes.
    void arrange();
    void RemoveUnusedHigherZero();

    // 1 when this number is bigger than the other, -1 when smaller, 0 when equal. Strips the zero top groups of
    // both first. Affordability is `amount.IsBiggerThanThis(price) >= 0`.
    int IsBiggerThanThis(BigNum& other);

    // Multiplies in single precision, top group first; each group's rounding remainder goes three decimals deep
    // into the group below, and whatever is finer is lost. Growth by level repeats exactly these steps.
    void multiply(float factor);

    // The display text: four digits at most, cut (not rounded), with unit letters ("1.234k", "12.34m").
    std::string getExpression() const;
    // The unit letters for the index of the highest group: k, m, b, t, then A..Z, AA..ZZ, AAA..ZZZ and on.
    static std::string getUnitStr(int index);
    // The digits of the value's magnitude, at least three ("005"); a "-" first for a negative value unless omitted.
    static std::string getZeroBaseNum(int value, bool omitMinus);

    // The save text: the groups from the least significant up, joined by "." (1,000,005 is "5.0.1").
    std::string getFullNumberStringByDotSplit() const;
    // The same, joined by `separator`.
    std::string getNumForSave() const;
    // Replaces the groups by those of a save text, one per piece; a piece that is not a number reads as 0.
    void setNumFromFullNumberByDotSplitString(const std::string& text);

    std::string separator;
    std::int32_t spare;
    std::vector<std::int32_t> groups;

private:
    void addAt(int index, std::int64_t value);
    void combine(const BigNum& other, int sign);
    void carryFrom(size_t index, std::int64_t carry);
    void signPass();
    bool groupsInRange() const;
    std::string joinGroups(const std::string& between) const;
};
