/*
 * Converts a stored value to whichever type the caller asks for. The `to...` functions pick a
 * conversion by the type held: a value of the requested type passes through, and the others go
 * through shared parsing and clamping helpers, so text and numbers meet the same limits.
 */
#include "platform/store/StoredValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace engine {
namespace {
// A non-template lambda wins over an `auto` one on an exact match, so in a visit `auto` receives
// just the types not named.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // clang 14 does not deduce aggregates yet

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A template so that a float is printed as a float: 0.1f gives "0.1", where widening it first
// would give "0.10000000149011612".
template <class Number>
std::string shortestText(Number n) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The player's locale must not change how stored numbers read.
locale_t cLocale() {
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return c;
}
}  // namespace

int parseLeadingInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Clamping at each digit keeps the product inside 64 bits however long the text.
        // "-99999999999" stops at 2147483648 and negates to the lowest int; without the sign, the
        // final min lowers it to 2147483647.
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

double parseLeadingDouble(const std::string& text) {
    return strtod_l(text.c_str(), nullptr, cLocale());
}

int saturatingToInt(double value) {
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float narrowToFloat(double value) {
    // 1e39 passes this test and becomes +infinity; NaN fails it and stays NaN through the cast.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        constexpr float infinity = std::numeric_limits<float>::infinity();
        return value > 0 ? infinity : -infinity;
    }
    return static_cast<float>(value);
}

bool toBool(const StoredValue& value) {
    // The text "0.5" is false, since its integer reading is 0, while the number 0.5 is true.
    return std::visit(Overloaded{[](const std::string& s) { return s == "true" || parseLeadingInteger(s) != 0; },
                                 [](auto n) { return n != 0; }},
                      value);
}

int toInteger(const StoredValue& value) {
    return std::visit(Overloaded{[](const std::string& s) { return parseLeadingInteger(s); },
                                 [](bool b) { return b ? 1 : 0; },
                                 [](int n) { return n; },
                                 [](auto x) { return saturatingToInt(x); }},
                      value);
}

double toDouble(const StoredValue& value) {
    return std::visit(Overloaded{[](const std::string& s) { return parseLeadingDouble(s); },
                                 [](auto n) { return static_cast<double>(n); }},
                      value);
}

float toFloat(const StoredValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    return narrowToFloat(toDouble(value));
}

std::string toString(const StoredValue& value) {
    return std::visit(Overloaded{[](const std::string& s) { return s; },
                                 [](bool b) { return std::string(b ? "true" : "false"); },
                                 [](auto n) { return shortestText(n); }},
                      value);
}

}  // namespace engine
