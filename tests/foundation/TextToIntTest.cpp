/*
 * Runs textToInt over a table of inputs: leading blanks and one sign are accepted, reading stops
 * at the first other character, and text without digits gives 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/TextToInt.h"

// Values outside int end at INT_MAX or INT_MIN, where atoi itself would be undefined.
TEST(TextToInt, ReadsLeadingDigitsLikeAtoiAndSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},          {"567", 567},        {"-2", -2},          {"+7", 7},
        {"  \t42", 42},    {"12abc", 12},       {"abc", 0},          {"", 0},
        {"-", 0},          {"- 5", 0},          {"3.9", 3},          {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},                {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},               {"-2147483649", INT_MIN},
        {"000000000000000000001", 1},
    };
    // The quotes make empty and blank inputs visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(textToInt(c.text), c.value) << '"' << c.text << '"';
}
