/*
 * Evaluates a formula with a Parser made for the call, so variables do not carry over, and reads
 * the number back from the answer text.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "foundation/ExpressionParser.h"
#include "foundation/GameManager.h"

float GameManager::getValueForFunction(const std::string& expression) {
    if (expression.empty()) return -1;
    try {
        Parser parser;
        // An error text does not start with a number, so it reads as 0.
        const double value = std::strtod(parser.parse(expression.c_str()), nullptr);
        // Converting a finite double beyond the float range is undefined in C++, so 1e39 is turned
        // into infinity by hand.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        }
        return static_cast<float>(value);
    } catch (...) {
        std::puts("\tError: Unknown error occured in parser");
        return -1;
    }
}
