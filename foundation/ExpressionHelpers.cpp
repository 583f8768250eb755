/*
 * Sorts characters into the classes that decide where a token starts and ends, and supplies the
 * case folding, factorial and sign that the evaluator needs beyond the C library.
 */
#include "foundation/ExpressionHelpers.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "foundation/ExpressionError.h"
#include "foundation/TruncateToInt.h"

namespace {
bool isOneOf(char c, std::string_view set) { return c != '\0' && set.find(c) != std::string_view::npos; }

// The cast matters for bytes above 127: a negative char is not a valid argument for std::toupper.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

bool isMinus(char c) { return c == '-'; }
bool isWhiteSpace(char c) { return c == ' ' || c == '\t'; }
// '-' is left out so that "2*-3" splits into "*" and "-" instead of one operator "*-".
bool isDelimeter(char c) { return isOneOf(c, "&|<>=+/*%^!"); }
bool isNotDelimeter(char c) { return isOneOf(c, "&|<>=+-/*%^!()"); }
bool isAlpha(char c) { return isOneOf(upper(c), "ABCDEFGHIJKLMNOPQRSTUVWXYZ_"); }
bool isDigitDot(char c) { return isOneOf(c, "0123456789."); }
bool isDigit(char c) { return isOneOf(c, "0123456789"); }

std::string toupper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upper(c);
    return out;
}

double factorial(double value) {
    const std::int32_t n = truncateToInt(value);
    if (static_cast<double>(n) != value) throw Error(-1, -1, 400, "factorial");
    // Multiplies from n down to 2: 5 gives 5 * 4 * 3 * 2 = 120. Below 3 the loop does not run.
    double product = n;
    // Once the product is infinite it stays so: stopping there keeps a huge n from looping for long.
    for (std::int64_t f = static_cast<std::int64_t>(n) - 1; f > 1 && !std::isinf(product); --f) {
        product *= static_cast<double>(f);
    }
    // Only n = 0 leaves a zero product, and 0! is 1.
    return product == 0 ? 1 : product;
}

double sign(double value) {
    if (value > 0) return 1;
    if (value < 0) return -1;
    return 0;
}
