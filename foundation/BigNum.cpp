#include "foundation/BigNum.h"

#include <algorithm>
#include <limits>

#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "foundation/TruncateToInt.h"
#include "platform/base/Log.h"

namespace {
constexpr std::int64_t kBase = 1000;

std::int32_t saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

BigNum::BigNum() : separator("."), spare(0), groups{0} {}

BigNum::~BigNum() = default;

void BigNum::resetNum() { groups.assign(1, 0); }

void BigNum::setNum(const BigNum& other) {
    if (&other != this) groups = other.groups;
}

void BigNum::addNum(int value, int index) { addAt(index, value); }

void BigNum::subtractNum(int value, int index) { addAt(index, -static_cast<std::int64_t>(value)); }

void BigNum::addNum(const BigNum& other) { combine(other, 1); }

void BigNum::subtractNum(const BigNum& other) { combine(other, -1); }

void BigNum::addAt(int index, std::int64_t value) {
    if (index < 0) {
        engine::log("BigNum: negative group index %d ignored", index);
        return;
    }
    const auto at = static_cast<size_t>(index);
    if (groups.size() <= at) groups.resize(at + 1, 0);
    // Carried at once in 64 bits, so that a value near the int limits cannot overflow its group.
    carryFrom(at, value);
    arrange();
}

void BigNum::combine(const BigNum& other, int sign) {
    const size_t count = other.groups.size();
    if (groups.size() < count) groups.resize(count, 0);
    // Adding and carrying in one pass keeps every sum in 64 bits; `other` may be this number itself,
    // and each of its groups is read before that group is written.
    std::int64_t carry = 0;
    for (size_t i = 0; i < count; ++i) {
        const std::int64_t v = groups[i] + sign * static_cast<std::int64_t>(other.groups[i]) + carry;
        groups[i] = static_cast<std::int32_t>(v % kBase);
        carry = v / kBase;
    }
    carryFrom(count, carry);
    arrange();
}

// Adds carry to the group at index and carries every group from there up into -999..999, appending groups
// as needed.
void BigNum::carryFrom(size_t index, std::int64_t carry) {
    for (size_t i = index; i < groups.size() || carry != 0; ++i) {
        if (i == groups.size()) groups.push_back(0);
        const std::int64_t v = groups[i] + carry;
        groups[i] = static_cast<std::int32_t>(v % kBase);
        carry = v / kBase;
    }
}

void BigNum::arrange() {
    carryFrom(0, 0);
    signPass();
    RemoveUnusedHigherZero();
}

// Gives every group the sign of the highest non-zero one; a borrow runs up through zero groups.
void BigNum::signPass() {
    const auto top = std::find_if(groups.rbegin(), groups.rend(), [](std::int32_t g) { return g != 0; });
    if (top == groups.rend()) return;
    const bool positive = *top > 0;
    for (size_t j = 0; j + 1 < groups.size(); ++j) {
        if (positive && groups[j] < 0) {
            groups[j] += kBase;
            groups[j + 1] -= 1;
        } else if (!positive && groups[j] > 0) {
            groups[j] -= kBase;
            groups[j + 1] += 1;
        }
    }
}

void BigNum::RemoveUnusedHigherZero() {
    while (groups.size() > 1 && groups.back() == 0) groups.pop_back();
}

int BigNum::IsBiggerThanThis(BigNum& other) {
    RemoveUnusedHigherZero();
    other.RemoveUnusedHigherZero();
    const int mySign = (groups.back() > 0) - (groups.back() < 0);
    const int otherSign = (other.groups.back() > 0) - (other.groups.back() < 0);
    if (mySign != otherSign) return mySign > otherSign ? 1 : -1;
    if (groups.size() != other.groups.size()) {
        // More groups means a greater magnitude: bigger when positive, smaller when negative.
        const bool moreGroups = groups.size() > other.groups.size();
        return (moreGroups == (mySign >= 0)) ? 1 : -1;
    }
    for (size_t i = groups.size(); i-- > 0;) {
        if (groups[i] != other.groups[i]) return groups[i] > other.groups[i] ? 1 : -1;
    }
    return 0;
}

bool BigNum::groupsInRange() const {
    return std::all_of(groups.begin(), groups.end(), [](std::int32_t g) { return g > -kBase && g < kBase; });
}

void BigNum::multiply(float factor) {
    // Only a parsed or copied number can hold wider groups; bringing it to normal form first keeps its value
    // and every product below 2^31.
    if (!groupsInRange()) arrange();
    std::int32_t carry = 0;
    for (size_t i = groups.size(); i-- > 0;) {
        const float p = static_cast<float>(groups[i]) * factor;
        const std::int32_t d = truncateToInt(p + 0.5f);
        groups[i] = saturate(static_cast<std::int64_t>(d) + carry);
        if (i > 0) carry = truncateToInt((p - static_cast<float>(d)) * 1000.0f);
    }
    arrange();
}

std::string BigNum::getExpression() const {
    if (groups.size() == 1) return std::to_string(groups[0]);
    const std::string top = std::to_string(groups.back());
    const std::string next = getZeroBaseNum(groups[groups.size() - 2], true);
    const size_t digits = top.size() < 4 ? 4 - top.size() : 0;
    return top + separator + next.substr(0, digits) + getUnitStr(static_cast<int>(groups.size() - 1));
}

std::string BigNum::getUnitStr(int index) {
    switch (index) {
        case 1: return "k";
        case 2: return "m";
        case 3: return "b";
        case 4: return "t";
        default: break;
    }
    if (index < 5) return "";
    const int k = index - 5;
    return std::string(static_cast<size_t>(k / 26 + 1), static_cast<char>('A' + k % 26));
}

std::string BigNum::getZeroBaseNum(int value, bool omitMinus) {
    std::string digits = std::to_string(std::abs(static_cast<std::int64_t>(value)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return (value < 0 && !omitMinus) ? "-" + digits : digits;
}

std::string BigNum::joinGroups(const std::string& between) const {
    std::string text;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) text += between;
        text += std::to_string(groups[i]);
    }
    return text;
}

std::string BigNum::getFullNumberStringByDotSplit() const { return joinGroups("."); }

std::string BigNum::getNumForSave() const { return joinGroups(separator); }

void BigNum::setNumFromFullNumberByDotSplitString(const std::string& text) {
    groups.clear();
    for (const std::string& piece : GameManager::split(text, separator)) groups.push_back(textToInt(piece));
}
